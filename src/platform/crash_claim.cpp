#include "platform/crash_claim.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace wn::platform {

namespace {

// Trivially destructible: read by threads that may outlive static destruction.
std::atomic<bool> g_crashClaimed{false};

}  // namespace

void NoteCrashClaimed() {
    g_crashClaimed.store(true);
}

void HoldIfCrashClaimed() {
    if (!g_crashClaimed.load()) return;
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
}

}  // namespace wn::platform
