#pragma once
// "zorv tools [--json]": every tool with its options, as text or as the tool table of tools/list.

#include "cli/cli_context.h"

#include <ostream>

namespace wn::cli {

[[nodiscard]] int PrintToolList(const CliArgs& args, std::ostream& out);

}  // namespace wn::cli
