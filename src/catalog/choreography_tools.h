#pragma once
// The interface choreography tools (choreo_*) and the two interface readers (ui_find, ui_tree):
// the last eleven entries of the tool catalog.

#include <vector>

#include "automation/tool_types.h"
#include "platform/json.h"

namespace wn::catalog {

// The eleven definitions, in catalog order, from choreo_schema to ui_tree.
std::vector<automation::ToolDefinition> ChoreographyTools();

// Input schemas of the seven that take arguments; the other four use EmptyObjectSchema.
platform::Json ChoreoLoadSchema();
platform::Json ChoreoPlaySchema();
platform::Json ChoreoSeekSchema();
platform::Json ChoreoStepSchema();
platform::Json ChoreoRecordSchema();
platform::Json UiFindSchema();
platform::Json UiTreeSchema();

}  // namespace wn::catalog
