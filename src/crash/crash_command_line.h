#pragma once
// The process's arguments as the report shows them: a Windows command line split the way the
// shell's own splitter reads it, and each argument quoted so that it reads back as one word.

#include <string>
#include <string_view>
#include <vector>

namespace wn::crash {

enum class ArgumentQuoting { Windows, Posix };

// The words of a Windows command line, split as CommandLineToArgvW splits them: the program up to
// its closing quote or first blank, then words with the backslash and double-quote rules.
std::vector<std::wstring> SplitWindowsCommandLine(std::wstring_view line);

// One argument as it would be typed: Windows double quotes with backslash escapes, or POSIX shell
// single quotes. An argument that needs no quotes is returned as it is.
std::wstring QuoteArgument(std::wstring_view argument, ArgumentQuoting quoting);

}  // namespace wn::crash
