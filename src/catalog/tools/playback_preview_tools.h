#pragma once
// Tools for playback, the viewers, and the rendered intermediate previews.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> PlaybackPreviewTools();

// Input schemas.
platform::Json SetPlaybackSchema();
platform::Json StepFramesSchema();
platform::Json SetLoopSchema();
platform::Json SetSkipSilenceSchema();
platform::Json SetFollowAgentWorkSchema();
platform::Json SetIdlePreviewRenderingSchema();
platform::Json SetPreviewGraphicsModeSchema();
platform::Json OpenViewerSchema();
platform::Json SetViewerBindingSchema();

}  // namespace wn::catalog
