#pragma once
// Tools that move, frame and retime clips without writing keys by hand.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> MotionLayoutTimingTools();

}  // namespace wn::catalog
