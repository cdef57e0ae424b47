/*
 * Keeps the crash-report time bound and the test modes in atomics, so that any thread can read
 * them. StartCrashBound stamps the start on the steady clock. Each deadline function adds a
 * fraction of the bound to that stamp, and each returns 0 until StartCrashBound has run. Share
 * turns such a fraction into nanoseconds.
 */
#include "crash/crash_bound.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "crash/crash_capture.h"
#include "crash/crash_state.h"
#include "crash/crash_test_variables.h"

namespace wn::crash {

namespace {

std::atomic<std::uint32_t> g_boundMs{kCrashWaitMilliseconds};
std::atomic<CrashWorkerTest> g_workerTest{CrashWorkerTest::None};
std::atomic<std::int64_t> g_start{0};

constexpr std::int64_t kNanosecondsPerMs = 1'000'000;

// The multiplication happens before the division, so fractions of a millisecond are kept. For
// example, a 2000 ms bound with share 15/16 gives 2000 * 1,000,000 * 15 / 16 = 1,875,000,000 ns.
std::int64_t Share(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<std::int64_t>(CrashBoundMilliseconds()) * kNanosecondsPerMs * numerator / denominator;
}

}  // namespace

void ReadCrashBoundTestsFromEnvironment() {
    if (const std::optional<std::wstring> bound = ReadCrashTestVariable("WN_CRASH_TEST_BOUND_MS")) {
        const std::uint32_t ms = ParseCrashTestDelay(*bound);
        // A bound that parses to 0 is ignored, leaving the current bound in place.
        if (ms != 0) g_boundMs.store(ms);
    }
    const std::wstring mode = ReadCrashTestVariable("WN_CRASH_TEST_WORKER").value_or(std::wstring());
    CrashWorkerTest test = CrashWorkerTest::None;
    // An absent or unknown mode sets None; each mode must match its text exactly.
    if (mode == L"hang") test = CrashWorkerTest::Hang;
    if (mode == L"fault") test = CrashWorkerTest::Fault;
    if (mode == L"minidump-hang") test = CrashWorkerTest::MinidumpHang;
    if (mode == L"write-fails") test = CrashWorkerTest::WriteFails;
    g_workerTest.store(test);
}

CrashWorkerTest CrashWorkerTestMode() {
    return g_workerTest.load();
}

void RunCrashWorkerTest(CrashWorkerTest point) {
    const bool stops =
        point == CrashWorkerTest::Hang || point == CrashWorkerTest::Fault || point == CrashWorkerTest::MinidumpHang;
    if (!stops || CrashWorkerTestMode() != point) return;
    if (point == CrashWorkerTest::Fault) {
        volatile std::uintptr_t address = 0x10;
        *reinterpret_cast<volatile int*>(address) = 1;
    }
    // The thread never returns from here; it sleeps in 60-second steps.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
}

std::uint32_t CrashBoundMilliseconds() {
    return g_boundMs.load();
}

void StartCrashBound() {
    g_start.store(SteadyNanoseconds());
}

std::int64_t CrashWorkerDeadline() {
    const std::int64_t start = g_start.load();
    return start == 0 ? 0 : start + Share(15, 16);
}

std::int64_t CrashWalkDeadline() {
    const std::int64_t start = g_start.load();
    return start == 0 ? 0 : start + Share(1, 2);
}

std::int64_t CrashMinidumpDeadline() {
    const std::int64_t start = g_start.load();
    if (start == 0) return 0;
    // For example, with a 1600 ms bound the minidump ends 1400 ms after the start, or 1300 ms when
    // a sections provider is registered.
    return start + (CrashSectionsProvider() ? Share(13, 16) : Share(7, 8));
}

std::int64_t CrashSectionsDeadline() {
    const std::int64_t start = g_start.load();
    if (start == 0) return 0;
    // The sections step gets a twelfth of the bound from the moment it asks, capped at a
    // thirty-second before the worker deadline. For example, with a 1600 ms bound the cap is 1500
    // - 50 = 1450 ms after the start.
    return std::min(SteadyNanoseconds() + Share(1, 12), start + Share(15, 16) - Share(1, 32));
}

std::int64_t CrashFinishDeadline() {
    const std::int64_t start = g_start.load();
    // This is a sixteenth beyond the later of now and the worker deadline, so a late caller still
    // gets a full sixteenth. For example, with a 1600 ms bound, any call by 1500 ms gives 1600 ms.
    return start == 0 ? 0 : std::max(SteadyNanoseconds(), start + Share(15, 16)) + Share(1, 16);
}

}  // namespace wn::crash
