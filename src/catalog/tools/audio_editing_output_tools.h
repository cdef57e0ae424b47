#pragma once
// Tools that work on sound, and that choose the audio output device.

#include <span>

#include "catalog/tools/tool_entry.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> AudioEditingOutputTools();

}  // namespace wn::catalog
