#include "cli/cli_context.h"

namespace wn::cli {

int PrintToolList(const CliArgs&, std::ostream&) { return 0; }

}  // namespace wn::cli
