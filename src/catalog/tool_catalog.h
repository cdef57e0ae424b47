#pragma once
// The one ordered list of every tool of the automation surface, compiled in. Its order is the order
// of "tools/list", of `zorv tools` and of the agent guide's coverage lists.

#include <functional>
#include <string>
#include <string_view>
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

// One definition by name, built alone on its first request and kept from then on (thread-safe):
// the same definition the whole catalog holds, for a caller that needs one tool. Null for an unknown name.
const automation::ToolDefinition* FindCatalogTool(std::string_view name);

// The compact text of {"tools": [...]} for the whole catalog (ToolListingText's bytes), written as
// each definition is built and keeping none of them: into the writer (which it finishes), or as one text.
void WriteCatalogListing(automation::ToolListingWriter& writer);
std::string CatalogListingText();

// The catalog for a server: the listing text above and FindCatalogTool.
automation::ToolSource CatalogToolSource();

}  // namespace wn::catalog
