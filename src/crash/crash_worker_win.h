#pragma once
// The report worker (Windows): stack walk, minidump, report.

namespace wn::crash {

// Runs on its own thread, given the WinCrashRecord (crash_record_win.h) the handler filled.
void CrashWorkerThread(void* record);

}  // namespace wn::crash
