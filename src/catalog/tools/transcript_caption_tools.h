#pragma once
// Tools for transcription, transcripts and captions.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> TranscriptCaptionTools();

// Input schemas.
platform::Json AddCaptionsSchema();
platform::Json SetCaptionClipSchema();
platform::Json TranscribeSchema();
platform::Json TranscribeResolveSchema();
platform::Json ApplyCaptionStyleSchema();
platform::Json ExportTranscriptSchema();
platform::Json ImportTranscriptSchema();
platform::Json SetCaptionsSchema();
platform::Json SetCaptionStyleSchema();
platform::Json SetCaptionRulesSchema();

}  // namespace wn::catalog
