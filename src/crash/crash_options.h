#pragma once
// The start-up options of crash reporting.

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

}  // namespace wn::crash
