/*
 * Builds the JSON input schemas for the beat analysis, marker, music visualization, silence
 * clean-up and transcript-cut tools, and lists those tools with their names, titles, hints and
 * descriptions in one constant table. Each entry's schema field holds a builder function rather
 * than a built object, so a schema is put together from the shared property helpers only when that
 * function is called. Some builders compose others: ClipEditSchema merges CleanUpOptions into the
 * clip-selection properties, and two beat tools reuse BeatEditSchema. DialogueBeatMarkerTools
 * hands the table out as a span.
 */
#include "catalog/tools/dialogue_beat_marker_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Markers may be pulled earlier by at most a day, the longest timeline span any seconds-only time admits; the
// shifted instants then stay far inside the 64-bit tick range.
constexpr double kEarliestMarkerOffsetSeconds = -86400.0;

// Used by analyze_beats and analyze_audio_features, which read a file by path instead of a project
// media id; the schema only asks for a string, so it checks neither that the path is absolute nor
// that the file exists.
Json AudioPathProperty() {
    return StringSchema(
        "Absolute path to an audio or video file. Use list_media to find the path of a file already "
        "in the project.");
}

// The bounds 0 to 5 admit exactly six values, one per palette color; add_markers and
// set_marker_details both use this, so the two tools accept the same range.
Json MarkerColorProperty() {
    return IntegerSchema({.minimum = 0,
                          .maximum = 5,
                          .text = "Which of the six marker colors to use, by index into the palette the timeline "
                                  "draws."});
}

// Each caller passes its own description because deletion and move/group word the indices
// differently; every item must be at least 0 and a call names 1 to 8192 lines, so an empty list
// fails the schema instead of meaning no lines.
Json LineIndicesProperty(std::string text) {
    return ArraySchema(IntegerSchema({.minimum = 0}), {.minItems = 1, .maxItems = 8192, .text = std::move(text)});
}

// Used by both move_transcript_lines and group_transcript_lines, which pick lines the same way and
// both require line_indices.
constexpr const char* kPickedLinesText =
    "Which lines, by their index in transcript_cut_lines. Indices move after every structural edit, so re-read the "
    "lines before each call.";

// Only path is required; the other fields fall back to the defaults their texts give. Each tempo
// bound is limited to 20..400 on its own, so the schema does not itself make minimum_bpm stay
// below maximum_bpm. markers_per_beat runs from 0.0625, one instant every sixteen beats, up to 16
// per beat; 4 gives sixteenths.
Json AnalyzeBeatsSchema() {
    return ObjectSchema(
        Properties({
            {"path", AudioPathProperty()},
            {"stream_index", StreamIndexProperty()},
            {"minimum_bpm",
             NumberSchema({.minimum = 20.0,
                           .maximum = 400.0,
                           .text = "The slowest tempo to consider. Narrowing the range around a tempo you already "
                                   "know stops the detector locking onto a half or double of it. Defaults to 60."})},
            {"maximum_bpm",
             NumberSchema(
                 {.minimum = 20.0, .maximum = 400.0, .text = "The fastest tempo to consider. Defaults to 200."})},
            {"sensitivity",
             NumberSchema({.minimum = 0.0,
                           .maximum = 1.0,
                           .text = "How readily a transient counts as a beat, from 0 for only the strongest to 1 for "
                                   "nearly every onset. Defaults to 0.5."})},
            {"markers_per_beat",
             NumberSchema({.minimum = 0.0625,
                           .maximum = 16.0,
                           .text = "How many instants to return per detected beat. 1 is the beat, 2 is eighths, "
                                   "0.25 is one every fourth beat. Defaults to 1."})},
        }),
        {"path"});
}

// channels is capped at 2, so only the mix or a left/right pair can be asked for; leaving it out
// lets the file's own layout choose, as the text describes.
Json AnalyzeAudioFeaturesSchema() {
    return ObjectSchema(
        Properties({
            {"path", AudioPathProperty()},
            {"stream_index", StreamIndexProperty()},
            {"channels",
             IntegerSchema({.minimum = 1,
                            .maximum = 2,
                            .text = "1 analyzes the mix as one channel, 2 keeps left and right apart. Without it, "
                                    "mono files analyze as one channel and everything else as two."})},
        }),
        {"path"});
}

