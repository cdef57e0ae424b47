#pragma once
// Tools that change how clips look without touching their timing.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ClipAppearanceAttributeTools();

// Input schemas.
platform::Json CopyAttributesSchema();
platform::Json PasteAttributesSchema();
platform::Json RemoveAttributesSchema();
platform::Json SetScaleModeSchema();
platform::Json SetUvTransformSchema();
platform::Json SetBlendModeSchema();
platform::Json SetUniformScaleSchema();
platform::Json SetScaleFilterSchema();
platform::Json SetClipBackgroundSchema();

}  // namespace wn::catalog
