#pragma once
// Tools that manage the project's media items and its Project panel folders.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> MediaManagementFolderTools();

// Input schemas.
platform::Json InterpretFootageSchema();
platform::Json ConsolidateMediaSchema();
platform::Json OptimizeMediaSchema();
platform::Json CreateFolderSchema();
platform::Json RenameFolderSchema();
platform::Json RenameMediaSchema();
platform::Json SetMediaLabelColorSchema();
platform::Json SetMediaPosterFrameSchema();
platform::Json DeleteMediaSchema();
platform::Json MoveToFolderSchema();
platform::Json DeleteFolderSchema();

}  // namespace wn::catalog
