#pragma once
// How long writing a crash's files may take, and each step's share of it. The bound covers the
// files alone, never the time the crash dialog is open. Test seams may shorten the bound and make a
// step of the report worker hang, crash or fail.

#include <cstdint>

namespace wn::crash {

// WN_CRASH_TEST_WORKER: a step of the report worker that misbehaves, for tests only.
enum class CrashWorkerTest {
    None,
    Hang,          // "hang": the worker stops for good once the report's name is chosen
    Fault,         // "fault": the worker faults at that point
    MinidumpHang,  // "minidump-hang": writing the minidump never returns
    WriteFails,    // "write-fails": writing the report fails after its file was made
};

// Reads WN_CRASH_TEST_BOUND_MS (the bound in milliseconds, instead of kCrashWaitMilliseconds) and
// WN_CRASH_TEST_WORKER; called once at configuration.
void ReadCrashBoundTestsFromEnvironment();
CrashWorkerTest CrashWorkerTestMode();
// Hangs or faults the calling thread when the test mode is this point (Hang, Fault or
// MinidumpHang); else returns.
void RunCrashWorkerTest(CrashWorkerTest point);

std::uint32_t CrashBoundMilliseconds();

// The crash's report begins now: the shares below count from here.
void StartCrashBound();
// Steady-clock deadlines (ns) of the steps; 0 while no crash is being reported.
std::int64_t CrashWorkerDeadline();    // the worker's files: seven eighths of the bound
std::int64_t CrashWalkDeadline();      // the stack walk with its symbols (Windows): half
std::int64_t CrashMinidumpDeadline();  // the minidump, after the walk: three quarters
std::int64_t CrashSectionsDeadline();  // extra report sections: a twelfth, leaving time to write
std::int64_t CrashFinishDeadline();    // the notice of a report given up: the last eighth

}  // namespace wn::crash
