#include "cli/cli_context.h"

namespace wn::cli {

int RunToolCommand(const CliArgs& args, CliStreams streams) {
    streams.err << "Unknown tool: " << args[0] << "\n";
    PrintUsage(streams.err);
    return 2;
}

}  // namespace wn::cli
