/*
 * Provides the same process services on Windows: CreateProcessW with a quoted UTF-16 command line,
 * waiting and killing through the process handle kept in ChildProcess::native, and process times
 * from GetProcessTimes. Here native, not processId, marks a live child, and WaitProcess closes
 * that handle and clears both fields. Holding the endpoint creates a single-instance named pipe
 * and connects to it from this same process, keeping both handles in globals that
 * ReleaseHeldEndpoint closes. ShowNativeDialog puts a message box on a detached thread and waits
 * briefly for its window.
 */
#include "double_process.h"

#include <windows.h>

#include <thread>

#include "platform/text.h"
#include "platform/windows_argument.h"

namespace wn::tools {

namespace {

double FileTimeSeconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    // FILETIME counts 100-nanosecond units, so 25,000,000 units are 2.5 s.
    return static_cast<double>(value.QuadPart) / 1e7;
}

}  // namespace

std::string SelfExecutablePath() {
    wchar_t buffer[MAX_PATH] = {};
    // GetModuleFileNameW returns the number of characters written, so the string ends at that
    // length.
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return platform::WideToUtf8(std::wstring_view(buffer, length));
}

std::uint64_t CurrentProcessId() {
    return GetCurrentProcessId();
}

namespace {

// output: the handle given to the child as standard output and standard error, or none to inherit.
ChildProcess Spawn(const std::string& program, const std::vector<std::string>& arguments, HANDLE output) {
    // Each part is quoted for Windows command-line parsing and joined with spaces; the program is
    // also passed as the application name, so it is not searched for.
    std::wstring commandLine = platform::QuoteWindowsArgument(platform::Utf8ToWide(program));
    for (const auto& argument : arguments)
        commandLine += L" " + platform::QuoteWindowsArgument(platform::Utf8ToWide(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The standard handles are replaced only when output is given; standard input then stays the
    // parent's own.
    if (output) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    PROCESS_INFORMATION info{};
    ChildProcess child;
    const std::wstring path = platform::Utf8ToWide(program);
    // Handles are inherited only in the quiet case, which is what lets the NUL handle reach the
    // child.
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, output ? TRUE : FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        // The thread handle is not needed; the process handle stays in native for WaitProcess and
        // KillProcess.
        CloseHandle(info.hThread);
        child.processId = info.dwProcessId;
        child.native = reinterpret_cast<std::uintptr_t>(info.hProcess);
    }
    return child;
}

}  // namespace

ChildProcess SpawnProcess(const std::string& program, const std::vector<std::string>& arguments) {
    return Spawn(program, arguments, nullptr);
}

ChildProcess SpawnQuietProcess(const std::string& program, const std::vector<std::string>& arguments) {
    // Made inheritable so the child can use it as its output.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE null =
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    if (null == INVALID_HANDLE_VALUE) return {};
    ChildProcess child = Spawn(program, arguments, null);
    // The child holds its own copy after CreateProcessW, so the parent closes its handle.
    CloseHandle(null);
    return child;
}

int WaitProcess(ChildProcess& child) {
    // native, not processId, marks a child that can still be waited for.
    if (!child.native) return -1;
    HANDLE process = reinterpret_cast<HANDLE>(child.native);
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    // Clears both fields once the handle is closed, so a second wait returns -1.
    child = {};
    return static_cast<int>(code);
}

void KillProcess(ChildProcess& child) {
    if (!child.native) return;
    // The killed process exits with code 1; the wait that follows also closes its handle.
    TerminateProcess(reinterpret_cast<HANDLE>(child.native), 1);
    WaitProcess(child);
}

void ShowNativeDialog(const std::string& title) {
    const std::wstring caption = platform::Utf8ToWide(title);
    // The message box runs on a detached thread so this call does not block while the box is
    // shown.
    std::thread([caption] { MessageBoxW(nullptr, L"Waiting for the user.", caption.c_str(), MB_OK); }).detach();
    // The probe looks for a visible window; give the dialog time to appear.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Up to 200 polls 25 ms apart, about 5 s, after which it returns even if no window was
        // found.
        if (FindWindowW(L"#32770", caption.c_str())) return;
        Sleep(25);
    }
}

namespace {

// The pipe and this process's own client connection to it, shared with ReleaseHeldEndpoint.
HANDLE g_heldPipe = INVALID_HANDLE_VALUE;
HANDLE g_heldClient = INVALID_HANDLE_VALUE;

}  // namespace

bool HoldEndpointWithoutAccepting(const std::string& endpoint) {
    const std::wstring name = platform::Utf8ToWide(endpoint);
    g_heldPipe =
        CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, 0, 1, 65536, 65536, 0, nullptr);
    if (g_heldPipe == INVALID_HANDLE_VALUE) return false;
    // The one instance taken by this process: every later client finds the pipe busy.
    g_heldClient = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (g_heldClient == INVALID_HANDLE_VALUE) {
        ReleaseHeldEndpoint();
        return false;
    }
    return true;
}

void ReleaseHeldEndpoint() {
    for (HANDLE* handle : {&g_heldClient, &g_heldPipe}) {
        // The client is closed first, then the pipe; both are reset so a second release does
        // nothing.
        if (*handle != INVALID_HANDLE_VALUE) CloseHandle(*handle);
        *handle = INVALID_HANDLE_VALUE;
    }
}

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    return FileTimeSeconds(kernel) + FileTimeSeconds(user);
}

double ProcessAgeSeconds() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    GetSystemTimeAsFileTime(&now);
    // Creation time and now share the FILETIME epoch, so their difference is the age in seconds.
    return FileTimeSeconds(now) - FileTimeSeconds(created);
}

}  // namespace wn::tools
