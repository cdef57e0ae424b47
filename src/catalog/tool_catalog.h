#pragma once
// The one ordered list of every tool of the automation surface, compiled in. Its order is the order
// of "tools/list", of `zorv tools` and of the agent guide's coverage lists.

#include <vector>

#include "automation/tool_types.h"

namespace wn::catalog {

// Built whole on the first call (thread-safe) and never changed afterwards; every call returns the same list.
const std::vector<automation::ToolDefinition>& ToolCatalog();

// A new list of all 277 definitions; only ToolCatalog and tests call it.
std::vector<automation::ToolDefinition> BuildToolCatalog();

}  // namespace wn::catalog
