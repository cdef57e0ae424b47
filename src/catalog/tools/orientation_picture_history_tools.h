#pragma once
// Tools that read the editor's state, return bounded pictures of it, and step the undo history.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> OrientationPictureHistoryTools();

// Input schemas.
platform::Json ListMediaSchema();
platform::Json SequenceStateSchema();
platform::Json DescribeFrameSchema();
platform::Json FrameImageSchema();
platform::Json UiSnapshotSchema();
platform::Json ClipFilmstripImageSchema();
platform::Json MediaPosterImageSchema();
platform::Json CatalogPosterImageSchema();

}  // namespace wn::catalog
