#include "crash/crash_test_hooks.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include <windows.h>

#include "crash/crash_handlers.h"
#include "platform/crash_thread.h"

namespace wn::crash {

namespace {

constexpr UINT kCrashTestMessage = WM_APP + 1;

ULONGLONG g_deadline = 0;
HHOOK g_hook = nullptr;
HWND g_window = nullptr;

// Runs the test when the thread dispatches the message the hook posted: in the thread's own flow,
// where a fault or an exception takes the path of any crash. Raised inside the hook, the system's
// dispatch of the hook would swallow it. Nothing is thrown out of here: an exception ends in
// std::terminate, as on any other thread.
LRESULT CALLBACK CrashTestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message != kCrashTestMessage) return DefWindowProcW(window, message, wParam, lParam);
    g_window = nullptr;
    DestroyWindow(window);
    TriggerCrashTest(PendingCrashTestKind());
    return 0;
}

// A message-only window of the calling thread; null when it cannot be made.
HWND CreateCrashTestWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = CrashTestWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"WnCrashTestWindow";
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

LRESULT CALLBACK CrashTestHookProc(int code, WPARAM removal, LPARAM message) {
    if (code >= 0 && removal == PM_REMOVE && GetTickCount64() >= g_deadline) {
        if (HHOOK hook = g_hook) {
            g_hook = nullptr;
            UnhookWindowsHookEx(hook);
            if (g_window == nullptr || !PostMessageW(g_window, kCrashTestMessage, 0, 0)) {
                TriggerCrashTest(PendingCrashTestKind());
            }
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

// Posts a message after the deadline so that an idle UI thread still retrieves one.
void CrashTestWakeThread(std::uint32_t delayMs, DWORD uiThread) {
    platform::PrepareThreadForCrashes();
    const std::uint64_t wait = std::uint64_t{delayMs} + 50;
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    PostThreadMessageW(uiThread, WM_NULL, 0, 0);
}

}  // namespace

void ScheduleUiCrashTest(std::uint32_t delayMs) {
    g_deadline = GetTickCount64() + delayMs;
    g_window = CreateCrashTestWindow();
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
