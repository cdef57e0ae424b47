#pragma once
// Tools that make and shape sequences and their tracks.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> SequenceTrackTools();

}  // namespace wn::catalog
