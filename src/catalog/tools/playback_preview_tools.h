#pragma once
// Tools for playback, the viewers, and the rendered intermediate previews.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> PlaybackPreviewTools();

}  // namespace wn::catalog
