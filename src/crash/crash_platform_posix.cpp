/*
 * POSIX side of the crash platform layer. It takes thread ids from the kernel, reads arguments
 * back from /proc/self/cmdline, gets the system name from uname, makes a per-user private fallback
 * folder and creates files exclusively with O_EXCL. StartCrashThread passes the caller's start
 * record to RunCrashThread, which unblocks the fault signals before calling the entry. The record
 * must therefore stay alive until that call begins.
 */
#include "crash/crash_platform.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/data_folders.h"
#include "platform/path_text.h"
#include "platform/private_folder.h"
#include "platform/text.h"

namespace wn::crash {

namespace {

void* RunCrashThread(void* start) {
    // A thread started inside a signal handler inherits the handled signal blocked: a fault of its
    // own would then end the process at once, without the notice.
    sigset_t faults;
    ::sigemptyset(&faults);
    for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaddset(&faults, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &faults, nullptr);
    const auto* record = static_cast<const CrashThreadStart*>(start);
    record->entry(record->argument);
    return nullptr;
}

}  // namespace

// The thread is created detached, so it is never joined and its resources go when it ends. The
// attributes are destroyed whether or not creation succeeded.
bool StartCrashThread(const CrashThreadStart* start, std::size_t stackBytes) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return false;
    ::pthread_attr_setstacksize(&attributes, stackBytes);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const bool started =
        ::pthread_create(&thread, &attributes, RunCrashThread, const_cast<CrashThreadStart*>(start)) == 0;
    ::pthread_attr_destroy(&attributes);
    return started;
}

std::uint64_t CurrentThreadId() {
    // SYS_gettid gives the kernel's own id for the thread, not the pthread_t handle.
    return static_cast<std::uint64_t>(::syscall(SYS_gettid));
}

std::uint64_t CurrentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

std::vector<std::wstring> ProcessArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Every argument ends with a zero byte, an empty one too.
    std::vector<std::wstring> arguments;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        // A last argument without its zero byte still counts. For example, "a\0\0b" gives "a", ""
        // and "b".
        if (end == std::string::npos) end = bytes.size();
        arguments.push_back(platform::Utf8ToWide(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

std::wstring FallbackCrashFolder(const std::wstring& temporaryFolder, const std::wstring& internalName) {
    // Another user could otherwise make the folder first, and read or lose this user's reports.
    const std::wstring user = std::to_wstring(static_cast<unsigned long>(::getuid()));
    // For example, internal name "app" and uid 1000 give <tmp>/app-1000, with the reports in its
    // Crashes subfolder.
    const std::wstring own = platform::JoinPathText(temporaryFolder, internalName + L"-" + user);
    if (!platform::EnsurePrivateFolder(platform::PathFromWide(own), true, nullptr)) return {};
    return platform::JoinPathText(own, L"Crashes");
}

std::wstring PlatformName() {
    struct utsname name {};
    // A failed uname call or an empty system name falls back to the generic "POSIX".
    if (::uname(&name) != 0 || name.sysname[0] == '\0') return L"POSIX";
    return platform::Utf8ToWide(name.sysname);
}

ExclusiveCreate CreateFileExclusively(const std::wstring& path) {
    const std::string name = platform::WideToUtf8(path);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // With O_EXCL an existing path fails with EEXIST, and only that error maps to Exists. Any
    // other error, such as a missing folder, is Failed. On success the file is closed at once and
    // left empty.
    if (fd < 0) return errno == EEXIST ? ExclusiveCreate::Exists : ExclusiveCreate::Failed;
    ::close(fd);
    return ExclusiveCreate::Created;
}

}  // namespace wn::crash
