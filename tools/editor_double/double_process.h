#pragma once
// The few process services the editor double and the round-trip benchmark need.

#include <cstdint>
#include <string>
#include <vector>

namespace wn::tools {

struct ChildProcess {
    std::uint64_t processId = 0;
    std::uintptr_t native = 0;  // process handle on Windows; unused on POSIX
};

std::string SelfExecutablePath();
std::uint64_t CurrentProcessId();
// Starts program with the arguments, inheriting the standard streams; processId 0 on failure.
ChildProcess SpawnProcess(const std::string& program, const std::vector<std::string>& arguments);
// The same with standard output and standard error discarded.
ChildProcess SpawnQuietProcess(const std::string& program, const std::vector<std::string>& arguments);
int WaitProcess(ChildProcess& child);
void KillProcess(ChildProcess& child);
// Shows a modal native dialog with this title from a thread of its own (Windows); no-op elsewhere.
void ShowNativeDialog(const std::string& title);
// Makes the link endpoint exist without ever taking a client off it, its queue already full, as a
// stopped editor leaves it: a listening socket whose backlog this process fills itself (POSIX), a
// pipe whose one instance this process holds (Windows). False when it could not be made.
[[nodiscard]] bool HoldEndpointWithoutAccepting(const std::string& endpoint);
// Lets go of it again; nothing to do when none is held.
void ReleaseHeldEndpoint();
// CPU seconds (user + kernel) of this process so far, and the seconds since it was created.
double ProcessCpuSeconds();
double ProcessAgeSeconds();

}  // namespace wn::tools