// All five properties are required, so a stored beat grid always arrives with its stream, tempo
// and confidence together. ticks may be empty (minItems 0) and holds at most 65536 values; the
// strictly increasing order the text asks for is not expressed by the schema.
Json SetMediaBeatsSchema() {
    return ObjectSchema(
        Properties({
            {"media_id", MediaIdProperty()},
            {"stream_index", StreamIndexProperty()},
            {"bpm", NumberSchema({.minimum = 0.0,
                                  .maximum = 400.0,
                                  .text = "The tempo to store on the media item, in beats per minute. Use what "
                                          "analyze_beats measured rather than a guess."})},
            {"confidence",
             NumberSchema({.minimum = 0.0,
                           .maximum = 1.0,
                           .text = "How sure the analysis was, 0 to 1, as analyze_beats reported it. Stored so a "
                                   "later reader can tell a measured grid from a hand-entered one."})},
            {"ticks", ArraySchema(IntegerSchema({.minimum = 0}),
                                  {.minItems = 0,
                                   .maxItems = 65536,
                                   .text = "Strictly increasing source ticks returned by analyze_beats. zorv accepts "
                                           "these from --ticks-file so a long analysis does not have to fit on the "
                                           "command line."})},
        }),
        {"media_id", "stream_index", "bpm", "confidence", "ticks"});
}

// show is required and has no default, while include_linked may be left out; clips the call cannot
// draw on are reported back instead of failing the whole call, as the include_linked text says.
Json SetClipShowBeatsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"show",
             BooleanSchema("Whether the source's beats draw under the clip's waveform and edits snap to them.")},
            {"include_linked",
             BooleanSchema("Apply to linked and grouped partners too. Defaults to true. The picture half of a linked "
                           "pair has no waveform, so it is reported in skipped_clip_ids rather than refusing the "
                           "call.")},
        }),
        {"sequence_id", "clip_ids", "show"});
}

// Only sequence_id is in the required list, and neither seconds nor ticks is, so choosing instants
// is up to the caller; each array holds 1 to 5000 values when present. offset_seconds is added to
// every instant in the call, so marks at 1 s and 2 s with offset 0.25 land at 1.25 s and 2.25 s.
Json AddMarkersSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", IntegerSchema({.minimum = 1,
                                           .text = "Which sequence to mark, from project_state or sequence_state. "
                                                   "Without it, the active sequence is used."})},
            {"seconds", ArraySchema(NumberSchema({.minimum = 0.0}),
                                    {.minItems = 1,
                                     .maxItems = 5000,
                                     .text = "The instants to mark, in seconds. Prefer `ticks` when the values came "
                                             "from an analysis, because seconds round."})},
            {"ticks", ArraySchema(IntegerSchema({.minimum = 0}),
                                  {.minItems = 1,
                                   .maxItems = 5000,
                                   .text = "The instants to mark, in ticks at 254016000000 per second. This is what "
                                           "analyze_beats returns and what round trips exactly."})},
            {"offset_seconds",
             NumberSchema({.minimum = kEarliestMarkerOffsetSeconds,
                           .text = "Shifts every instant in this call by the same amount, in seconds. Negative pulls "
                                   "the markers earlier, which is what a beat grid wants when the transient reads "
                                   "late."})},
            {"name", StringSchema("Name given to every marker in this call.")},
            {"color", MarkerColorProperty()},
            {"duration_seconds",
             NumberSchema({.minimum = 0.0,
                           .text = "How long every marker in this call lasts. A marker with a duration is a region: "
                                   "the timeline draws its span and edits snap to both of its edges. Zero, the "
                                   "default, is a point marker."})},
        }),
        {"sequence_id"});
}

