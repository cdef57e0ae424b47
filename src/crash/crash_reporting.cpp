#include "crash/crash_reporting.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "crash/crash_bound.h"
#include "crash/crash_dialog_model.h"
#include "crash/crash_files.h"
#include "crash/crash_handlers.h"
#include "crash/crash_report.h"
#include "crash/crash_state.h"
#include "crash/crash_test_hooks.h"
#include "crash/crash_wait.h"
#include "platform/path_text.h"
#include "platform/system_facts.h"
#include "platform/theme.h"
#include "platform/translation.h"

namespace wn::crash {

void ConfigureCrashReporting(CrashReportingOptions options) {
    const bool dialogSuppressed = IsCrashDialogSuppressed();
    ApplyCrashReportingOptions(std::move(options), dialogSuppressed, FormatSystemFacts(platform::CollectSystemFacts()),
                               CurrentCrashNames());

    std::wstring directory;
    std::uint64_t keep = 0;
    {
        CrashState& state = GetCrashState();
        std::lock_guard lock(state.mutex);
        directory = state.options.crashDirectory;
        if (state.handlersInstalled) return;
        keep = state.options.keepReports;
        state.handlersInstalled = true;
    }
    if (!directory.empty()) {
        std::error_code error;
        std::filesystem::create_directories(platform::PathFromWide(directory), error);
        PruneCrashFiles(directory, keep);
    }
    ReadCrashBoundTestsFromEnvironment();
    // What a report reads from the platform is built now: a crash reported while another thread is
    // held in exit must not register a destructor with the exit machinery, whose lock that thread
    // keeps on Windows.
    platform::LanguageSetting();
    platform::ThemeSetting();
    InstallCrashHandlers();
    // Returning from main and exit wait for a crash another thread is reporting.
    std::atexit(HoldForClaimedCrash);
    RunCrashTestFromEnvironment();
}

namespace {

// Registered before any static object is made, so that the exit runs it after every destructor: a
// crash claimed while the exit frees the statics still ends the process its own way.
__attribute__((constructor(101))) void RegisterExitClaim() {
    std::atexit(CloseCrashClaimsForExit);
}

}  // namespace

void HoldForClaimedCrash() {
    HoldExitForClaimedCrash();
}

CrashReportingOptions CurrentCrashReportingOptions() {
    CrashState& state = GetCrashState();
    std::lock_guard lock(state.mutex);
    return state.options;
}

}  // namespace wn::crash
