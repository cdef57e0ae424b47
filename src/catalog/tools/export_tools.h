#pragma once
// Tools that deliver a sequence: export, its settings and status, and single frames.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ExportTools();

// Input schemas.
platform::Json ExportSequenceSchema();
platform::Json ValidateExportSchema();
platform::Json ExportFrameSchema();
platform::Json ExportSettingsSchema();
platform::Json ExportCapabilitiesSchema();

}  // namespace wn::catalog