// sequence_id and marker_id are the only required fields; any other field left out keeps what the
// marker holds. duration_seconds and duration_ticks describe the same span, and the
// give-one-not-both rule lives only in the duration_ticks text, not in the schema.
Json SetMarkerDetailsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"marker_id",
             IntegerSchema({.minimum = 1, .text = "The marker to change, from sequence_state with include_markers."})},
            {"name", StringSchema("What the marker is called. Omitted leaves the name it has.")},
            {"comment", StringSchema("The longer note behind the name. Omitted leaves the comment it has.")},
            {"color", MarkerColorProperty()},
            {"duration_seconds",
             NumberSchema({.minimum = 0.0,
                           .text = "How long the marker lasts, turning it into a region. Zero makes it a point "
                                   "marker again. Omitted leaves the duration it has."})},
            {"duration_ticks",
             IntegerSchema({.minimum = 0,
                            .text = "The same span in ticks, for a duration read back from sequence_state that has "
                                    "to round trip exactly. Give one of the two, not both."})},
        }),
        {"sequence_id", "marker_id"});
}

// Any number of ids, none included: the one array without item-count bounds.
Json MarkerIdsProperty() {
    // Assembled member by member, so the array carries only type, description and items; with no
    // minItems an empty array satisfies the schema, and the choice between these ids and kind is
    // stated only in the description.
    Json schema = Json::MakeObject();
    schema.Set("type", "array");
    schema.Set("description",
               "The markers to remove, by the ids sequence_state reports. Give these or kind, not both.");
    schema.Set("items", IntegerSchema({.minimum = 1}));
    return schema;
}

// Only sequence_id is required, so which markers go is chosen by marker_ids or kind; kind accepts
// exactly editorial, beat or all.
Json RemoveMarkersSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"marker_ids", MarkerIdsProperty()},
            {"kind", StringEnumSchema({"editorial", "beat", "all"},
                                      "Remove every marker of one kind instead of naming them. Beat clears a beat "
                                      "pass and leaves the notes an editor made for themselves.")},
        }),
        {"sequence_id"});
}

// Only sequence_id is required; without clip_ids the selection is used, and placement falls to
// video_track_id or new_video_track as their texts describe. preset and style are closed enums, so
// a name outside those lists fails the schema; style falls back to bars when left out.
Json AddVisualizationSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty("Audio clips to draw. The current selection when it is left out. A clip that "
                                         "already has a visualization is skipped.")},
            {"video_track_id",
             IntegerSchema({.minimum = 1,
                            .text = "The video track the picture is placed on, from sequence_state. Without it, the "
                                    "active video track is used."})},
            {"new_video_track",
             BooleanSchema("True puts every picture on one new video track, which is the default when no track is "
                           "named. False without a video_track_id takes the lowest video track that is free over the "
                           "whole span, or a new one.")},
            {"preset", StringEnumSchema({"prism", "blue_hour", "ember", "tidal", "electric_orchid", "silverline",
                                         "copper_current", "polar_light", "ultraviolet"},
                                        "Color and response preset. Parameters remain editable after creation.")},
            {"style", StringEnumSchema({"bars",
                                        "curve",
                                        "scroll",
                                        "ring",
                                        "orb",
                                        "terrain",
                                        "dots",
                                        "burst",
                                        "drift",
                                        "warp",
                                        "liquid",
                                        "aurora",
                                        "caustics",
                                        "nebula",
                                        "smoke",
                                        "ripples",
                                        "grid_horizon",
                                        "starfield",
                                        "tunnel",
                                        "light_bars",
                                        "rotozoom",
                                        "twister",
                                        "truchet",
                                        "halftone_wave",
                                        "metaballs",
                                        "escape",
                                        "kaleidoscope",
                                        "voronoi",
                                        "flow",
                                        "volume",
                                        "corridor",
                                        "refract",
                                        "edge",
                                        "paper_cut",
                                        "woodcut",
                                        "watercolor",
                                        "stained_glass",
                                        "woven",
                                        "circuit",
                                        "dunes",
                                        "op_art",
                                        "pixel_skyline",
                                        "lacquer",
                                        "vortex",
                                        "interference",
                                        "plasma",
                                        "prism_waves",
                                        "silk",
                                        "electric_filaments",
                                        "wavefold",
                                        "spiral_echo",
                                        "spectral_matrix",
                                        "chrome",
                                        "pastel_terraces",
                                        "cloud_cushions",
                                        "candy_melt",
                                        "comic_swell",
                                        "midnight_facets",
                                        "nocturne_rings",
                                        "velvet_hearts",
                                        "porcelain_hearts",
                                        "midnight_hearts",
                                        "rosewater",
                                        "scarlet_paper",
                                        "love_letters",
                                        "ink_hearts",
                                        "blush_stickers",
                                        "chromatic_orchard",
                                        "watching_garden",
                                        "melted_checkers",
                                        "lunar_ink"},
                                       "How the sound is drawn. visual_catalog lists what each one shows. Bars when "
                                       "it is left out.")},
        }),
        {"sequence_id"});
}

