/*
 * Reads the crash-test variables at configuration and crashes the process on purpose in a chosen
 * way, either through the UI thread or on a detached thread after a delay. The pending kind lives
 * in a function-local static, so the delayed thread and the UI scheduler read the same text.
 * Around the delayed thread, ExpectCrashAt records when the crash is due, and 0 once it cannot
 * happen or did not happen.
 */
#include "crash/crash_test_hooks.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "crash/crash_platform.h"
#include "crash/crash_state.h"
#include "crash/crash_test_variables.h"
#include "crash/crash_wait.h"
#include "platform/crash_thread.h"

namespace wn::crash {

namespace {

std::wstring& PendingKind() {
    static std::wstring kind;
    return kind;
}

void CrashTestDelayThread(std::uint32_t delayMs) {
    platform::PrepareThreadForCrashes();
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    TriggerCrashTest(PendingCrashTestKind());
    ExpectCrashAt(0);  // a kind that crashes nothing: the process goes on
}

}  // namespace

bool CrashTestOnUiThread(std::wstring_view threadValue, bool showDialog) {
    // "ui" picks the UI thread, and an empty value picks it only when the dialog is shown. Any
    // other value uses a background thread.
    return threadValue == L"ui" || (threadValue.empty() && showDialog);
}

void RunCrashTestFromEnvironment() {
    // An unset or empty kind turns the hook off.
    const std::wstring kind = ReadCrashTestVariable("WN_CRASH_TEST").value_or(std::wstring());
    if (kind.empty()) return;
    const std::wstring thread = ReadCrashTestVariable("WN_CRASH_TEST_THREAD").value_or(std::wstring());
    const std::optional<std::wstring> delay = ReadCrashTestVariable("WN_CRASH_TEST_DELAY_MS");
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    const bool showDialog = snapshot != nullptr && snapshot->options.showDialog;
    ScheduleCrashTest(kind, CrashTestOnUiThread(thread, showDialog),
                      delay ? ParseCrashTestDelay(*delay) : kDefaultCrashTestDelayMs);
}

const std::wstring& PendingCrashTestKind() {
    return PendingKind();
}

void ScheduleCrashTest(std::wstring kind, bool onUiThread, std::uint32_t delayMs) {
    PendingKind() = std::move(kind);
    if (onUiThread) {
        ScheduleUiCrashTest(delayMs);
        return;
    }
    // A test that cannot get its thread does not run; start-up goes on.
    ExpectCrashAt(SteadyNanoseconds() + std::int64_t{delayMs} * 1'000'000);
    try {
        std::thread(CrashTestDelayThread, delayMs).detach();
    } catch (const std::system_error&) {
        ExpectCrashAt(0);
    }
}

void TriggerCrashTest(std::wstring_view kind) {
    // Each kind reaches a different crash path, and an unknown kind does nothing and returns.
    if (kind == L"av") {
        // Through a volatile value, so the compiler cannot see the address and drop the store.
        volatile std::uintptr_t address = 0x10;
        *reinterpret_cast<volatile int*>(address) = 1;
    } else if (kind == L"throw") {
        throw std::runtime_error("WN_CRASH_TEST asked for an uncaught exception");
    } else if (kind == L"abort") {
        std::abort();
    } else if (kind == L"terminate") {
        std::terminate();
    } else if (kind == L"invalid") {
        TriggerInvalidParameterCrash();
    }
}

}  // namespace wn::crash
