#include "cli/cli_context.h"

namespace wn::cli {

int RunMcpCommand(CliStreams) { return 0; }

}  // namespace wn::cli
