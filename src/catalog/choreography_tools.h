#pragma once
// The interface choreography tools (choreo_*) and the two interface readers (ui_find, ui_tree):
// the last eleven entries of the tool catalog.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group, from choreo_schema to ui_tree; the order list of the catalog places them.
std::span<const ToolEntry> ChoreographyTools();

}  // namespace wn::catalog
