#include "catalog/tools/navigation_marks_selection_tools.h"

#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json SetEditorToolSchema() {
    return InterimSchema(
        {
            {"tool", Interim::String},
        },
        {"tool"});
}

Json ConfigureTimelineSchema() {
    return InterimSchema({
        {"snapping", Interim::Boolean},
        {"snap_targets", Interim::StringList},
        {"waveform", Interim::String},
        {"waveform_follows_volume", Interim::Boolean},
        {"transcript_timing_lines", Interim::Boolean},
    });
}

Json SequenceTargetSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
        },
        {"sequence_id"});
}

Json SetPlayheadSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id"});
}

// The source form adds media_id and needs only the operation.
Json MarksSchema(bool source) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer}, {"operation", Interim::String},   {"at_ticks", Interim::Integer},
        {"at_seconds", Interim::Number},   {"in_ticks", Interim::Integer},   {"in_seconds", Interim::Number},
        {"out_ticks", Interim::Integer},   {"out_seconds", Interim::Number},
    };
    if (!source) return InterimSchema(std::move(properties), {"sequence_id", "operation"});
    properties.insert(properties.begin(), {"media_id", Interim::Integer});
    return InterimSchema(std::move(properties), {"operation"});
}

Json SetWorkAreaSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"operation", Interim::String},
            {"in_ticks", Interim::Integer},
            {"in_seconds", Interim::Number},
            {"out_ticks", Interim::Integer},
            {"out_seconds", Interim::Number},
        },
        {"sequence_id"});
}

Json SelectClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"mode", Interim::String},
            {"include_linked", Interim::Boolean},
            {"reveal", Interim::Boolean},
        },
        {"sequence_id", "clip_ids"});
}

Json MediaTargetSchema() {
    return InterimSchema(
        {
            {"media_id", Interim::Integer},
        },
        {"media_id"});
}

constexpr ToolEntry kTools[] = {
    {.name = "set_editor_tool",
     .title = "Set Editor Tool",
     .hints = kChangesState | kIdempotent,
     .schema = SetEditorToolSchema,
     .description = "Select the active Timeline editing tool without synthesizing a key press. Read the result back in "
                    "transport_state."},
    {.name = "configure_timeline",
     .title = "Configure Timeline",
     .hints = kChangesState | kIdempotent,
     .schema = ConfigureTimelineSchema,
     .description =
         "Configure keyboard and visual Timeline settings: snapping, the enabled snap target classes, waveform "
         "display, and transcript timing lines. Omitted properties stay unchanged. Read the complete result back "
         "in transport_state."},
    {.name = "set_active_sequence",
     .title = "Set Active Sequence",
     .hints = kChangesState | kIdempotent,
     .schema = SequenceTargetSchema,
     .description =
         "Make an existing sequence the active one, which is what opening its tab does. place_media and the clip "
         "tools refuse a sequence that is not active rather than guess, so this is how an agent moves between "
         "two sequences it is assembling."},
    {.name = "set_playhead",
     .title = "Set the Playhead",
     .hints = kChangesState | kIdempotent,
     .schema = SetPlayheadSchema,
     .description =
         "Move a sequence's playhead, which is where overwrite and insert placements land and where a title "
         "without at_seconds starts. Give seconds or ticks; ticks win when both are present. Past the end of the "
         "sequence is clamped to the end rather than refused, which is what dragging it there does. This changes "
         "no clip and is not an undo step."},
    {.name = "set_sequence_marks",
     .title = "Set Sequence Marks",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return MarksSchema(false); },
     .description =
         "Set or clear Output viewer In and Out marks. A complete range is validated and written as one undo "
         "step; exact ticks win over seconds. The reply returns the snapped marks, effective playback range, and "
         "history."},
    {.name = "set_source_marks",
     .title = "Set Source Marks",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return MarksSchema(true); },
     .description =
         "Set or clear In and Out marks on whatever is open in the Source viewer, which is a media item or a "
         "sequence. Pass media_id or sequence_id to guard against marking the wrong source; passing neither "
         "marks what is open. Source marks are view state, so they create no undo step."},
    {.name = "set_work_area",
     .title = "Set Preview Range",
     .hints = kChangesState | kIdempotent,
     .schema = SetWorkAreaSchema,
     .description =
         "Set the sequence preview range to an exact nonempty range as one undoable edit, or clear it with "
         "operation clear. Exact ticks win over seconds. The reply returns the frame-snapped range and history."},
    {.name = "select_clips",
     .title = "Select Clips",
     .hints = kChangesState | kIdempotent,
     .schema = SelectClipsSchema,
     .description =
         "Set the timeline selection, which is what the clip tools operate on when they are called without "
         "clip_ids. Linked and grouped partners come along unless include_linked is false, matching a click in "
         "the timeline. An empty clip_ids with mode replace clears the selection. reveal scrolls the timeline to "
         "the first named clip, which is what Show in Timeline does after Transcribe. Selection is view state, "
         "so this creates no undo step; transport_state reads it back."},
    {.name = "reveal_media",
     .title = "Reveal Project Media",
     .hints = kChangesState | kIdempotent,
     .schema = MediaTargetSchema,
     .description =
         "Reveal one Project media item's remembered source path in the platform file manager, the same route as "
         "the Project-panel command and Ctrl+E. An offline item opens its remembered parent folder when that "
         "folder is still available. This changes no project data and creates no undo step."},
    {.name = "set_source_media",
     .title = "Open Media in the Source Viewer",
     .hints = kChangesState | kIdempotent,
     .schema = MediaTargetSchema,
     .description =
         "Load one Project media item into the Source viewer and reveal that viewer, the same route as Open in "
         "Source. Audio-only and offline items are valid sources and show their designed viewer state. Source "
         "marks and playhead reset to the item's defaults. This changes view state, creates no undo step, and "
         "transport_state reads the loaded media back."},
    {.name = "set_source_sequence",
     .title = "Open a Sequence in the Source Viewer",
     .hints = kChangesState | kIdempotent,
     .schema = SequenceTargetSchema,
     .description =
         "Load a sequence into the Source viewer so its marked range can be edited into another sequence with "
         "place_media and set_source_marks, the same three-point edit a media item gets. Viewing is never a "
         "cycle, so any sequence loads, including the one being edited; the edit is what refuses a loop. "
         "transport_state reads the loaded source back."},
};

}  // namespace

std::span<const ToolEntry> NavigationMarksSelectionTools() {
    return kTools;
}

}  // namespace wn::catalog
