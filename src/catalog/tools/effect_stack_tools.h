#pragma once
// Tools that manage the effect stacks of clips and the parameters of their effects.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> EffectStackTools();

// Input schemas.
platform::Json EffectTargetSchema();
platform::Json SetEffectParameterSchema();
platform::Json SetEffectEnabledSchema();
platform::Json MoveEffectSchema();
platform::Json ResetEffectParameterSchema();
platform::Json SetEffectParameterAnimationSchema();
platform::Json SetEffectParameterCurveSchema();
platform::Json EffectKeyframeSchema(bool withInterpolation);
platform::Json SetFavoriteSchema();
platform::Json AddEffectSchema();
platform::Json ApplyLookSchema();
platform::Json ApplyEffectPresetSchema();
platform::Json PasteEffectSchema();
platform::Json ResetEffectSchema();

}  // namespace wn::catalog
