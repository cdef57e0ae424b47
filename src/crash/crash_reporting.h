#pragma once
// Crash reporting: start-up options and the one entry that installs it for the whole process.

#include <cstdint>
#include <string>

namespace wn::crash {

struct CrashReportingOptions {
    std::wstring productName;
    std::wstring version;
    std::wstring build;
    std::wstring help;
    std::wstring crashDirectory;
    std::wstring logFile;
    bool showDialog = true;
    std::uint64_t keepReports = 10;
};

// Completes and stores the options on every call; the first call also creates the crash folder,
// prunes old crash files, installs the handlers and arms the crash-test hooks.
void ConfigureCrashReporting(CrashReportingOptions options);

// The completed options of the last ConfigureCrashReporting call.
CrashReportingOptions CurrentCrashReportingOptions();

}  // namespace wn::crash
