#pragma once
// Tools that manage the effect stacks of clips and the parameters of their effects.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> EffectStackTools();

}  // namespace wn::catalog