// One protected interval; it carries no description of its own.
Json KeepRangeSchema() {
    // Both ends are required, with in_ticks floored at 0 and out_ticks at 1, so the smallest
    // accepted interval is 0 to 1; that out_ticks exceeds in_ticks is stated in the text but not
    // enforced by these bounds, so 5 to 3 still passes the schema.
    return ObjectSchema(
        Properties({
            {"in_ticks", IntegerSchema({.minimum = 0, .text = "Start of the interval to keep, in sequence ticks."})},
            {"out_ticks", IntegerSchema({.minimum = 1,
                                         .text = "End of the interval to keep, in sequence ticks; greater than "
                                                 "in_ticks."})},
        }),
        {"in_ticks", "out_ticks"});
}

// What the ums-and-silence pass adds to the clip-editing properties, in its order.
Json CleanUpOptions() {
    // None of these options is required, so a bare call plans with the defaults the texts give,
    // such as a 32 dB gate below the clip's loud level and a 350 ms minimum pause. By the lead
    // texts, a detected 1000 ms pause keeps 100 ms before the removed part and 120 ms after it.
    return Properties({
        {"remove_silence", BooleanSchema("Remove detected pauses. Defaults to true.")},
        {"remove_fillers", BooleanSchema("Remove enabled filler words. Defaults to false.")},
        {"keep_ranges",
         ArraySchema(KeepRangeSchema(),
                     {.minItems = 0,
                      .maxItems = 4096,
                      .text = "Protect timeline intervals from removal. Any overlap keeps the entire candidate."})},
        {"preview", BooleanSchema("Audition the proposed cuts without editing. False stops audition. Cannot combine "
                                  "true with apply.")},
        {"expected_revision",
         IntegerSchema({.minimum = 0,
                        .text = "Refuse if the document changed since the reviewed plan. Use document_revision from "
                                "the plan."})},
        {"remove_repeats", BooleanSchema("Collapse adjacent repeated words. Defaults to false.")},
        {"threshold_db", NumberSchema({.minimum = 1.0,
                                       .maximum = 96.0,
                                       .text = "Silence gate in dB below the clip's own loud level. Defaults to 32."})},
        {"min_silence_ms",
         IntegerSchema(
             {.minimum = 1, .maximum = 60000, .text = "Minimum pause length in milliseconds. Defaults to 350."})},
        {"lead_in_ms", IntegerSchema({.minimum = 0,
                                      .maximum = 10000,
                                      .text = "Audio kept before removed silence, in milliseconds. Defaults to 100."})},
        {"lead_out_ms", IntegerSchema({.minimum = 0,
                                       .maximum = 10000,
                                       .text = "Audio kept after removed silence, in milliseconds. Defaults to 120."})},
        {"soften_frames",
         IntegerSchema({.minimum = 0,
                        .maximum = 120,
                        .text = "Centered cross-dissolve length in sequence frames. Zero leaves hard cuts."})},
        {"apply", BooleanSchema("Apply the returned plan as one undo step. Defaults to false.")},
        {"silence_detection", StringEnumSchema({"speech", "level"},
                                               "How to find silence. speech listens for voice. level uses the clip's "
                                               "measured envelope. Defaults to level.")},
    });
}

