#pragma once
// The crash's notice on stderr: what crashed and where its report is.

#include <string>
#include <string_view>

#include "crash/crash_capture.h"

namespace wn::crash {

// Every run of CR and LF becomes one blank.
std::wstring FoldLineBreaks(std::wstring_view value);

std::string FormatCrashNotice(std::wstring_view product, const CrashInfo& info, bool written,
                              std::wstring_view reportPath);

// The product named by the report and the notice: the options' product name, else the identity's.
std::wstring CrashProductName();

}  // namespace wn::crash
