#pragma once
// "zorv tools [--json]": every tool with its options, as text or as the tool table of tools/list.

#include "cli/cli_context.h"

#include <ostream>
#include <string>
#include <vector>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

int PrintToolList(const CliArgs& args, std::ostream& out);

// The compact JSON text of {"tools": ToolListJson(tools)}, without its line feed.
std::string ToolListText(const std::vector<automation::ToolDefinition>& tools);

}  // namespace wn::cli
