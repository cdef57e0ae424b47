#pragma once
// Tools that manage the project's media items and its Project panel folders.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> MediaManagementFolderTools();

}  // namespace wn::catalog
