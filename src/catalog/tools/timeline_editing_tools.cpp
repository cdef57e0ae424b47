/*
 * Defines the timeline editing group of the tool catalog as a fixed table of twenty entries. Each
 * entry pairs a tool name, title, hint flags and description with a function that builds that
 * tool's JSON input schema when called. The schema builders combine shared property helpers
 * through Properties and ObjectSchema, and pass the required names as ObjectSchema's second
 * argument where there are any. Two parameterized builders each serve a pair of tools (copy and
 * cut, slip and slide), and a third serves link and group, through small lambdas in the table.
 * TimelineEditingTools exposes the table as a span over static storage, so callers read the
 * entries without copying or owning them.
 */
#include "catalog/tools/timeline_editing_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Texts that several tools of this group give the same property.
constexpr const char* kActAt = "The timeline instant to act at.";
// Shared by position_seconds and position_ticks in trim_clips and rate_stretch_clip, so both
// spellings of the target describe it the same way; kActAt does the same for add_edit, paste_clips
// and delete_gap.
constexpr const char* kEditMovesTo = "The timeline instant the edit moves to.";

// Builds the add_edit schema with only sequence_id required. The three ways of choosing what to
// cut (track_id, all_tracks, clip_ids) are all optional. That clip_ids must not be combined with
// the other two is stated only in the property text; the schema itself has no rule that rejects
// the combination.
Json AddEditSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"at_seconds", SecondsProperty(kActAt)},
            {"at_ticks", TicksProperty(kActAt)},
            {"track_id", TrackIdProperty()},
            {"all_tracks", BooleanSchema("Cut every unlocked track at the edit time.")},
            {"clip_ids",
             ClipIdsProperty("Cut only these clips at the edit time. Do not combine with track_id or all_tracks.")},
            {"follow_links", BooleanSchema("Cut linked audio and video together. Defaults to true.")},
        }),
        {"sequence_id"});
}

// cut adds ripple; both require only sequence_id.
Json ClipboardRangeSchema(bool cut) {
    // Built as a named value rather than passed straight into ObjectSchema, so the cut variant can
    // add a key before the object schema is formed. clip_ids and the in/out range are alternatives
    // described in text, and neither is marked as required.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_ids", ClipIdsProperty("The clips to act on, from sequence_state or from the result of the tool that "
                                     "created them. Give these or a range, not both.")},
        {"include_linked", BooleanSchema("Include linked and grouped partners of clip_ids. Defaults to true.")},
        {"in_ticks",
         TicksProperty("Where a range starts. Clips that straddle an edge give up only the part inside it.")},
        {"in_seconds", SecondsProperty("Where a range starts.")},
        {"out_ticks", TicksProperty("Where a range ends. The range is half open, so this instant is not included.")},
        {"out_seconds", SecondsProperty("Where a range ends.")},
        {"use_marks",
         BooleanSchema("Take the range from the sequence In and Out marks, as the editor's Cut and Copy keys do.")},
        {"track_ids", RangeTrackIdsProperty()},
    });
    // Only cut_clips gets ripple. copy_clips removes nothing, so its schema never offers the key.
    if (cut) {
        properties.Set("ripple", BooleanSchema("Close the gap the cut leaves by moving later material earlier, "
                                               "which is Ripple Cut. Defaults to false, which leaves the gap."));
    }
    // properties is moved in because it is not read again; both variants require sequence_id
    // alone.
    return ObjectSchema(std::move(properties), {"sequence_id"});
}

// paste_clips takes a target time in either spelling plus an edit mode. No clip ids are accepted,
// because the material comes from the clip clipboard that copy_clips and cut_clips fill.
Json PasteClipsSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"at_seconds", SecondsProperty(kActAt)},
                            {"at_ticks", TicksProperty(kActAt)},
                            {"mode", StringEnumSchema({"overwrite", "insert"},
                                                      "overwrite replaces occupied material. insert opens "
                                                      "a gap first. Defaults to overwrite.")},
                        }),
                        {"sequence_id"});
}

