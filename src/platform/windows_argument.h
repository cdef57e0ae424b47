#pragma once
// Quoting one argument for a Windows command line, so that CommandLineToArgvW reads it back as it
// was: shared by whatever builds or shows a command line.

#include <string>
#include <string_view>

namespace wn::platform {

// The argument as it stands when it needs no quotes, else in double quotes with its backslashes and
// quotes escaped.
std::wstring QuoteWindowsArgument(std::wstring_view argument);

}  // namespace wn::platform
