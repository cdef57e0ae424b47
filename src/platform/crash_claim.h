#pragma once
// Whether the process has crashed. A crashed process may hold corrupted state: from the claim of
// its crash on, it sends nothing more to the editor, and its crash's own path ends it.

namespace wn::platform {

// Called by crash reporting once a crash is claimed; never undone.
void NoteCrashClaimed();
// Parks the calling thread for good once a crash is claimed; returns at once otherwise.
void HoldIfCrashClaimed();

}  // namespace wn::platform
