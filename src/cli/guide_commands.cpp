#include "cli/cli_context.h"

namespace wn::cli {

int RunGuideCommand(const CliArgs&, CliStreams) { return 0; }
int RunUserGuideCommand(const CliArgs&, CliStreams) { return 0; }

}  // namespace wn::cli
