#pragma once
// Tools that make and shape sequences and their tracks.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> SequenceTrackTools();

// Input schemas.
platform::Json CreateNestedSequenceSchema();
platform::Json DeleteSequenceSchema();
platform::Json SyncNestedClipsSchema();
platform::Json CreateSequenceSchema();
platform::Json AddTrackSchema(bool oneTrack);
platform::Json TrackTargetSchema();
platform::Json SetTrackFlagSchema();
platform::Json SetSequenceSettingsSchema();
platform::Json SetTrackSceneColorsSchema();
platform::Json SetTrackHeightSchema();
platform::Json ReorderTrackSchema();
platform::Json NestSequenceSchema();

}  // namespace wn::catalog
