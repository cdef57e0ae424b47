/*
 * Declares the catalog entries for sequences and tracks in the same shape as the other tool
 * groups: a constexpr ToolEntry table whose entries name a schema builder, hints and a
 * description. Small property helpers give every frame size, channel count and frame rate the same
 * bounds, so the schemas that create a sequence and the ones that edit it agree. A builder passes
 * a required list to ObjectSchema only where its tool cannot act without certain fields.
 * AddTrackSchema serves two entries through lambdas that fix its argument. SequenceTrackTools
 * exposes the table as a span.
 */
#include "catalog/tools/sequence_track_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The frame size and mix width both sequence tools take, each with its own text.
Json FrameSizeProperty(const char* text) {
    // Bounds every frame dimension to 16 through 16384 pixels. Defaults such as 1920 by 1080
    // appear only in the text each caller passes, not in the schema.
    return IntegerSchema({.minimum = 16, .maximum = 16384, .text = text});
}
// Allows 1 to 8 mix channels, which covers the 1, 2 and 6 layouts the create_sequence text names.
Json ChannelCountProperty(const char* text) {
    return IntegerSchema({.minimum = 1, .maximum = 8, .text = text});
}
// A plain range, not a list of rates: which rates a sequence may run at is the editor's to say.
Json FrameRateProperty(const char* text) {
    // Unlike BroadcastFrameRateProperty in the import tools, this attaches no enum. Any number
    // from 1.0 to 240.0 passes the schema, so a value such as 24.5 is left for the editor to
    // refuse, as the create_sequence text says it is.
    return NumberSchema({.minimum = 1.0, .maximum = 240.0, .text = text});
}

// sequence_id and clip_ids are required and name is not; the naming rule for an omitted name
// exists only in the text.
Json CreateNestedSequenceSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"name", StringSchema("What the new sequence is called in the Project panel. Omitted takes the next "
                                  "free \"Nest NN\".")},
        }),
        {"sequence_id", "clip_ids"});
}

// Only sequence_id is required. remove_nested_clips defaults to false, which makes deleting a
// nested sequence a refusal that lists its hosts; true turns it into one undo step that removes
// those clips too.
Json DeleteSequenceSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"remove_nested_clips",
             BooleanSchema("Answer the question the refusal asks. False, the default, refuses when another sequence "
                           "nests this one and names the hosts and how many clips each would lose. True deletes it "
                           "and takes those clips out with it, as one undo step.")},
        }),
        {"sequence_id"});
}

// There is no required list, so by the schema even sequence_id may be left out. clip_ids, when
// given, holds 1 to 4096 integers of at least 1; omitting it means every nested clip in the
// sequence.
Json SyncNestedClipsSchema() {
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_ids", ArraySchema(IntegerSchema({.minimum = 1}),
                                 {.minItems = 1,
                                  .maxItems = 4096,
                                  .text = "The nested-sequence clips to bring up to date, from sequence_state. "
                                          "Without it, every nested clip in the sequence is synchronized."})},
    }));
}

// Every field is optional, and omitted values fall back, per their texts, to fixed defaults or to
// the active sequence's format. The sample-rate cap here is 192000 while SetSequenceSettingsSchema
// allows 384000, and bin_id starts at 1 where the import schemas start at 0.
Json CreateSequenceSchema() {
    return ObjectSchema(Properties({
        {"name", StringSchema("Name for the new sequence. A name already in use is refused. Without one, the next "
                              "free \"Sequence NN\".")},
        {"width", FrameSizeProperty("Frame width in pixels. Defaults to 1920.")},
        {"height", FrameSizeProperty("Frame height in pixels. Defaults to 1080.")},
        {"frame_rate", FrameRateProperty("Frames per second. One of the broadcast rates: 23.976, 24, 25, 29.97, 30, "
                                         "50, 59.94, or 60. A value between two of them is refused rather than "
                                         "rounded, because a sequence at the wrong rate is not visibly wrong until "
                                         "export.")},
        {"sample_rate",
         IntegerSchema({.minimum = 8000, .maximum = 192000, .text = "Audio sample rate in hertz. Defaults to 48000."})},
        {"channel_count", ChannelCountProperty("Channels in the sequence mix. Use 1 for mono, 2 for stereo, or 6 for "
                                               "5.1. Defaults to the active sequence's layout.")},
        {"bin_id", IntegerSchema({.minimum = 1,
                                  .text = "Folder the sequence is filed in, from project_state. The project root "
                                          "without one, which is what File > New Sequence means; the Project panel's "
                                          "own New Sequence means the folder the gesture named."})},
        {"media_id", IntegerSchema({.minimum = 1,
                                    .text = "Picture media from list_media. When set, the sequence matches that clip, "
                                            "the clip is placed at zero, and the sequence opens. Width, height, frame "
                                            "rate, and sample rate are taken from the clip unless also named. This is "
                                            "the Project panel New Sequence on a video clip."})},
    }));
}

