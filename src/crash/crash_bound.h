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
// The worker's files: fifteen sixteenths of the bound; the stack walk with its symbols (Windows):
// the first half; the minidump after it: up to seven eighths, or thirteen sixteenths when a sections
// provider needs its twelfth; the report is written in what is left. The notice of a report given
// up: the last sixteenth.
std::int64_t CrashWorkerDeadline();
std::int64_t CrashWalkDeadline();
std::int64_t CrashMinidumpDeadline();
std::int64_t CrashSectionsDeadline();
std::int64_t CrashFinishDeadline();

}  // namespace wn::crash
