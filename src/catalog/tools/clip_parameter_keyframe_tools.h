#pragma once
// Tools for the intrinsic parameters a clip carries without any effect, and their keys.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ClipParameterKeyframeTools();

// Input schemas.
platform::Json SetClipParameterSchema();
platform::Json ResetClipParameterSchema();
platform::Json SetClipParameterAnimationSchema();
platform::Json SetClipParameterCurveSchema();
platform::Json ClipKeyframeSchema(bool withInterpolation);

}  // namespace wn::catalog