// One track needs its kind; a video and audio pair does not.
Json AddTrackSchema(bool oneTrack) {
    // sequence_id is a property and is required in both variants.
    Json properties = Properties({{"sequence_id", SequenceIdProperty()}});
    // The required names are collected in a vector because how many there are depends on oneTrack.
    std::vector<std::string> required = {"sequence_id"};
    // add_track passes true, so the schema gains the kind enum and requires it, giving required
    // {sequence_id, kind}. add_track_pair passes false and gets only {sequence_id}, since a pair
    // is always one video and one audio track.
    if (oneTrack) {
        // There are three kinds and no title kind, because titles are placed on video rows.
        properties.Set("kind", StringEnumSchema({"video", "audio", "transcript"},
                                                "The row domain. Video rows are the picture rows, and titles live on "
                                                "them; audio is a sound row; transcript is an editorial document "
                                                "row."));
        required.push_back("kind");
    }
    // Both the properties and the required list are moved into ObjectSchema.
    return ObjectSchema(std::move(properties), std::move(required));
}

// Shared by remove_track and set_active_track, which both name one track in one sequence and take
// nothing else.
Json TrackTargetSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"track_id", TrackIdProperty()},
                        }),
                        {"sequence_id", "track_id"});
}

// sequence_id, track_id, flag and state are all required, so a call states the exact value rather
// than toggling. all_of_kind is optional and, by its text, applies to sync_locked only.
Json SetTrackFlagSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty()},
            {"flag", StringEnumSchema({"enabled", "locked", "sync_locked", "muted", "soloed", "targeted"},
                                      "The track state to change. targeted controls whether timeline edits are "
                                      "aimed at this row.")},
            {"state", BooleanSchema("The state the flag should have.")},
            {"all_of_kind",
             BooleanSchema("For sync_locked only, change every picture row or every audio row as one undoable edit.")},
        }),
        {"sequence_id", "track_id", "flag", "state"});
}

// Only sequence_id is required. The schema does not forbid sending frame_rate together with the
// numerator and denominator, nor require either pair to come complete; those rules live only in
// the text, so a call that breaks them still fits the schema. The divisors accept any integer from
// 0 to 16, including values such as 3 that the text does not list.
Json SetSequenceSettingsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"name", StringSchema("New name for the sequence.")},
            {"width", FrameSizeProperty("Frame width in pixels.")},
            {"height", FrameSizeProperty("Frame height in pixels.")},
            {"frame_rate",
             FrameRateProperty("Convenient frames-per-second spelling for one of the broadcast rates: 23.976, 24, 25, "
                               "29.97, 30, 50, 59.94, or 60. For any other exact rate, provide frame_rate_numerator "
                               "and frame_rate_denominator instead.")},
            {"frame_rate_numerator",
             IntegerSchema({.minimum = 1,
                            .maximum = 1000000000,
                            .text = "Exact frame-rate numerator. Provide it together with frame_rate_denominator and "
                                    "omit frame_rate."})},
            {"frame_rate_denominator",
             IntegerSchema({.minimum = 1,
                            .maximum = 1000000000,
                            .text = "Exact frame-rate denominator. Provide it together with frame_rate_numerator and "
                                    "omit frame_rate."})},
            {"pixel_aspect_numerator",
             IntegerSchema({.minimum = 1,
                            .maximum = 1000000,
                            .text = "Pixel aspect numerator. Provide it together with pixel_aspect_denominator."})},
            {"pixel_aspect_denominator",
             IntegerSchema({.minimum = 1,
                            .maximum = 1000000,
                            .text = "Pixel aspect denominator. Provide it together with pixel_aspect_numerator."})},
            {"sample_rate", IntegerSchema({.minimum = 8000, .maximum = 384000, .text = "Audio sample rate in hertz."})},
            {"channel_count", ChannelCountProperty("How many audio channels the sequence mixes to. 2 is stereo.")},
            {"blend_space", StringEnumSchema({"linear", "gamma"},
                                             "Where blend-mode math runs. Linear is physically correct; gamma "
                                             "matches older display-referred projects.")},
            {"preview_divisor",
             IntegerSchema({.minimum = 0,
                            .maximum = 16,
                            .text = "How much smaller than the frame this sequence plays, scrubs, and renders "
                                    "timeline previews at: 1 full, 2 half, 4, 8, or 16. Zero, the default, follows "
                                    "the application preference. Nothing about the exported picture depends on "
                                    "it."})},
            {"paused_divisor",
             IntegerSchema({.minimum = 0,
                            .maximum = 16,
                            .text = "The same, for the picture shown once the playhead has settled. Zero follows "
                                    "the application preference."})},
        }),
        {"sequence_id"});
}

