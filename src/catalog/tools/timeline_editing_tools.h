#pragma once
// Tools that change what lies on a sequence's timeline: placing, splitting, copying, pasting,
// moving, trimming, linking and removing clips, ranges and gaps.

#include <span>
#include <string>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TimelineEditingTools();

// Input schemas.
platform::Json AddEditSchema();
platform::Json ClipboardRangeSchema(bool cut);
platform::Json PasteClipsSchema();
platform::Json PasteMediaSchema();
platform::Json MoveClipsSchema();
platform::Json NudgeClipsSchema();
platform::Json DuplicateClipsSchema();
platform::Json TrimClipsSchema();
platform::Json RollEditSchema();
platform::Json SlipOrSlideClipsSchema(bool slip);
platform::Json RateStretchClipSchema();
platform::Json LinkOrGroupClipsSchema(std::string flagName, std::string flagDescription);
platform::Json SetClipEnabledSchema();
platform::Json RemoveClipsSchema();
platform::Json PlaceMediaSchema();
platform::Json RemoveRangeSchema();
platform::Json DeleteGapSchema();

}  // namespace wn::catalog
