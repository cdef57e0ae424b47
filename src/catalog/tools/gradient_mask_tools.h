#pragma once
// Tools for the gradients of effects and for reusable clip alpha masks.

#include <span>
#include <string_view>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> GradientMaskTools();

}  // namespace wn::catalog
