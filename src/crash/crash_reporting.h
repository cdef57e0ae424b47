#pragma once
// Crash reporting: start-up options and the one entry that installs it for the whole process.

#include "crash/crash_options.h"

namespace wn::crash {

// Completes and stores the options on every call; the first call also creates the crash folder,
// prunes old crash files, installs the handlers and arms the crash-test hooks.
void ConfigureCrashReporting(CrashReportingOptions options);

// For the normal ways out of the process (returning from main, exit, which configuration hooks):
// when another thread has claimed a crash, flushes the standard streams and waits for good, so that
// the crash's own path ends the process with its code and a complete report.
void HoldForClaimedCrash();

// The completed options of the last ConfigureCrashReporting call.
CrashReportingOptions CurrentCrashReportingOptions();

}  // namespace wn::crash
