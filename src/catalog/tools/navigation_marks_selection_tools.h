#pragma once
// Tools that move around the editor: the active sequence and tool, the playhead, marks, the
// preview range, the selection and what the Source viewer shows.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> NavigationMarksSelectionTools();

// Input schemas.
platform::Json SetEditorToolSchema();
platform::Json ConfigureTimelineSchema();
platform::Json SequenceTargetSchema();
platform::Json SetPlayheadSchema();
platform::Json MarksSchema(bool source);
platform::Json SetWorkAreaSchema();
platform::Json SelectClipsSchema();
platform::Json MediaTargetSchema();

}  // namespace wn::catalog
