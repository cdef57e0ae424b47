#pragma once
// Tools that add, change, move and remove transitions.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries, in the order they are described; the catalog places them.
std::span<const ToolEntry> TransitionTools();

// Input schemas.
platform::Json RemoveTransitionSchema();
platform::Json AddTransitionSchema();
platform::Json SetTransitionSchema();
platform::Json MoveTransitionSchema();

}  // namespace wn::catalog
