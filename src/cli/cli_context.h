#pragma once
// The streams a command reads and writes: the real standard streams in zorv, string streams in tests.

#include <iostream>
#include <string>
#include <vector>

namespace wn::cli {

struct CliStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

using CliArgs = std::vector<std::string>;

// The dispatcher: runs one command and returns the process exit code.
int RunCli(const CliArgs& args, CliStreams streams);

// True for exactly "--help" or "-h".
bool IsHelpArg(const std::string& arg);

// Commands handed on by RunCli, each in its own file.
void PrintUsage(std::ostream& out);
int PrintVersion(const CliArgs& args, std::ostream& out);
int PrintToolList(const CliArgs& args, std::ostream& out);
int RunGuideCommand(const CliArgs& args, CliStreams streams);
int RunUserGuideCommand(const CliArgs& args, CliStreams streams);
int RunMcpCommand(CliStreams streams);
int RunToolCommand(const CliArgs& args, CliStreams streams);

}  // namespace wn::cli
