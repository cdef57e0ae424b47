#pragma once
// The dispatcher: decides which command runs for the arguments after the program name.

#include "cli/cli_context.h"

#include <string>

namespace wn::cli {

// Runs one command and returns the process exit code.
int RunCli(const CliArgs& args, CliStreams streams);

// True for exactly "--help" or "-h".
bool IsHelpArg(const std::string& arg);

}  // namespace wn::cli
