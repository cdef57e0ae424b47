#pragma once
// Tools for the visual catalogs, Graphics, generated clips and Lottie compositions.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> GraphicsTools();

}  // namespace wn::catalog
