/*
 * Picks the command for the words after the program name and returns its exit code. The order is:
 * no words gives usage with a bad-arguments exit; a help word first gives usage; --version or -V
 * prints the version; "tools" or "mcp" followed by a help word prints that command's usage; guide,
 * user-guide, mcp and tools run their commands; any other first word is taken as a tool name.
 * RunCli then flushes standard output, and a failed write replaces whatever code the command
 * returned.
 */
#include "cli/run_cli.h"

#include "cli/exit_codes.h"
#include "cli/guide_commands.h"
#include "cli/mcp_command.h"
#include "cli/tool_command.h"
#include "cli/tools_command.h"
#include "cli/usage.h"
#include "cli/version_command.h"

#include "platform/product_info.h"

namespace wn::cli {

namespace {

constexpr const char* kToolsUsage =
    "Usage:\n"
    "  zorv tools [--json]\n"
    "\n"
    "Lists every tool with its options. --json gives the tool\n"
    "table with each tool's input schema.\n";

// Unlike the tools text, this one goes through the product text substitutions before it is
// printed.
constexpr const char* kMcpUsage =
    "Usage:\n"
    "  zorv mcp\n"
    "\n"
    "Runs the zorvane MCP server over standard input and\n"
    "output, for an MCP client to start. Tool calls reach the\n"
    "Zorvane that is running.\n";

}  // namespace

namespace {

int RunCommand(const CliArgs& args, CliStreams streams) {
    // An empty command line still prints usage, but with the bad-arguments code, so a script that
    // forgot its command sees a failure.
    if (args.empty()) {
        PrintUsage(streams.out);
        return kExitBadArguments;
    }
    const std::string& first = args[0];
    if (IsHelpArg(first)) {
        PrintUsage(streams.out);
        return kExitOk;
    }
    if (first == "--version" || first == "-V") return PrintVersion(args, streams.out);
    // Only the exact two-word form counts. For example, "tools --json -h" has three words and
    // reaches PrintToolList with all of them.
    if (args.size() == 2 && IsHelpArg(args[1])) {
        if (first == "tools") {
            streams.out << kToolsUsage;
            return kExitOk;
        }
        if (first == "mcp") {
            streams.out << platform::ApplyTextSubstitutions(kMcpUsage, platform::kProductInfo);
            return kExitOk;
        }
    }
    if (first == "guide") return RunGuideCommand(args, streams);
    if (first == "user-guide") return RunUserGuideCommand(args, streams);
    if (first == "mcp") return RunMcpCommand(streams);
    if (first == "tools") return PrintToolList(args, streams.out);
    // Any other first word, including an unknown flag, is treated as a tool name, and
    // RunToolCommand reports it when the catalog has no such tool.
    return RunToolCommand(args, streams);
}

}  // namespace

int RunCli(const CliArgs& args, CliStreams streams) {
    const int code = RunCommand(args, streams);
    // A script must not take a cut listing or a lost result line for success: a full disk, a closed
    // pipe or a device that refuses the bytes all end here, whatever the command.
    if (!streams.out.flush()) {
        // The stream's failure state persists, so a write that failed earlier in the command is
        // caught here as well as a failing final flush.
        streams.err << "zorv: standard output could not be written\n";
        return kExitOutputFailed;
    }
    return code;
}

}  // namespace wn::cli
