#pragma once
// Tools that move, frame and retime clips without writing keys by hand.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> MotionLayoutTimingTools();

// Input schemas.
platform::Json ApplyKineticMoveSchema();
platform::Json ApplyApertureMoveSchema();
platform::Json PlaceAsOverlaySchema();
platform::Json LayoutInFrameSchema();
platform::Json AutoBalanceSchema();
platform::Json SetClipSpeedSchema();
platform::Json SetAnimatedImagePlaybackSchema();
platform::Json SetClipFreezeSchema();
platform::Json SetClipFadeSchema();
platform::Json AnalyzeStabilizationSchema();

}  // namespace wn::catalog
