#include "catalog/tools/sequence_track_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json CreateNestedSequenceSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"name", Interim::String},
        },
        {"sequence_id", "clip_ids"});
}

Json DeleteSequenceSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"remove_nested_clips", Interim::Boolean},
        },
        {"sequence_id"});
}

Json SyncNestedClipsSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"clip_ids", Interim::IntegerList},
    });
}

Json CreateSequenceSchema() {
    return InterimSchema({
        {"name", Interim::String},
        {"width", Interim::Integer},
        {"height", Interim::Integer},
        {"frame_rate", Interim::Number},
        {"sample_rate", Interim::Integer},
        {"channel_count", Interim::Integer},
        {"bin_id", Interim::Integer},
        {"media_id", Interim::Integer},
    });
}

// One track needs its kind; a video and audio pair does not.
Json AddTrackSchema(bool oneTrack) {
    if (!oneTrack) return InterimSchema({{"sequence_id", Interim::Integer}}, {"sequence_id"});
    return InterimSchema({{"sequence_id", Interim::Integer}, {"kind", Interim::String}}, {"sequence_id", "kind"});
}

Json TrackTargetSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
        },
        {"sequence_id", "track_id"});
}

Json SetTrackFlagSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"flag", Interim::String},
            {"state", Interim::Boolean},
            {"all_of_kind", Interim::Boolean},
        },
        {"sequence_id", "track_id", "flag", "state"});
}

Json SetSequenceSettingsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"name", Interim::String},
            {"width", Interim::Integer},
            {"height", Interim::Integer},
            {"frame_rate", Interim::Number},
            {"frame_rate_numerator", Interim::Integer},
            {"frame_rate_denominator", Interim::Integer},
            {"pixel_aspect_numerator", Interim::Integer},
            {"pixel_aspect_denominator", Interim::Integer},
            {"sample_rate", Interim::Integer},
            {"channel_count", Interim::Integer},
            {"blend_space", Interim::String},
            {"preview_divisor", Interim::Integer},
            {"paused_divisor", Interim::Integer},
        },
        {"sequence_id"});
}

Json SetTrackSceneColorsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"show", Interim::Boolean},
        },
        {"sequence_id", "track_id", "show"});
}

Json SetTrackHeightSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"height", Interim::Number},
        },
        {"sequence_id", "track_id", "height"});
}

Json ReorderTrackSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"new_index", Interim::Integer},
        },
        {"sequence_id", "track_id", "new_index"});
}

Json NestSequenceSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"nested_sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"at_ticks", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"mode", Interim::String},
        },
        {"sequence_id", "nested_sequence_id"});
}

