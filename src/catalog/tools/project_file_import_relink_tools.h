#pragma once
// Tools for the project file and what comes into it: new, open, close and save, diagnostics
// packages, imports, and relinking offline media.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> ProjectFileImportRelinkTools();

// Input schemas.
// Unlike EmptyObjectSchema, this carries an empty "properties" object; clients see both forms.
platform::Json NoArgumentsSchema();
platform::Json OpenProjectSchema();
platform::Json SaveProjectSchema();
platform::Json SaveProjectAsSchema();
platform::Json ImportMediaSchema();
platform::Json ImportImageSequenceSchema();
platform::Json ImportProjectSchema();
platform::Json ImportCaptureSessionSchema();
platform::Json GrantMediaFolderSchema();
platform::Json RelinkMediaFolderSchema();
platform::Json RelinkMediaSchema();
platform::Json ImportStatusSchema();

}  // namespace wn::catalog
