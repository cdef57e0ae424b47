#pragma once
// Tools that read the editor's state, return bounded pictures of it, and step the undo history.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> OrientationPictureHistoryTools();

}  // namespace wn::catalog
