#pragma once
// Tools for the project file and what comes into it: new, open, close and save, diagnostics
// packages, imports, and relinking offline media.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ProjectFileImportRelinkTools();

}  // namespace wn::catalog
