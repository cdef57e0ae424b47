/*
 * Provides the process services on POSIX: spawning with posix_spawn, waiting and killing by pid,
 * and reading CPU time and process age from the kernel and /proc. Here a ChildProcess carries only
 * its pid; processId 0 means no child, and WaitProcess clears it, so a later wait or kill does
 * nothing. HoldEndpointWithoutAccepting and ReleaseHeldEndpoint share two file-scope globals, the
 * socket path and every socket opened, so Release undoes whatever Hold left behind.
 * ShowNativeDialog does nothing on this platform.
 */
#include "double_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace wn::tools {

std::string SelfExecutablePath() {
    char buffer[4096];
    // readlink does not terminate the text, so the length it returns bounds the string, and one
    // byte of the buffer is held back; a failure gives an empty path.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

std::uint64_t CurrentProcessId() {
    return static_cast<std::uint64_t>(getpid());
}

namespace {

ChildProcess Spawn(const std::string& program, const std::vector<std::string>& arguments,
                   const posix_spawn_file_actions_t* actions) {
    // argv is the program followed by the arguments and a null terminator; the pointers stay valid
    // only while the strings live, which covers the posix_spawn call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ChildProcess child;
    // posix_spawn runs the path as given, without searching PATH, and hands on this process's
    // environment; processId stays 0 when it fails.
    if (posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), environ) == 0) {
        child.processId = static_cast<std::uint64_t>(pid);
    }
    return child;
}

}  // namespace

ChildProcess SpawnProcess(const std::string& program, const std::vector<std::string>& arguments) {
    return Spawn(program, arguments, nullptr);
}

ChildProcess SpawnQuietProcess(const std::string& program, const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions reopen descriptors 1 and 2 on /dev/null in the child only; the parent's
    // streams are untouched.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildProcess child = Spawn(program, arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int WaitProcess(ChildProcess& child) {
    if (child.processId == 0) return -1;
    int status = 0;
    // Blocks until the child ends and reaps it; processId is then cleared so another wait returns
    // -1. A child ended by a signal also gives -1.
    waitpid(static_cast<pid_t>(child.processId), &status, 0);
    child.processId = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void KillProcess(ChildProcess& child) {
    if (child.processId == 0) return;
    // SIGKILL cannot be caught; the wait that follows reaps the child.
    kill(static_cast<pid_t>(child.processId), SIGKILL);
    WaitProcess(child);
}

void ShowNativeDialog(const std::string&) {}

namespace {

// Shared by Hold and Release: the socket path to unlink and every socket opened, the listener
// first.
std::string g_heldPath;
std::vector<int> g_heldSockets;

}  // namespace

bool HoldEndpointWithoutAccepting(const std::string& endpoint) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zero-filled, so a path shorter than sun_path keeps a terminating zero.
    if (endpoint.empty() || endpoint.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, endpoint.data(), endpoint.size());
    // The private link folder, made as the transport would make it.
    mkdir(endpoint.substr(0, endpoint.rfind('/')).c_str(), 0700);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return false;
    // Recorded before bind, so ReleaseHeldEndpoint closes it on every failure path.
    g_heldSockets.push_back(listener);
    // Removes any file left at the path, since bind fails on an existing one.
    unlink(endpoint.c_str());
    // Backlog 0 keeps the queue as short as the kernel allows, so few clients are needed to fill
    // it.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener, 0) != 0) {
        ReleaseHeldEndpoint();
        return false;
    }
    g_heldPath = endpoint;
    // Connect to it until the kernel queues no more: every later client finds the backlog full.
    for (int count = 0; count < 4096; ++count) {
        // Non-blocking clients: once the queue is full, connect fails at once with EAGAIN instead
        // of waiting, and that is the success signal here; any other connect error returns false.
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (client < 0) break;
        g_heldSockets.push_back(client);
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            return errno == EAGAIN;
        }
    }
    // Reached after 4096 connects without a full queue, or when no more sockets can be made:
    // everything is given back and the hold fails.
    ReleaseHeldEndpoint();
    return false;
}

void ReleaseHeldEndpoint() {
    for (int socket : g_heldSockets) close(socket);
    g_heldSockets.clear();
    // Unlinking the path removes the socket file again.
    if (!g_heldPath.empty()) unlink(g_heldPath.c_str());
    g_heldPath.clear();
}

double ProcessCpuSeconds() {
    timespec now{};
    // CLOCK_PROCESS_CPUTIME_ID counts the CPU time of all of this process's threads.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ProcessAgeSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The command name in parentheses may hold spaces or ")", so fields are counted from the last
    // ")"; the +2 skips it and the space after it.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Field 22 (starttime) counted from the state, which is field 3.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    // starttime is in clock ticks since boot: 250000 ticks at 100 ticks per second is 2500 s, and
    // with CLOCK_BOOTTIME at 2600 s the age is 100 s.
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 - started;
}

}  // namespace wn::tools