// The clip-editing tools that act on a selection; cleanUp adds the options of the ums-and-silence pass.
Json ClipEditSchema(bool cleanUp) {
    // Starts from the two properties every selection-based edit shares; an omitted clip_ids means
    // the current timeline selection.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_ids", ClipIdsProperty("Clips to edit. Without this property, the current timeline selection is used.")},
    });
    // Copies each clean-up option into the same properties object; none of their names is
    // sequence_id or clip_ids, so the two selection properties are never replaced.
    if (cleanUp) {
        const Json options = CleanUpOptions();
        for (const auto& [name, schema] : options.AsObject()) properties.Set(name, schema);
    }
    // cleanUp never changes the required list, so every clean-up option stays optional.
    return ObjectSchema(std::move(properties), {"sequence_id"});
}

// remove_ums_and_silence gets the selection properties plus every clean-up option.
Json RemoveUmsAndSilenceSchema() {
    return ClipEditSchema(true);
}

// Only media_id is required; bin_id and name fall back to the project root and the media name as
// their texts state.
Json CreateTranscriptCutSequenceSchema() {
    return ObjectSchema(
        Properties({
            {"media_id", MediaIdProperty()},
            {"bin_id", IntegerSchema({.minimum = 1,
                                      .text = "Folder the sequence lands in. The project root when it is left out."})},
            {"name", StringSchema("Sequence name. The media name when it is left out.")},
        }),
        {"media_id"});
}

// include_groups is the only switch; leaving it out reports the lines alone.
Json TranscriptCutLinesSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"include_groups", BooleanSchema("True adds the group rows and their nesting depth, which is what the "
                                             "panel draws. False, the default, reports only the lines.")},
        }),
        {"sequence_id"});
}

// Only sequence_id is required, so the schema accepts line_indices, select, both or neither; which
// applies is set out in the texts, not enforced here. apply defaults to false, which makes the
// call a dry run.
Json DeleteTranscriptLinesSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"line_indices", LineIndicesProperty("Indices into the list transcript_cut_lines returns. Leave out and "
                                                 "pass select instead to name a kind.")},
            {"select", StringEnumSchema({"quiet_gaps", "gaps", "unrecognized"},
                                        "Every line of one kind, instead of naming indices. quiet_gaps is the pauses "
                                        "the envelope agrees are silent, which is the usual bulk cleanup.")},
            {"apply", BooleanSchema("False, the default, changes nothing and reports what would go. True performs the "
                                    "cut as one undoable edit.")},
        }),
        {"sequence_id"});
}

// line_indices is required here, unlike deletion, since a move has no select shortcut;
// before_index left out means the end of the sequence.
Json MoveTranscriptLinesSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"line_indices", LineIndicesProperty(kPickedLinesText)},
            {"before_index",
             IntegerSchema({.minimum = 0,
                            .text = "The line the material lands in front of. The end of the sequence when it is left "
                                    "out."})},
            {"apply", BooleanSchema("False, the default, reports what would move.")},
        }),
        {"sequence_id", "line_indices"});
}

// Both sequence_id and line_indices are required, while name may be left out.
Json GroupTranscriptLinesSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"line_indices", LineIndicesProperty(kPickedLinesText)},
                            {"name", StringSchema("What the group is called.")},
                        }),
                        {"sequence_id", "line_indices"});
}

// group_id has a minimum of 1, so 0 fails the schema.
Json UngroupTranscriptGroupSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"group_id", IntegerSchema({.minimum = 1, .text = "The group to break apart, from transcript_cut_lines."})},
        }),
        {"sequence_id", "group_id"});
}

// cut_on_beats and distribute_to_beats share this: the selection properties alone, without the
// clean-up options.
Json BeatEditSchema() {
    return ClipEditSchema(false);
}

