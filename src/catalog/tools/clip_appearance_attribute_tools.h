#pragma once
// Tools that change how clips look without touching their timing.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ClipAppearanceAttributeTools();

}  // namespace wn::catalog
