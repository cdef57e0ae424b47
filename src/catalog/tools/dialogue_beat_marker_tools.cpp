#include "catalog/tools/dialogue_beat_marker_tools.h"

#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json AnalyzeBeatsSchema() {
    return InterimSchema(
        {
            {"path", Interim::String},
            {"stream_index", Interim::Integer},
            {"minimum_bpm", Interim::Number},
            {"maximum_bpm", Interim::Number},
            {"sensitivity", Interim::Number},
            {"markers_per_beat", Interim::Number},
        },
        {"path"});
}

Json AnalyzeAudioFeaturesSchema() {
    return InterimSchema(
        {
            {"path", Interim::String},
            {"stream_index", Interim::Integer},
            {"channels", Interim::Integer},
        },
        {"path"});
}

Json SetMediaBeatsSchema() {
    return InterimSchema(
        {
            {"media_id", Interim::Integer},
            {"stream_index", Interim::Integer},
            {"bpm", Interim::Number},
            {"confidence", Interim::Number},
            {"ticks", Interim::IntegerList},
        },
        {"media_id", "stream_index", "bpm", "confidence", "ticks"});
}

Json SetClipShowBeatsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"show", Interim::Boolean},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "show"});
}

Json AddMarkersSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"seconds", Interim::NumberList},
            {"ticks", Interim::IntegerList},
            {"offset_seconds", Interim::Number},
            {"name", Interim::String},
            {"color", Interim::Integer},
            {"duration_seconds", Interim::Number},
        },
        {"sequence_id"});
}

Json SetMarkerDetailsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"marker_id", Interim::Integer},
            {"name", Interim::String},
            {"comment", Interim::String},
            {"color", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"duration_ticks", Interim::Integer},
        },
        {"sequence_id", "marker_id"});
}

Json RemoveMarkersSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"marker_ids", Interim::IntegerList},
            {"kind", Interim::String},
        },
        {"sequence_id"});
}

Json AddVisualizationSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"video_track_id", Interim::Integer},
            {"new_video_track", Interim::Boolean},
            {"preset", Interim::String},
            {"style", Interim::String},
        },
        {"sequence_id"});
}

// The clip-editing tools that act on a selection; cleanUp adds the options of the ums-and-silence pass.
Json ClipEditSchema(bool cleanUp) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer},
        {"clip_ids", Interim::IntegerList},
    };
    if (cleanUp) {
        properties.insert(properties.end(), {
                                                {"remove_silence", Interim::Boolean},
                                                {"remove_fillers", Interim::Boolean},
                                                {"keep_ranges", Interim::ObjectList},
                                                {"preview", Interim::Boolean},
                                                {"expected_revision", Interim::Integer},
                                                {"remove_repeats", Interim::Boolean},
                                                {"threshold_db", Interim::Number},
                                                {"min_silence_ms", Interim::Integer},
                                                {"lead_in_ms", Interim::Integer},
                                                {"lead_out_ms", Interim::Integer},
                                                {"soften_frames", Interim::Integer},
                                                {"apply", Interim::Boolean},
                                                {"silence_detection", Interim::String},
                                            });
    }
    return InterimSchema(std::move(properties), {"sequence_id"});
}

Json RemoveUmsAndSilenceSchema() {
    return ClipEditSchema(true);
}

Json CreateTranscriptCutSequenceSchema() {
    return InterimSchema(
        {
            {"media_id", Interim::Integer},
            {"bin_id", Interim::Integer},
            {"name", Interim::String},
        },
        {"media_id"});
}

Json TranscriptCutLinesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"include_groups", Interim::Boolean},
        },
        {"sequence_id"});
}

Json DeleteTranscriptLinesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"line_indices", Interim::IntegerList},
            {"select", Interim::String},
            {"apply", Interim::Boolean},
        },
        {"sequence_id"});
}

Json MoveTranscriptLinesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"line_indices", Interim::IntegerList},
            {"before_index", Interim::Integer},
            {"apply", Interim::Boolean},
        },
        {"sequence_id", "line_indices"});
}

Json GroupTranscriptLinesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"line_indices", Interim::IntegerList},
            {"name", Interim::String},
        },
        {"sequence_id", "line_indices"});
}

Json UngroupTranscriptGroupSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"group_id", Interim::Integer},
        },
        {"sequence_id", "group_id"});
}

Json BeatEditSchema() {
    return ClipEditSchema(false);
}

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

std::span<const ToolEntry> DialogueBeatMarkerTools() {
    return kTools;
}

}  // namespace wn::catalog