// The only builder here that passes no required list to ObjectSchema, and the only one without
// sequence_id, because paste_media acts on the system clipboard and the active sequence. Each of
// its three enums states a default (sequence, paste, overwrite), so an empty argument object still
// describes a complete request.
Json PasteMediaSchema() {
    return ObjectSchema(Properties({
        {"destination", StringEnumSchema({"project", "sequence"},
                                         "Import into the project or also place in the active sequence. Defaults "
                                         "to sequence.")},
        {"action", StringEnumSchema({"paste", "status", "cancel"},
                                    "Start, inspect, or cancel clipboard reading. Defaults to paste.")},
        {"mode", StringEnumSchema({"overwrite", "insert"}, "Sequence edit mode. Defaults to overwrite.")},
    }));
}

// sequence_id and clip_ids are required. delta_ticks is optional, so a call that gives only
// target_track_id or new_track changes tracks without moving in time: with delta_ticks absent and
// target_track_id 3, each clip keeps its start and moves to track 3. The minimum of 1 on
// target_track_id rejects zero and negative ids during validation.
Json MoveClipsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"delta_ticks", SignedTicksProperty("Signed timeline offset in ticks. Omitted means zero for a "
                                                "track-only move.")},
            {"target_track_id",
             IntegerSchema({.minimum = 1,
                            .text = "The track the clips move to, from sequence_state. The clips must sit on one "
                                    "track. Without it, each clip stays on the track it is on."})},
            {"new_track", BooleanSchema("Move the clips onto a new track of their kind, made in the same undo step. "
                                        "The clips must sit on one track, so pass include_linked false to move one "
                                        "half of a linked clip.")},
            {"mode", StringEnumSchema({"refuse", "overwrite", "insert"},
                                      "What to do when the destination is occupied. Defaults to refuse.")},
            {"include_linked", BooleanSchema("Move linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids"});
}

// frames is required and bounded to plus or minus one million. Unlike move_clips, the distance is
// counted in frames of the sequence rate rather than ticks, so nudging 2 frames in a 25 frames per
// second sequence moves the clips by 0.08 seconds.
Json NudgeClipsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"frames", IntegerSchema({.minimum = -1000000,
                                      .maximum = 1000000,
                                      .text = "How far to move, in whole frames of the sequence's own rate. "
                                              "Negative moves earlier."})},
            {"include_linked", BooleanSchema("Nudge linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids", "frames"});
}

// Offers both mode and the boolean overwrite. The texts say mode wins when both are given, and
// that overwrite true stands for mode overwrite. Without delta_ticks the copies follow the
// selected span: a clip covering 10 s to 14 s gets a copy starting at 14 s, on the same track
// unless target_track_id is given.
Json DuplicateClipsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"delta_ticks", SignedTicksProperty("Signed offset for the copies. Without one, they land immediately "
                                                "after the selected span.")},
            {"target_track_id",
             IntegerSchema({.minimum = 1,
                            .text = "The track the copies land on, from sequence_state. Without it, each copy stays "
                                    "on the track its original is on."})},
            {"mode", StringEnumSchema({"refuse", "overwrite", "insert"},
                                      "What to do when the destination is occupied. Defaults to refuse. A copy is "
                                      "never allowed to land on the clip it was made from, whichever mode is "
                                      "chosen.")},
            {"overwrite", BooleanSchema("Older spelling of mode: true means overwrite. Ignored when mode is given. "
                                        "Defaults to false.")},
            {"include_linked", BooleanSchema("Duplicate linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids"});
}

// edge is required alongside the ids, while the position is optional in both spellings. Because
// the position is absolute, repeating the same call asks for the same result, which matches the
// kIdempotent hint trim_clips carries in the table.
Json TrimClipsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"edge", StringEnumSchema({"head", "tail"}, "The clip edge moved to the position.")},
            {"position_seconds", SecondsProperty(kEditMovesTo)},
            {"position_ticks", TicksProperty(kEditMovesTo)},
            {"ripple", BooleanSchema("Move later clips by the trim amount. Defaults to false.")},
            {"include_linked", BooleanSchema("Trim linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids", "edge"});
}

