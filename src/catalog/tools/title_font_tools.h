#pragma once
// Tools for title clips and fonts.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TitleFontTools();

}  // namespace wn::catalog
