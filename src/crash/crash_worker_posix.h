#pragma once
// The report worker (POSIX).

#include "crash/crash_record_posix.h"

namespace wn::crash {

// Minidump-free work of the worker: the stack's text and the report.
void RunCrashWorker(PosixCrashRecord& record);

}  // namespace wn::crash
