/*
 * Builds the catalog entries for the tools that move around the editor: the active tool and
 * sequence, the playhead, sequence and Source marks, the preview range, the clip selection and
 * what the Source viewer shows. Each entry pairs a name, title, hint flags and description with a
 * function that builds its JSON input schema from the shared builders. The schema functions sit in
 * an anonymous namespace, and the kTools table is the only place in this file that refers to them.
 * NavigationMarksSelectionTools hands that table out as a span, so callers read the entries in the
 * order they are listed here.
 */
#include "catalog/tools/navigation_marks_selection_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Thirteen tool names, all listed by the enum, and tool is the one required property, so a call
// that names no tool or an unknown name does not fit the schema.
Json SetEditorToolSchema() {
    return ObjectSchema(
        Properties({
            {"tool", StringEnumSchema({"selection", "select_forward", "select_backward", "ripple", "roll",
                                       "time_stretch", "split", "slip", "slide", "pen", "hand", "zoom", "type"},
                                      "Timeline tool to make active. The names match the Toolbar and "
                                      "transport_state.")},
        }),
        {"tool"});
}

// The snap targets are not unique items: a target named twice is not refused.
Json ConfigureTimelineSchema() {
    // No required list is passed, so every property is optional, which fits the entry's promise
    // that omitted settings stay unchanged. The maxItems of 5 equals the number of target classes,
    // although, as noted above, those five may repeat a name.
    return ObjectSchema(Properties({
        {"snapping", BooleanSchema("Turn timeline snapping on or off.")},
        {"snap_targets",
         ArraySchema(StringEnumSchema({"clip_edges", "playhead", "markers", "work_area", "sequence_start"}),
                     {.minItems = 0,
                      .maxItems = 5,
                      .text = "Replace the enabled snap target classes. An empty array keeps snapping enabled but "
                              "gives it no ordinary targets. Visible analyzed beats remain a contextual target."})},
        {"waveform", StringEnumSchema({"classic", "band"},
                                      "Classic draws amplitude. Band separates low, mid, and "
                                      "high frequency energy.")},
        {"waveform_follows_volume",
         BooleanSchema("Draw waveforms with clip volume and fades applied. False shows source amplitude. This "
                       "preference and waveform style are saved on this machine; they do not change project audio.")},
        {"transcript_timing_lines", BooleanSchema("Show editable caption boundary lines on transcript clips.")},
    }));
}

// Shared by set_active_sequence and set_source_sequence, which both take nothing but the sequence
// to act on.
Json SequenceTargetSchema() {
    return ObjectSchema(Properties({{"sequence_id", SequenceIdProperty()}}), {"sequence_id"});
}

// Both instant properties share one description and neither is required, so only sequence_id must
// be given. The entry's description settles a call that gives both: ticks win.
Json SetPlayheadSchema() {
    constexpr const char* kActAt = "The timeline instant to act at.";
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"at_seconds", SecondsProperty(kActAt)},
                            {"at_ticks", TicksProperty(kActAt)},
                        }),
                        {"sequence_id"});
}

