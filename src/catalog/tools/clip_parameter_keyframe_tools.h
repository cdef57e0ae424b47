#pragma once
// Tools for the intrinsic parameters a clip carries without any effect, and their keys.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ClipParameterKeyframeTools();

}  // namespace wn::catalog
