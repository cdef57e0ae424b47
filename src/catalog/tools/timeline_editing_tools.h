#pragma once
// Tools that change what lies on a sequence's timeline: placing, splitting, copying, pasting,
// moving, trimming, linking and removing clips, ranges and gaps.

#include <span>
#include <string>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TimelineEditingTools();

}  // namespace wn::catalog
