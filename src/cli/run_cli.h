#pragma once
// The dispatcher: decides which command runs for the arguments after the program name.

#include "cli/cli_context.h"

namespace wn::cli {

// Runs one command and returns the process exit code.
[[nodiscard]] int RunCli(const CliArgs& args, CliStreams streams);

}  // namespace wn::cli
