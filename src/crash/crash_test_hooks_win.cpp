#include "crash/crash_test_hooks.h"

#include <cstdio>
#include <chrono>
#include <system_error>
#include <thread>

#include <windows.h>

#include "crash/crash_handlers.h"

namespace wn::crash {

namespace {

ULONGLONG g_deadline = 0;
HHOOK g_hook = nullptr;

LRESULT CALLBACK CrashTestHookProc(int code, WPARAM removal, LPARAM message) {
    if (code >= 0 && removal == PM_REMOVE && GetTickCount64() >= g_deadline) {
        if (HHOOK hook = g_hook) {
            g_hook = nullptr;
            UnhookWindowsHookEx(hook);
        }
        TriggerCrashTest(PendingCrashTestKind());
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

// Posts a message after the deadline so that an idle UI thread still retrieves one.
void CrashTestWakeThread(std::uint32_t delayMs, DWORD uiThread) {
    const std::uint64_t wait = std::uint64_t{delayMs} + 50;
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    PostThreadMessageW(uiThread, WM_NULL, 0, 0);
}

}  // namespace

void ScheduleUiCrashTest(std::uint32_t delayMs) {
    g_deadline = GetTickCount64() + delayMs;
    g_hook = SetWindowsHookExW(WH_GETMESSAGE, CrashTestHookProc, nullptr, GetCurrentThreadId());
    try {
        std::thread(CrashTestWakeThread, delayMs, GetCurrentThreadId()).detach();
    } catch (const std::system_error&) {
        // Without the wake message the test fires at the thread's next message.
    }
}

void TriggerInvalidParameterCrash() {
    // A file opened with no name is an invalid parameter; a runtime that returns instead of calling
    // the handler is answered by calling the handler as the runtime would have.
    const wchar_t* volatile noName = nullptr;
    if (FILE* file = _wfopen(noName, L"rb")) std::fclose(file);
    OnInvalidParameter(nullptr, nullptr, nullptr, 0, 0);
}

}  // namespace wn::crash
