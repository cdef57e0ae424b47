#pragma once
// Whether a process named by an automation session still runs.

#include <cstdint>

namespace wn::automation {

// 0 counts as exited; an id the platform cannot name (above 32 bits, or beyond the POSIX pid
// range) is not tested and counts as alive; an id that cannot be examined for another reason
// (such as a lack of rights) counts as alive.
bool IsProcessAlive(std::uint64_t processId);

}  // namespace wn::automation
