#pragma once
// Tools for dialogue clean-up and transcript cuts, beats and music, and markers.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> DialogueBeatMarkerTools();

}  // namespace wn::catalog
