#include "crash/crash_reporting.h"

#include <mutex>
#include <utility>

namespace wn::crash {

namespace {

struct CrashState {
    std::mutex mutex;
    CrashReportingOptions options;
    bool configured = false;
};

CrashState& State() {
    static CrashState state;
    return state;
}

}  // namespace

void ConfigureCrashReporting(CrashReportingOptions options) {
    // Records the options; handlers, reports and pruning are installed by the crash subsystem.
    CrashState& state = State();
    std::lock_guard lock(state.mutex);
    state.options = std::move(options);
    state.configured = true;
}

CrashReportingOptions CurrentCrashReportingOptions() {
    CrashState& state = State();
    std::lock_guard lock(state.mutex);
    return state.options;
}

}  // namespace wn::crash