constexpr ToolEntry kTools[] = {
    {.name = "create_nested_sequence",
     .title = "Nest Clips",
     .hints = kChangesState,
     .schema = CreateNestedSequenceSchema,
     .description =
         "Lift clips into a sequence of their own and leave one nested clip in their place. The child keeps the "
         "parent's format, holds the clips at the same relative times on tracks of the same kind, and carries "
         "the transitions that sit wholly inside the lifted range. What is left behind covers exactly the span "
         "the selection covered, so nothing after it moves. One undo step, and the reply carries "
         "nested_sequence_id so the child can be addressed."},
    {.name = "delete_sequence",
     .title = "Delete Sequence",
     .hints = kChangesState | kDestructive,
     .schema = DeleteSequenceSchema,
     .description =
         "Remove a sequence from the project. A sequence is used in places its own timeline cannot show, so this "
         "refuses by default when another sequence nests it, naming every host and how many clips each would "
         "lose; pass remove_nested_clips to answer that question and take them out with it. Two things it "
         "refuses outright and no answer can change: a project keeps at least one sequence, and a locked track "
         "holding a nest of it has to be unlocked first. One undo step either way, and it refuses in the same "
         "words the Project panel does."},
    {.name = "sync_nested_clips",
     .title = "Sync Nested Clips",
     .hints = kChangesState | kIdempotent,
     .schema = SyncNestedClipsSchema,
     .description =
         "Put clips back in step with the nested sequence they hold, after editing that sequence changed its "
         "length. Editing a child never re-times its hosts, because that would move cuts, transitions, and "
         "neighbors in a timeline nobody is looking at; the hosts are marked out of date instead and this is the "
         "named step that reconciles them. A full-length nest takes the child's new length, a trimmed one gives "
         "back only the overrun, locked rows and their linked picture or sound partners are skipped together, "
         "and growth into occupied ground refuses rather than moving a neighbor. Without clip_ids this takes "
         "every out-of-date nest in the sequence. Reports which clips are still out of date, so a caller can see "
         "what the locks and the collisions left behind."},
    {.name = "create_sequence",
     .title = "Create Sequence",
     .hints = kChangesState,
     .schema = CreateSequenceSchema,
     .description =
         "Add a sequence to the open project and make it the active one, which is the same thing File > New "
         "Sequence does. Give the format explicitly when the project is being built for a known delivery spec; "
         "the values default to the active sequence's so that a second sequence matches the first without "
         "restating it. Pass media_id to match a Project clip, place it, and open the sequence, which is the "
         "Project panel New Sequence on a video clip. The new sequence becomes active because the tools that "
         "fill one, place_media above all, only work on the active sequence."},
    {.name = "add_track",
     .title = "Add Track",
     .hints = kChangesState,
     .schema = [] { return AddTrackSchema(true); },
     .description =
         "Add one video, audio, or transcript track to a sequence through the same undoable command as the "
         "timeline menu. There is no title kind: titles live on video tracks, and add_title picks a row. The "
         "reply returns the new stable track id and its complete flag state."},
    {.name = "add_track_pair",
     .title = "Add A/V Track Pair",
     .hints = kChangesState,
     .schema = [] { return AddTrackSchema(false); },
     .description =
         "Add one video track and one audio track as one undo step. The reply returns both stable track ids and "
         "flag states."},
    {.name = "remove_track",
     .title = "Remove Track",
     .hints = kChangesState | kDestructive,
     .schema = TrackTargetSchema,
     .description =
         "Delete one unlocked track and everything on it as one undoable edit. The last video or audio track is "
         "refused; a row that held titles is a video row. A locked track makes the whole call fail before "
         "anything changes."},
    {.name = "set_track_flag",
     .title = "Set Track Flag",
     .hints = kChangesState | kIdempotent,
     .schema = SetTrackFlagSchema,
     .description =
         "Set Enabled, Locked, Sync Locked, Muted, Soloed, or Targeted on one track. Targeted is the edit-target "
         "state. Locking also untargets the row; a locked row must be unlocked before it can be targeted again. "
         "For Sync Locked, all_of_kind changes every picture row or every audio row atomically. Targeting is "
         "operational state and does not add an undo step; the other flags are labeled undoable edits."},
    {.name = "set_active_track",
     .title = "Set Active Track",
     .hints = kChangesState | kIdempotent,
     .schema = TrackTargetSchema,
     .description =
         "Choose the one unlocked paste destination for this track's video, audio, or title kind. This is "
         "independent from the multi-row Targeted edit mask. It is operational state, so it does not dirty the "
         "project or intercept the next undo."},
    {.name = "set_sequence_settings",
     .title = "Set Sequence Settings",
     .hints = kChangesState | kIdempotent,
     .schema = SetSequenceSettingsSchema,
     .description =
         "Change a sequence's name or output format, which is what the Sequence Settings dialog does. Every "
         "field is optional and keeps its current value when omitted, so retiming a sequence to a delivery frame "
         "rate does not mean restating its size. A frame rate change re-snaps clip positions and durations to "
         "the new picture grid, just like the dialog; source trims and media references stay unchanged. A size "
         "change preserves relative clip positions and title layout, including animation and locked rows. Title "
         "type scales with frame height; media source anchors stay in source pixels."},
    {.name = "set_track_scene_colors",
     .title = "Set Track Scene Colors",
     .hints = kChangesState | kIdempotent,
     .schema = SetTrackSceneColorsSchema,
     .description =
         "Switch a video track between thumbnails and the scene-color strip. Colors are the run-length analysis "
         "collected when optimized media is built. Other track kinds are refused."},
    {.name = "set_track_height",
     .title = "Set Track Height",
     .hints = kChangesState | kIdempotent,
     .schema = SetTrackHeightSchema,
     .description =
         "Set one track's row height, which is what dragging the bottom edge of its header does. Zero restores "
         "the theme default for the kind. This changes no clip and does not invalidate rendered previews, and "
         "sequence_state reads the height back."},
    {.name = "reorder_track",
     .title = "Reorder Track",
     .hints = kChangesState | kIdempotent,
     .schema = ReorderTrackSchema,
     .description =
         "Move one track to another position among the tracks of its own kind, as one undoable edit. Video rows "
         "composite in this order, so moving one changes the picture; a locked row refuses the move the way it "
         "refuses being deleted. Kinds do not mix. sequence_state lists the tracks in their new order."},
    {.name = "nest_sequence",
     .title = "Nest a Sequence on a Track",
     .hints = kChangesState,
     .schema = NestSequenceSchema,
     .description =
         "Place an existing sequence on one track at one time as a nested clip, which is what dragging it from "
         "the Project panel onto the timeline does. Its sound lands on the linked audio row beside it when it "
         "has any. Omit track_id to use the targeted track, and at_ticks to use the playhead. A nest that would "
         "put a sequence inside itself, or inside one it already contains, is refused with the reason. "
         "place_media is the same edit at the playhead on the targeted tracks; this one names the row and the "
         "time."},
};

}  // namespace

std::span<const ToolEntry> SequenceTrackTools() {
    return kTools;
}

}  // namespace wn::catalog
