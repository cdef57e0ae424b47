#pragma once
// Tools for the gradients of effects and for reusable clip alpha masks.

#include <span>
#include <string_view>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> GradientMaskTools();

// Input schemas.
platform::Json AddGradientStopSchema();
platform::Json RemoveGradientStopSchema();
platform::Json SetGradientStopSchema();
platform::Json SetGradientSchema();
platform::Json ApplyGradientPresetSchema();
platform::Json MaskToolSchema(std::string_view toolName);

}  // namespace wn::catalog
