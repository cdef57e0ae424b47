#pragma once

#include "cli/cli_context.h"

#include <ostream>

namespace wn::cli {

// "zorv --version [--json]": the version as one text line or one compact JSON line; returns 0.
[[nodiscard]] int PrintVersion(const CliArgs& args, std::ostream& out);

}  // namespace wn::cli