// All three fields are required, and show picks the strip when true and thumbnails when false.
Json SetTrackSceneColorsSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"track_id", TrackIdProperty()},
                            {"show", BooleanSchema("True paints the scene-color strip. False paints thumbnails.")},
                        }),
                        {"sequence_id", "track_id", "show"});
}

// A number, not an integer: row heights are in DIPs before the display scale.
Json SetTrackHeightSchema() {
    // height is a NumberSchema from 0.0 to 2000.0, so fractional DIPs pass. By its text, 0 resets
    // to the theme default rather than collapsing the row.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty()},
            {"height", NumberSchema({.minimum = 0.0,
                                     .maximum = 2000.0,
                                     .text = "Row height in DIPs, before the display scale. Zero restores the theme "
                                             "default for the track's kind."})},
        }),
        {"sequence_id", "track_id", "height"});
}

// Past the end is clamped by the editor, so the position has no upper bound here.
Json ReorderTrackSchema() {
    // new_index has a floor of 0 and no ceiling. For example, 99 in a sequence with three video
    // tracks passes the schema and, by its text, moves a video track to the last video position.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty()},
            {"new_index",
             IntegerSchema({.minimum = 0,
                            .text = "The position among the tracks of this track's own kind, counting from zero in "
                                    "the order sequence_state lists them. Past the end is clamped to the last "
                                    "position."})},
        }),
        {"sequence_id", "track_id", "new_index"});
}

// Only the two sequence ids are required. track_id and both time fields may be omitted; the
// nest_sequence description says the targeted track and the playhead are then used.
Json NestSequenceSchema() {
    // One text is shared by the ticks and the seconds properties, so both spellings of the same
    // instant describe themselves identically.
    constexpr const char* kActAt = "The timeline instant to act at.";
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"nested_sequence_id",
             IntegerSchema({.minimum = 1,
                            .text = "The sequence to place as one clip, from project_state. It cannot be the "
                                    "sequence it is placed into."})},
            {"track_id", TrackIdProperty()},
            {"at_ticks", TicksProperty(kActAt)},
            {"at_seconds", SecondsProperty(kActAt)},
            {"mode", StringEnumSchema({"overwrite", "insert"},
                                      "overwrite lays the nest over what is already there. "
                                      "insert opens a gap for it first.")},
        }),
        {"sequence_id", "nested_sequence_id"});
}

// Two entries use captureless lambdas as their schema so one builder can fill the same slot with a
// fixed argument; the rest name builders directly. Only delete_sequence and remove_track carry
// kDestructive here, and no entry carries kReadOnly, because every tool in this group edits the
// project or its view state.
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

// Returns a view over the namespace-scope static table, valid for the whole program and in
// declaration order.
std::span<const ToolEntry> SequenceTrackTools() {
    return kTools;
}

}  // namespace wn::catalog
