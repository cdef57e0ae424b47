#pragma once
// Tools for recording: narration, the teleprompter, and screen and device capture.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> CaptureNarrationTeleprompterTools();

}  // namespace wn::catalog
