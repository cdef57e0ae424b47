#pragma once

#include "cli/cli_context.h"

namespace wn::cli {

// "zorv mcp": serves MCP on the streams until the input ends; returns the exit code.
[[nodiscard]] int RunMcpCommand(CliStreams streams);

}  // namespace wn::cli
