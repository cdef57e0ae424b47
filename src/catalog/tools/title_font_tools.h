#pragma once
// Tools for title clips and fonts.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TitleFontTools();

// Input schemas.
platform::Json SetTitleTextSchema();
platform::Json SetTitleStyleSchema();
platform::Json SetTitleAnimationSchema();
platform::Json AddTitleSchema();
platform::Json MakeTitlesSchema();
platform::Json ImportFontSchema();

}  // namespace wn::catalog
