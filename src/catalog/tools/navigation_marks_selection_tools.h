#pragma once
// Tools that move around the editor: the active sequence and tool, the playhead, marks, the
// preview range, the selection and what the Source viewer shows.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> NavigationMarksSelectionTools();

}  // namespace wn::catalog
