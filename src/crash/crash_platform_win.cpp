/*
 * Windows side of the crash platform layer. It takes ids from the Win32 calls, splits the
 * arguments from GetCommandLineW, places the fallback folder directly under the user's temporary
 * folder and creates files exclusively with CREATE_NEW. StartCrashThread closes the new thread's
 * handle at once, which leaves the thread running on its own.
 */
#include "crash/crash_platform.h"

#include <windows.h>

#include "crash/crash_command_line.h"
#include "platform/data_folders.h"

namespace wn::crash {

namespace {

DWORD WINAPI RunCrashThread(void* start) {
    const auto* record = static_cast<const CrashThreadStart*>(start);
    record->entry(record->argument);
    return 0;
}

}  // namespace

bool StartCrashThread(const CrashThreadStart* start, std::size_t stackBytes) {
    // STACK_SIZE_PARAM_IS_A_RESERVATION makes stackBytes the reserved stack size rather than the
    // committed size.
    HANDLE thread = CreateThread(nullptr, stackBytes, RunCrashThread, const_cast<CrashThreadStart*>(start),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) return false;
    CloseHandle(thread);
    return true;
}

std::uint64_t CurrentThreadId() {
    return GetCurrentThreadId();
}

std::uint64_t CurrentProcessId() {
    return GetCurrentProcessId();
}

std::vector<std::wstring> ProcessArguments() {
    const wchar_t* line = GetCommandLineW();
    // A null command line gives an empty list rather than a list holding the program.
    return line != nullptr ? SplitWindowsCommandLine(line) : std::vector<std::wstring>();
}

// The temporary folder is the user's own here.
std::wstring FallbackCrashFolder(const std::wstring& temporaryFolder, const std::wstring& internalName) {
    return platform::JoinPathText(platform::JoinPathText(temporaryFolder, internalName), L"Crashes");
}

std::wstring PlatformName() {
    return L"Windows";
}

ExclusiveCreate CreateFileExclusively(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // CREATE_NEW fails when the file is already there, and both error codes are read as
        // Exists; any other error is Failed. Share mode 0 keeps other openers out only while the
        // handle is open.
        return (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) ? ExclusiveCreate::Exists
                                                                             : ExclusiveCreate::Failed;
    }
    CloseHandle(file);
    return ExclusiveCreate::Created;
}

}  // namespace wn::crash
