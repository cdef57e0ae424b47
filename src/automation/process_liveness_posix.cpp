#include "automation/process_liveness.h"

#include <errno.h>
#include <signal.h>
#include <sys/types.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace wn::automation {

namespace {

// A zombie still answers kill(pid, 0) although it has exited; /proc tells them apart.
bool IsZombie(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return false;
    std::string text;
    std::getline(stat, text);
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size()) return false;
    return text[close + 2] == 'Z';
}

}  // namespace

bool IsProcessAlive(std::uint64_t processId) {
    if (processId == 0) return false;
    // kill() with 0 or a negative pid would address process groups: never pass one.
    if (processId > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) return true;
    const auto pid = static_cast<pid_t>(processId);
    if (kill(pid, 0) != 0) return errno != ESRCH;
    return !IsZombie(pid);
}

}  // namespace wn::automation
