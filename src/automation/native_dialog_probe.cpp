/*
 * Lets a probe installed at run time stand in for the platform's dialog search. A mutex guards the
 * stored probe, which is called under that lock, and an empty probe sends every lookup to
 * FindPlatformNativeDialog.
 */
#include "automation/native_dialog_probe.h"

#include <mutex>
#include <utility>

namespace wn::automation {

namespace {

std::mutex& ProbeMutex() {
    static std::mutex mutex;
    return mutex;
}

NativeDialogProbe& InjectedProbe() {
    static NativeDialogProbe probe;
    return probe;
}

}  // namespace

std::optional<std::string> FindNativeDialog(std::uint32_t processId) {
    {
        std::lock_guard lock(ProbeMutex());
        if (InjectedProbe()) return InjectedProbe()(processId);
    }
    return FindPlatformNativeDialog(processId);
}

void SetNativeDialogProbe(NativeDialogProbe probe) {
    std::lock_guard lock(ProbeMutex());
    InjectedProbe() = std::move(probe);
}

}  // namespace wn::automation
