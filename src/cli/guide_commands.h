#pragma once
// "zorv guide" and "zorv user-guide": the agent guide and the help book's topics, as text or as JSON.

#include "cli/cli_context.h"

namespace wn::cli {

[[nodiscard]] int RunGuideCommand(const CliArgs& args, CliStreams streams);
[[nodiscard]] int RunUserGuideCommand(const CliArgs& args, CliStreams streams);

}  // namespace wn::cli
