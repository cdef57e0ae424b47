#pragma once
// Tools that work on sound, and that choose the audio output device.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> AudioEditingOutputTools();

// Input schemas.
platform::Json ListAudioOutputsSchema();
platform::Json SetAudioOutputSchema();
platform::Json TextToSpeechSchema();
platform::Json NormalizeLoudnessSchema();
platform::Json DuckUnderSchema();
platform::Json AnimateFromAudioSchema();
platform::Json SetClipChannelLevelSchema();
platform::Json SetClipChannelMuteSchema();

}  // namespace wn::catalog
