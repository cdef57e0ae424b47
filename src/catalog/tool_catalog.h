#pragma once
// The one ordered list of every tool of the automation surface, compiled in. Its order is the order
// of "tools/list", of `zorv tools` and of the agent guide's coverage lists.

#include <functional>
#include <vector>

#include "automation/tool_types.h"

namespace wn::catalog {

// Built whole on the first call (thread-safe) and never changed afterwards; every call returns the same list.
const std::vector<automation::ToolDefinition>& ToolCatalog();

// A new list of all 277 definitions; only ToolCatalog and tests call it.
std::vector<automation::ToolDefinition> BuildToolCatalog();

// Builds the definitions one at a time, in catalog order, handing each to visit and keeping none:
// for a caller that needs every tool once, such as a listing written out as it is made.
void VisitToolCatalog(const std::function<void(automation::ToolDefinition&&)>& visit);

}  // namespace wn::catalog