// The cut is named by where it sits now, so these times carry no rule about which spelling wins.
Json RollEditSchema() {
    // Only sequence_id is required, so both the cut to roll and where it goes are optional in both
    // spellings. Seconds use NumberSchema and ticks use IntegerSchema directly, each with a
    // minimum of zero, instead of the shared SecondsProperty and TicksProperty helpers the other
    // builders use.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"cut_seconds",
             NumberSchema({.minimum = 0.0,
                           .text = "Which cut to roll, named by the instant it currently sits at, in seconds."})},
            {"cut_ticks", IntegerSchema({.minimum = 0,
                                         .text = "Which cut to roll, named by the instant it currently sits at, in "
                                                 "ticks at 254016000000 per second."})},
            {"new_cut_seconds", NumberSchema({.minimum = 0.0,
                                              .text = "Where the cut moves to, in seconds. Both clips keep their "
                                                      "timeline span; the frame the cut falls on changes."})},
            {"new_cut_ticks",
             IntegerSchema({.minimum = 0, .text = "Where the cut moves to, in ticks at 254016000000 per second."})},
            {"track_id", TrackIdProperty()},
        }),
        {"sequence_id"});
}

// A slip moves the source under the clips, a slide moves the clips themselves.
Json SlipOrSlideClipsSchema(bool slip) {
    // The property names depend on the variant: slip_clips reads source_delta_ticks and
    // source_delta_seconds, and slide_clips reads delta_ticks and delta_seconds. Both are
    // std::string because the seconds text below is built from the ticks name.
    const std::string ticks = slip ? "source_delta_ticks" : "delta_ticks";
    const std::string seconds = slip ? "source_delta_seconds" : "delta_seconds";
    // For slip, the seconds text comes out as "The same offset in seconds. Give this or
    // source_delta_ticks; ticks win when both are present." Neither offset is required, only
    // sequence_id and clip_ids, and the seconds offset is limited to plus or minus 100000.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {ticks, SignedTicksProperty(slip ? "Signed source-time offset. Positive shows later media."
                                             : "Signed timeline offset for the slide.")},
            {seconds, NumberSchema({.minimum = -100000.0,
                                    .maximum = 100000.0,
                                    .text = "The same offset in seconds. Give this or " + ticks +
                                            "; ticks win when both are present."})},
            {"include_linked", BooleanSchema("Edit linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids"});
}

// Takes a single clip_id rather than clip_ids, because one clip is stretched. edge is required so
// the request says which end moves while the other stays fixed.
Json RateStretchClipSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"edge", StringEnumSchema({"head", "tail"}, "The edge moved to change duration and rate.")},
            {"position_seconds", SecondsProperty(kEditMovesTo)},
            {"position_ticks", TicksProperty(kEditMovesTo)},
            {"follow_links", BooleanSchema("Stretch linked and grouped partners by the same distance, so picture and "
                                           "its production sound stay one length. Defaults to true, which is what "
                                           "dragging the edge does.")},
        }),
        {"sequence_id", "clip_id", "edge"});
}

// The boolean flag (linked or grouped) is required after sequence_id and clip_ids.
Json LinkOrGroupClipsSchema(std::string flagName, std::string flagDescription) {
    // flagName is copied into the property list rather than moved, because it is read again for
    // the required list. The two arguments of ObjectSchema have no fixed evaluation order, so
    // moving the name in either place could leave the other with an empty string. flagDescription
    // is read only once, so it can be moved.
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {flagName, BooleanSchema(std::move(flagDescription))},
                        }),
                        {"sequence_id", "clip_ids", flagName});
}

// enabled is required, so every call names the state it wants. Repeating a call therefore asks for
// the same outcome, which matches the kIdempotent hint set_clip_enabled carries.
Json SetClipEnabledSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"enabled", BooleanSchema("Whether the clips play and render.")},
            {"include_linked", BooleanSchema("Apply to linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids", "enabled"});
}

// mode is optional and its text gives no default; only sequence_id and clip_ids are required.
// include_linked is the one option here whose text states a default.
Json RemoveClipsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"mode", StringEnumSchema({"lift", "extract"},
                                      "lift leaves a gap where the clips were. extract closes the gap by rippling "
                                      "everything after them earlier, which moves clips the call did not name.")},
            {"include_linked", BooleanSchema("Take a clip's linked partner with it. Defaults to true, which is what "
                                             "deleting a clip in the timeline does.")},
        }),
        {"sequence_id", "clip_ids"});
}