// Each entry pairs a builder function with its name, title, hints and description; hints combine
// flags with bitwise or. The three read-only entries (analyze_beats, analyze_audio_features,
// transcript_cut_lines) also carry kIdempotent, and the three that remove material
// (remove_markers, remove_ums_and_silence, delete_transcript_lines) carry kDestructive.
constexpr ToolEntry kTools[] = {
    {.name = "analyze_beats",
     .title = "Analyze Beats",
     .hints = kReadOnly | kIdempotent,
     .schema = AnalyzeBeatsSchema,
     .description =
         "Detect the tempo and beat positions of an audio stream. Reads the file directly and changes nothing. "
         "Pair it with set_media_beats to keep the analysis on a project source, then set_clip_show_beats to "
         "draw the guides under the music clip and snap edits to them."},
    {.name = "analyze_audio_features",
     .title = "Analyze Audio Features",
     .hints = kReadOnly | kIdempotent,
     .schema = AnalyzeAudioFeaturesSchema,
     .description =
         "Analyze an audio stream into the feature track a Music Visualization draws from: per-band levels, "
         "loudness, onsets, and a beat grid at a fixed grid over the whole file. Reads the file directly and "
         "changes no project. The result is cached beside the waveform peaks, so running this before adding a "
         "visualization is how an agent makes the picture appear immediately instead of after an analysis. "
         "Reports what was measured rather than the rows themselves, which are megabytes."},
    {.name = "set_media_beats",
     .title = "Set Media Beats",
     .hints = kChangesState,
     .schema = SetMediaBeatsSchema,
     .description =
         "Store one analyze_beats result on a project media item. This is worker-discovered source metadata, so "
         "it refreshes overlays without creating an undo step or marking the project as edited. list_media with "
         "include_beats reads the exact ticks back."},
    {.name = "set_clip_show_beats",
     .title = "Show or Hide Beats",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipShowBeatsSchema,
     .description =
         "Draw the source's beats under an audio clip's waveform and snap edits to them. This is how a beat grid "
         "is put on a sequence: it writes no markers, so there is nothing for the user to clean up and nothing "
         "that can be dragged out of alignment with the music. Store the analysis with set_media_beats first; "
         "guide_count reports how many beats the sequence now offers and unanalyzed_clip_ids names clips whose "
         "source has no analysis yet. sequence_state reads show_beats back on each audio clip."},
    {.name = "add_markers",
     .title = "Add Markers",
     .hints = kChangesState,
     .schema = AddMarkersSchema,
     .description =
         "Add markers to a sequence at the given times as one undoable edit. Markers are the notes a person "
         "leaves: named, colored, moved, and deleted by hand. Beats are not markers and this does not place "
         "them; use set_media_beats and set_clip_show_beats, which draw the beat grid without writing anything "
         "into the sequence."},
    {.name = "set_marker_details",
     .title = "Set Marker Details",
     .hints = kChangesState | kIdempotent,
     .schema = SetMarkerDetailsSchema,
     .description =
         "Edit one marker's name, comment, color, and duration. A duration makes the marker a region that spans "
         "the timeline instead of naming one frame, and zero makes it a point marker again. A field left out "
         "keeps what the marker already holds, so this can retitle a region without touching its span. "
         "sequence_state reads all four back."},
    {.name = "remove_markers",
     .title = "Remove Markers",
     .hints = kChangesState | kDestructive,
     .schema = RemoveMarkersSchema,
     .description =
         "Take markers off a sequence, either the ones named by id or every marker of one kind. Naming an id the "
         "sequence does not have removes nothing, so a call is all or none."},
    {.name = "add_visualization",
     .title = "Add Music Visualization",
     .hints = kChangesState,
     .schema = AddVisualizationSchema,
     .description =
         "Draw an audio clip's sound as a picture: one Visualization clip per audio clip named, on a video "
         "track, linked to the sound so the two cut, trim, slip, retime, and reverse together. Each carries a "
         "Music Visualization effect, so set_effect_parameter tunes it afterwards and every value keyframes. The "
         "picture is drawn from an analysis of the whole stream, so run analyze_audio_features first to have it "
         "appear immediately instead of after a decode."},
    {.name = "remove_ums_and_silence",
     .title = "Remove Ums and Silence",
     .hints = kChangesState | kDestructive,
     .schema = RemoveUmsAndSilenceSchema,
     .description =
         "Plan filler-word, repeated-word, and long-pause removal for the selected clips. The default call "
         "changes nothing and returns every resolved range. Pass apply=true to close the gaps as one undoable "
         "edit. A nested sequence clip is measured from the nested sequence's mix and cut here, in the sequence "
         "that holds it; the nested sequence is not changed. Analysis runs in the background, so call again "
         "while status is no_analysis or analyzing."},
    {.name = "create_transcript_cut_sequence",
     .title = "Create Transcript-Cut Sequence",
     .hints = kChangesState,
     .schema = CreateTranscriptCutSequenceSchema,
     .description =
         "Open one recording to be edited by reading it: a sequence holding the picture, the sound, and an empty "
         "transcript, all bonded, with recognition started. The media must have both a video and an audio "
         "stream. The reply names sequence_id."},
    {.name = "transcript_cut_lines",
     .title = "Read Transcript Lines",
     .hints = kReadOnly | kIdempotent,
     .schema = TranscriptCutLinesSchema,
     .description =
         "The rows the Transcript Cut panel draws: the spoken lines, the pauses between them, and the stretches "
         "nothing was recognized in, each with its index, kind, sequence time, and text. Indices are what the "
         "edit tools take. Read this again after any edit, because the list is derived and every index moves."},
    {.name = "delete_transcript_lines",
     .title = "Delete Transcript Lines",
     .hints = kChangesState | kDestructive,
     .schema = DeleteTranscriptLinesSchema,
     .description =
         "Cut the named lines out of the recording and close the gaps, as one undoable edit. The default call "
         "changes nothing and reports what would go; pass apply=true to perform it. select=quiet_gaps removes "
         "every measured pause without naming indices."},
    {.name = "move_transcript_lines",
     .title = "Move Transcript Lines",
     .hints = kChangesState,
     .schema = MoveTranscriptLinesSchema,
     .description =
         "Lift the named lines and put them back in front of another line, contiguously and in their original "
         "order. Nothing is overwritten: the destination opens a gap. The default call reports what would move."},
    {.name = "group_transcript_lines",
     .title = "Group Transcript Lines",
     .hints = kChangesState,
     .schema = GroupTranscriptLinesSchema,
     .description =
         "Name a run of lines so it can be collapsed, moved, and deleted as one. Groups nest by containment, so "
         "grouping inside an existing group needs no different call. The reply names group_id."},
    {.name = "ungroup_transcript_group",
     .title = "Ungroup Transcript Lines",
     .hints = kChangesState,
     .schema = UngroupTranscriptGroupSchema,
     .description =
         "Remove a group and keep its lines exactly where they are. A group nested inside it survives and moves "
         "up one level."},
    {.name = "cut_on_beats",
     .title = "Cut on Beats",
     .hints = kChangesState,
     .schema = BeatEditSchema,
     .description =
         "Split selected clips at the visible beat guides as one undoable edit. Linked and grouped clips are cut "
         "together, and locked bonds are reported rather than partly edited."},
    {.name = "distribute_to_beats",
     .title = "Distribute to Beats",
     .hints = kChangesState,
     .schema = BeatEditSchema,
     .description =
         "Move selected clips onto successive visible beat guides without overwriting other material. Linked and "
         "grouped clips move together as one undoable edit."},
};

}  // namespace

// Returns a span over the namespace-scope constant table, which lives for the whole program, so
// the span stays valid after the call and keeps the table's order.
std::span<const ToolEntry> DialogueBeatMarkerTools() {
    return kTools;
}

}  // namespace wn::catalog
