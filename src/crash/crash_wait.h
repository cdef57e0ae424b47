#pragma once
// The wait for a crash's report. The crashing thread waits for the report worker within the bound,
// then for as long as the crash dialog is open. A worker that crashes or runs out of time has its
// report given up: no empty report file stays, and the notice is printed all the same. The normal
// ways out of the process (returning from main, exit) wait for a crash that is being reported.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "crash/crash_capture.h"
#include "crash/crash_state.h"

namespace wn::crash {

// On the crashing thread, after the claim: runs worker(record) on a fresh thread with a stack of
// stackBytes and waits. onFilesDone (may be null) runs once the files are written, before the wait
// for the dialog. True when the worker ended on its own; false when its report was given up or
// the worker crashed.
[[nodiscard]] bool ReportCrashWithinBound(void (*worker)(void*), void* record, std::size_t stackBytes,
                                          const CrashFacts& facts, void (*onFilesDone)());

// The worker's side: true when this thread is to write the report and print the notice; false when
// the report was already given up and its notice printed.
[[nodiscard]] bool BeginCrashReportWrite();
void NoteCrashReportWritten();
void NoteCrashNoticePrinted();

// The provider's sections, read on a thread of its own within its share of the bound while a crash
// is reported (directly otherwise); a provider that throws, hangs or crashes gives none.
std::vector<CrashReportSection> ReadSectionsWithinShare(const CrashSectionsProviderFunction& provider);

// HoldForClaimedCrash (crash_reporting.h): when another thread has claimed a crash, flushes the
// standard streams and waits for good.
void HoldExitForClaimedCrash();
// The exit's last step: takes the crash claim for the exiting thread, so that no crash is claimed
// once the exit can no longer wait for it (a thread that crashes later parks, and the exit ends with
// its own code); when a crash was claimed first, waits for good as HoldExitForClaimedCrash does.
void CloseCrashClaimsForExit();
// Whether a thread waits in HoldExitForClaimedCrash.
bool CrashExitHeld();
// A crash test armed on a background thread is due at this steady-clock time (ns; 0 for none). A
// normal way out at or past that time waits a little for the test's crash to be claimed, since the
// test thread may not have run yet on a busy machine.
void ExpectCrashAt(std::int64_t steadyNanoseconds);

}  // namespace wn::crash
