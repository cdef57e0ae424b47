#pragma once
// Tools that add, change, move and remove transitions.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TransitionTools();

}  // namespace wn::catalog
