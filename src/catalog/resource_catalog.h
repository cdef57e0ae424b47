#pragma once
// The MCP resources announced under zorv://: two compiled-in documents and ten that the editor supplies.

#include <vector>

#include "automation/tool_types.h"

namespace wn::catalog {

// Built once on first use, unchanged afterwards.
const std::vector<automation::ResourceDefinition>& ResourceCatalog();
std::vector<automation::ResourceDefinition> BuildResourceCatalog();

}  // namespace wn::catalog