// The Source viewer's marks are in the source's own time and may name the media they guard; the sequence
// marks are on the timeline and need the sequence.
Json MarksSchema(bool source) {
    // In the Source case the ticks and seconds properties for at get different texts. at_ticks
    // gets the longer text that says what the source time is measured from, and at_seconds the
    // short one. In the sequence case atSeconds is simply a copy of at.
    const std::string at = source ? "The instant to mark, in the source's own time, measured from the start of the "
                                    "media or of the sequence in the Source viewer."
                                  : "The timeline instant to mark.";
    const std::string atSeconds = source ? "The instant to mark, in the source's own time." : at;
    const std::string in = source ? "Where the marked range starts, in the source's own time."
                                  : "Where the marked range starts on the timeline.";
    const std::string out = source ? "Where the marked range ends, in the source's own time. The range is half open."
                                   : "Where the marked range ends on the timeline. The range is half open.";
    // The same eight properties serve both viewers. Only the texts chosen above and the required
    // list below differ.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"operation", StringEnumSchema({"set_in", "set_out", "set_range", "clear_in", "clear_out", "clear_both"},
                                       "Set one mark, replace the complete range atomically, or clear one or both "
                                       "marks.")},
        {"at_ticks", TicksProperty(at)},
        {"at_seconds", SecondsProperty(atSeconds)},
        {"in_ticks", TicksProperty(in)},
        {"in_seconds", SecondsProperty(in)},
        {"out_ticks", TicksProperty(out)},
        {"out_seconds", SecondsProperty(out)},
    });
    // Sequence marks need both the sequence and the operation.
    if (!source) return ObjectSchema(std::move(properties), {"sequence_id", "operation"});
    // Source marks add media_id and drop sequence_id from the required list, leaving only
    // operation. This is what lets set_source_marks mark whatever is open when neither id is
    // passed, and use either id as a guard when one is.
    properties.Set("media_id", MediaIdProperty());
    return ObjectSchema(std::move(properties), {"operation"});
}

// Only sequence_id is required. operation defaults to set according to its own text, so a call
// with just a range sets it. Because the range is half open, in 2 s and out 5 s covers three
// seconds and leaves the 5 s instant out, and in equal to out would be empty, which the set
// operation's text does not allow.
Json SetWorkAreaSchema() {
    constexpr const char* kStarts = "Where the range starts.";
    constexpr const char* kEnds = "Where the range ends. The range is half open, so this instant is not included.";
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"operation", StringEnumSchema({"set", "clear"},
                                                           "Set a nonempty work range, or clear it. Defaults to set.")},
                            {"in_ticks", TicksProperty(kStarts)},
                            {"in_seconds", SecondsProperty(kStarts)},
                            {"out_ticks", TicksProperty(kEnds)},
                            {"out_seconds", SecondsProperty(kEnds)},
                        }),
                        {"sequence_id"});
}

// Unlike the editing tools' clip list, an empty one is meaningful here: it clears the selection.
Json SelectClipsSchema() {
    // Each id must be at least 1, so an id of 0 does not fit, and up to 4096 ids fit in one call.
    // Both sequence_id and clip_ids are required, so clearing the selection still means passing
    // clip_ids as an empty array, with mode replace according to the entry's description. mode,
    // include_linked and reveal may be omitted.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ArraySchema(IntegerSchema({.minimum = 1}),
                                     {.minItems = 0,
                                      .maxItems = 4096,
                                      .text = "The clips to select, from sequence_state. An empty array clears the "
                                              "selection."})},
            {"mode", StringEnumSchema({"replace", "add", "remove"},
                                      "replace makes these clips the whole selection. add and remove change it, "
                                      "matching Shift-click and Ctrl-click in the timeline.")},
            {"include_linked", BooleanSchema("Bring linked and grouped partners along, which is what clicking a clip "
                                             "does. Defaults to true.")},
            {"reveal", BooleanSchema("Scroll the timeline to the first named clip that stays in the selection, which "
                                     "is what Show in Timeline does. Defaults to true when the resulting selection is "
                                     "not empty.")},
        }),
        {"sequence_id", "clip_ids"});
}

// Shared by reveal_media and set_source_media, which both take a single required media id.
Json MediaTargetSchema() {
    return ObjectSchema(Properties({{"media_id", MediaIdProperty()}}), {"media_id"});
}

// Each entry stores a schema-building function rather than a built Json value. The two marks
// entries use captureless lambdas to fix MarksSchema's flag, because such a lambda converts to a
// plain function even in a constant expression. Every entry here carries kChangesState together
// with kIdempotent: repeating a call with the same arguments leaves the same tool, playhead,
// marks, range, selection or Source view as the first call did.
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

// kTools has static storage, so the span over its eleven entries stays valid for as long as the
// program runs.
std::span<const ToolEntry> NavigationMarksSelectionTools() {
    return kTools;
}

}  // namespace wn::catalog
