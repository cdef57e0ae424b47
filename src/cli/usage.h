#pragma once

#include <ostream>
#include <string>

namespace wn::cli {

// True for exactly "--help" or "-h", the words that ask a command for its usage.
bool IsHelpArg(const std::string& arg);

// The top-level usage: the command lines, every tool, every option and the exit codes.
void PrintUsage(std::ostream& out);

}  // namespace wn::cli
