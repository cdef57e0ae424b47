#pragma once
// Tools for dialogue clean-up and transcript cuts, beats and music, and markers.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> DialogueBeatMarkerTools();

// Input schemas.
platform::Json AnalyzeBeatsSchema();
platform::Json AnalyzeAudioFeaturesSchema();
platform::Json SetMediaBeatsSchema();
platform::Json SetClipShowBeatsSchema();
platform::Json AddMarkersSchema();
platform::Json SetMarkerDetailsSchema();
platform::Json RemoveMarkersSchema();
platform::Json AddVisualizationSchema();
platform::Json ClipEditSchema(bool cleanUp);
platform::Json RemoveUmsAndSilenceSchema();
platform::Json CreateTranscriptCutSequenceSchema();
platform::Json TranscriptCutLinesSchema();
platform::Json DeleteTranscriptLinesSchema();
platform::Json MoveTranscriptLinesSchema();
platform::Json GroupTranscriptLinesSchema();
platform::Json UngroupTranscriptGroupSchema();
platform::Json BeatEditSchema();

}  // namespace wn::catalog