// The source can be named by media_id or by nested_sequence_id, and the schema requires neither.
// That they must not be given together is stated only in the nested_sequence_id text.
Json PlaceMediaSchema() {
    // The source range is measured on the media, so each edge reads the same in both spellings.
    const std::string in =
        "Where to start taking from the source, measured from the start of the media rather than "
        "on the timeline. Without it, the Source viewer's In mark for this item, or its beginning, "
        "is used.";
    // Taken together with in, the range is [in, out): in_seconds 2 and out_seconds 5 take three
    // seconds of source, starting two seconds into the media.
    const std::string out =
        "Where to stop taking from the source, measured from the start of the media. The range "
        "is half open, so this instant is not included. Without it, the Source viewer's Out mark "
        "for this item, or its end, is used.";
    // mode lists four placements with no stated default. stream_kind is described as required
    // whenever stream_index is given, but that pairing appears only in the text, and only
    // sequence_id is in the required list.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"media_id", MediaIdProperty()},
            {"nested_sequence_id",
             IntegerSchema({.minimum = 1,
                            .text = "Place a sequence as one clip instead of a media item. Give this or media_id, "
                                    "not both."})},
            {"mode", StringEnumSchema(
                         {"overwrite", "insert", "append", "fit_to_fill"},
                         "overwrite lays the clip over whatever is already at the playhead. insert opens one equal "
                         "gap across every unlocked track first, so nothing further along is overwritten and sync is "
                         "kept. append ignores the playhead and lands after the last clip on the targeted tracks, "
                         "which is what assembling a cut in order wants. fit_to_fill changes the clip's speed so the "
                         "source range fills the sequence's marked In to Out range exactly, and needs those marks "
                         "set.")},
            {"in_ticks", TicksProperty(in)},
            {"in_seconds", SecondsProperty(in)},
            {"out_ticks", TicksProperty(out)},
            {"out_seconds", SecondsProperty(out)},
            {"stream_index", StreamIndexProperty()},
            {"stream_kind",
             StringEnumSchema({"video", "audio"}, "Which stream stream_index names. Required with stream_index.")},
            {"place_all_streams", BooleanSchema("Place one video clip and one audio clip per audio stream, linked as "
                                                "a group. Defaults to false.")},
        }),
        {"sequence_id"});
}

// Both ends of the range are optional. The remove_range description says an omitted range falls
// back to the In and Out marks and then to the work area. It uses the same RangeTrackIdsProperty
// as the clipboard schemas, so a track list reads the same way in both.
Json RemoveRangeSchema() {
    // Local to this builder because only out_ticks and out_seconds here use it; PlaceMediaSchema
    // and ClipboardRangeSchema write their own half-open texts.
    constexpr const char* kEnds = "Where the range ends. The range is half open, so this instant is not included.";
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"mode", StringEnumSchema({"lift", "extract"},
                                      "lift leaves the range empty. extract closes it by rippling everything after "
                                      "it earlier, which moves clips the call did not name.")},
            {"in_ticks", TicksProperty("Where the range starts.")},
            {"in_seconds", SecondsProperty("Where the range starts.")},
            {"out_ticks", TicksProperty(kEnds)},
            {"out_seconds", SecondsProperty(kEnds)},
            {"track_ids", RangeTrackIdsProperty()},
        }),
        {"sequence_id"});
}

// track_id is required because a gap is closed on one track only. The time is optional in both
// spellings and shares the kActAt text with add_edit and paste_clips.
Json DeleteGapSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"track_id", TrackIdProperty()},
                            {"at_ticks", TicksProperty(kActAt)},
                            {"at_seconds", SecondsProperty(kActAt)},
                        }),
                        {"sequence_id", "track_id"});
}

