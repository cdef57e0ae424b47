#pragma once
// Tools that deliver a sequence: export, its settings and status, and single frames.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ExportTools();

}  // namespace wn::catalog
