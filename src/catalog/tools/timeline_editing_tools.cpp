#include "catalog/tools/timeline_editing_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json AddEditSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"track_id", Interim::Integer},
            {"all_tracks", Interim::Boolean},
            {"clip_ids", Interim::IntegerList},
            {"follow_links", Interim::Boolean},
        },
        {"sequence_id"});
}

// cut adds ripple; both require only sequence_id.
Json ClipboardRangeSchema(bool cut) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer}, {"clip_ids", Interim::IntegerList}, {"include_linked", Interim::Boolean},
        {"in_ticks", Interim::Integer},    {"in_seconds", Interim::Number},    {"out_ticks", Interim::Integer},
        {"out_seconds", Interim::Number},  {"use_marks", Interim::Boolean},    {"track_ids", Interim::IntegerList},
    };
    if (cut) properties.push_back({"ripple", Interim::Boolean});
    return InterimSchema(std::move(properties), {"sequence_id"});
}

Json PasteClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id"});
}

Json PasteMediaSchema() {
    return InterimSchema({
        {"destination", Interim::String},
        {"action", Interim::String},
        {"mode", Interim::String},
    });
}

Json MoveClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"delta_ticks", Interim::Integer},
            {"target_track_id", Interim::Integer},
            {"new_track", Interim::Boolean},
            {"mode", Interim::String},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids"});
}

Json NudgeClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"frames", Interim::Integer},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "frames"});
}

Json DuplicateClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"delta_ticks", Interim::Integer},
            {"target_track_id", Interim::Integer},
            {"mode", Interim::String},
            {"overwrite", Interim::Boolean},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids"});
}

Json TrimClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"edge", Interim::String},
            {"position_seconds", Interim::Number},
            {"position_ticks", Interim::Integer},
            {"ripple", Interim::Boolean},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "edge"});
}

Json RollEditSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"cut_seconds", Interim::Number},
            {"cut_ticks", Interim::Integer},
            {"new_cut_seconds", Interim::Number},
            {"new_cut_ticks", Interim::Integer},
            {"track_id", Interim::Integer},
        },
        {"sequence_id"});
}

// A slip moves the source under the clips, a slide moves the clips themselves.
Json SlipOrSlideClipsSchema(bool slip) {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {slip ? "source_delta_ticks" : "delta_ticks", Interim::Integer},
            {slip ? "source_delta_seconds" : "delta_seconds", Interim::Number},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids"});
}

Json RateStretchClipSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"edge", Interim::String},
            {"position_seconds", Interim::Number},
            {"position_ticks", Interim::Integer},
            {"follow_links", Interim::Boolean},
        },
        {"sequence_id", "clip_id", "edge"});
}

// The boolean flag (linked or grouped) is required after sequence_id and clip_ids.
Json LinkOrGroupClipsSchema(std::string flagName, std::string flagDescription) {
    Json schema = InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
        },
        {"sequence_id", "clip_ids", flagName});
    Json properties = schema.Get("properties");
    properties.Set(flagName, BooleanSchema(std::move(flagDescription)));
    schema.Set("properties", std::move(properties));
    return schema;
}

Json SetClipEnabledSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"enabled", Interim::Boolean},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "enabled"});
}

Json RemoveClipsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"mode", Interim::String},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids"});
}

Json PlaceMediaSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"media_id", Interim::Integer},
            {"nested_sequence_id", Interim::Integer},
            {"mode", Interim::String},
            {"in_ticks", Interim::Integer},
            {"in_seconds", Interim::Number},
            {"out_ticks", Interim::Integer},
            {"out_seconds", Interim::Number},
            {"stream_index", Interim::Integer},
            {"stream_kind", Interim::String},
            {"place_all_streams", Interim::Boolean},
        },
        {"sequence_id"});
}

Json RemoveRangeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"mode", Interim::String},
            {"in_ticks", Interim::Integer},
            {"in_seconds", Interim::Number},
            {"out_ticks", Interim::Integer},
            {"out_seconds", Interim::Number},
            {"track_ids", Interim::IntegerList},
        },
        {"sequence_id"});
}

Json DeleteGapSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"at_ticks", Interim::Integer},
            {"at_seconds", Interim::Number},
        },
        {"sequence_id", "track_id"});
}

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

std::span<const ToolEntry> TimelineEditingTools() {
    return kTools;
}

}  // namespace wn::catalog