// The table is a namespace-scope constexpr array, so it has static storage and lives for the whole
// program, which lets TimelineEditingTools return a span over it. Builders that take arguments are
// wrapped in captureless lambdas, so every schema slot holds a call with no arguments, and a
// schema is built only when that call is made. Hints combine bit flags with |: copy_clips,
// trim_clips, rate_stretch_clip and set_clip_enabled add kIdempotent, while the relative edits
// (move, nudge, duplicate, slip, slide) carry kChangesState alone.
constexpr ToolEntry kTools[] = {
    {.name = "add_edit",
     .title = "Split at Playhead",
     .hints = kChangesState,
     .schema = AddEditSchema,
     .description =
         "Split the clip under an exact timeline time. The playhead is used when no time is given. A named track "
         "cuts only that track; all_tracks cuts every unlocked track; clip_ids cuts only those clips. Linked "
         "partners follow unless follow_links is false. Do not combine clip_ids with track_id or all_tracks. The "
         "complete split is one undo step."},
    {.name = "copy_clips",
     .title = "Copy Clips",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return ClipboardRangeSchema(false); },
     .description =
         "Copy clips, or a range of the timeline, into Zorvane's own clip clipboard. clip_ids copies those clips "
         "with their linked and grouped partners by default; in and out, or use_marks, copies the part of the "
         "timeline between them on the targeted tracks, trimming clips that straddle an edge, which is what Copy "
         "does in the editor with In and Out marked. This changes no document and creates no undo step; "
         "paste_clips and Paste in the application read the same clipboard."},
    {.name = "cut_clips",
     .title = "Cut Clips",
     .hints = kChangesState,
     .schema = [] { return ClipboardRangeSchema(true); },
     .description =
         "Copy clips, or a range of the timeline, into Zorvane's clip clipboard and remove them as one undoable "
         "edit. clip_ids takes those clips, with linked and grouped partners unless include_linked is false; in "
         "and out, or use_marks, takes the part of the timeline between them, splitting clips that straddle an "
         "edge. The gap stays, as with Cut, unless ripple is true, as with Ripple Cut. paste_clips with mode "
         "insert puts the material back without overwriting anything."},
    {.name = "paste_clips",
     .title = "Paste Clips",
     .hints = kChangesState,
     .schema = PasteClipsSchema,
     .description =
         "Paste Zorvane's clip clipboard at an exact time, or at the sequence playhead when no time is given. "
         "overwrite replaces occupied material; insert opens one synchronized gap. Each media kind starts at its "
         "active track and preserves the copied lane shape. One call is one undo step and returns every new clip "
         "id."},
    {.name = "paste_media",
     .title = "Paste Media",
     .hints = kChangesState,
     .schema = PasteMediaSchema,
     .description =
         "Paste system clipboard media using the editor import service. Embedded media is saved beside the "
         "project, or in Videos/Zorvane/Clipboard for an unsaved project. Zorvane's internal clipboard is never "
         "materialized. Reading and import are asynchronous; use status and project_state to inspect completion. "
         "Escape or cancel stops clipboard reading."},
    {.name = "move_clips",
     .title = "Move Clips",
     .hints = kChangesState,
     .schema = MoveClipsSchema,
     .description =
         "Move clips by a signed tick offset, optionally onto another track or a new one. refuse preserves "
         "occupied material, overwrite replaces it, and insert opens a synchronized gap. Linked and grouped "
         "partners move together by default. A Graphic's sound moves as one run: naming one of its keys moves "
         "them all. The whole move is one undo step."},
    {.name = "nudge_clips",
     .title = "Nudge Clips",
     .hints = kChangesState,
     .schema = NudgeClipsSchema,
     .description =
         "Move clips by an exact signed number of sequence frames without overwriting occupied material. Linked "
         "and grouped partners move together by default. One call is one undo step."},
    {.name = "duplicate_clips",
     .title = "Duplicate Clips",
     .hints = kChangesState,
     .schema = DuplicateClipsSchema,
     .description = "Duplicate clips as one undoable edit. Without delta_ticks, the copies land immediately after the "
                    "copied span. Linked partners receive a fresh link id, and the reply returns every new clip id."},
    {.name = "trim_clips",
     .title = "Trim Clips",
     .hints = kChangesState | kIdempotent,
     .schema = TrimClipsSchema,
     .description =
         "Move the head or tail of clips to an absolute timeline position. Linked and grouped partners trim "
         "together by default. ripple moves later synchronized material by the trim amount. The complete trim is "
         "one undo step."},
    {.name = "roll_edit",
     .title = "Roll Edit",
     .hints = kChangesState,
     .schema = RollEditSchema,
     .description =
         "Move a cut while the outgoing clip gives exactly what the incoming clip gains. A track id rolls one "
         "row; without it, every targeted row with that exact cut participates. The roll is one undo step."},
    {.name = "slip_clips",
     .title = "Slip Clips",
     .hints = kChangesState,
     .schema = [] { return SlipOrSlideClipsSchema(true); },
     .description =
         "Shift the source range shown by clips without moving them or changing duration. Positive ticks show "
         "later source media. Linked and grouped partners slip together by default in one undo step."},
    {.name = "slide_clips",
     .title = "Slide Clips",
     .hints = kChangesState,
     .schema = [] { return SlipOrSlideClipsSchema(false); },
     .description = "Move clips along their tracks while adjacent clips absorb the change, keeping the track duration "
                    "fixed. Linked and grouped partners slide together by default in one undo step."},
    {.name = "rate_stretch_clip",
     .title = "Time Stretch Clip",
     .hints = kChangesState | kIdempotent,
     .schema = RateStretchClipSchema,
     .description =
         "Move one clip edge to an absolute position and change playback speed so the same source range fills "
         "the new duration. The other edge stays fixed and the change is one undo step. Linked and grouped "
         "partners are stretched the same distance unless follow_links is false, which is what dragging the edge "
         "does."},
    {.name = "link_clips",
     .title = "Link or Unlink Clips",
     .hints = kChangesState,
     .schema = [] { return LinkOrGroupClipsSchema("linked", "true links the clips; false unlinks their groups."); },
     .description =
         "Link clips so picture and sound edit together, or unlink every member of the link containing the named "
         "clips. The relation change is one undo step and sequence_state reports link_group_id."},
    {.name = "group_clips",
     .title = "Group or Ungroup Clips",
     .hints = kChangesState,
     .schema = [] { return LinkOrGroupClipsSchema("grouped", "true groups the clips; false ungroups them."); },
     .description =
         "Put clips in one editing group, or remove the named clips from their groups. The relation change is "
         "one undo step and sequence_state reports group_id."},
    {.name = "set_clip_enabled",
     .title = "Enable or Disable Clips",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipEnabledSchema,
     .description =
         "Choose whether clips play and render. Linked and grouped partners follow by default. Clips already in "
         "the requested state do not create an empty undo step, and sequence_state reads enabled back."},
    {.name = "remove_clips",
     .title = "Remove Clips",
     .hints = kChangesState,
     .schema = RemoveClipsSchema,
     .description =
         "Remove clips from a sequence as one undoable edit. Linked video and audio go together unless "
         "include_linked is false, which is what deleting in the timeline does. lift leaves a gap and extract "
         "closes it; extract moves clips the call did not name, so it is the one to be deliberate about."},
    {.name = "place_media",
     .title = "Place Media on the Timeline",
     .hints = kChangesState,
     .schema = PlaceMediaSchema,
     .description =
         "Place an imported media item, or another sequence, on the sequence at the playhead, on the targeted "
         "tracks, as one undoable edit. Give media_id or nested_sequence_id, not both. This is the same "
         "placement the Source viewer's Overwrite and Insert do, so a clip an agent places and one a user drags "
         "are shaped identically: linked video and audio go down together and the playhead advances past what "
         "was placed. A sequence lands as a nested clip covering the named source range of it, with its sound "
         "linked beside it. Target a video or audio track first; a sequence with none targeted is refused rather "
         "than guessed at. A nest that would put a sequence inside itself, or inside one it already contains, is "
         "refused with the reason. fit_to_fill needs media, because a retimed nest cannot carry its own audio."},
    {.name = "remove_range",
     .title = "Remove a Timeline Range",
     .hints = kChangesState,
     .schema = RemoveRangeSchema,
     .description =
         "Lift or extract a time range across every targeted, unlocked track, or across track_ids, which is what "
         "the Lift and Extract keys and Delete with In and Out marked do. Clips that straddle an edge are split "
         "rather than removed whole. Omit the range to use the sequence In and Out marks, then the work area; "
         "the reply says which was used. Give clip ids instead of a range with remove_clips."},
    {.name = "delete_gap",
     .title = "Delete a Gap",
     .hints = kChangesState,
     .schema = DeleteGapSchema,
     .description =
         "Close the empty range at a time on one track, pulling everything after it earlier, which is what "
         "selecting a gap and pressing Delete does. Unlocked sync-locked rows that are also empty there move "
         "with it; a row that holds media in the range stays put. Open-ended space after the last clip is not a "
         "gap: there is nothing later to pull back."},
};

}  // namespace

// Returns a view over the twenty entries in table order. The span stays valid for the whole
// program and copies nothing, so callers neither own the entries nor can change them through it.
std::span<const ToolEntry> TimelineEditingTools() {
    return kTools;
}

}  // namespace wn::catalog
