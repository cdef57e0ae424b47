#pragma once

#include <ostream>

namespace wn::cli {

// The top-level usage: the command lines, every tool, every option and the exit codes.
void PrintUsage(std::ostream& out);

}  // namespace wn::cli
