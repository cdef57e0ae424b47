#include "catalog/tools/motion_layout_timing_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json ApplyKineticMoveSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"move", Interim::String},
            {"amount", Interim::Number},
            {"direction_degrees", Interim::Number},
            {"easing", Interim::String},
            {"coverage_percent", Interim::Number},
            {"sound_id", Interim::String},
        },
        {"sequence_id", "clip_ids", "move"});
}

Json ApplyApertureMoveSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"move", Interim::String},
        },
        {"sequence_id", "move"});
}

Json PlaceAsOverlaySchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"layout", Interim::String},
            {"size_percent", Interim::Number},
            {"margin_percent", Interim::Number},
        },
        {"sequence_id", "layout"});
}

Json LayoutInFrameSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"layout", Interim::String},
        },
        {"sequence_id", "layout"});
}

Json AutoBalanceSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
        },
        {"sequence_id"});
}

Json SetClipSpeedSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"percent", Interim::Number},
            {"reverse", Interim::Boolean},
            {"preserve_pitch", Interim::Boolean},
            {"ripple", Interim::Boolean},
            {"follow_links", Interim::Boolean},
        },
        {"sequence_id", "percent"});
}

Json SetAnimatedImagePlaybackSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"play_count", Interim::Integer},
            {"ping_pong", Interim::Boolean},
        },
        {"sequence_id", "play_count"});
}

Json SetClipFreezeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"hold", Interim::String},
            {"source_ticks", Interim::Integer},
            {"source_seconds", Interim::Number},
        },
        {"sequence_id", "hold"});
}

Json SetClipFadeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"edge", Interim::String},
            {"seconds", Interim::Number},
        },
        {"sequence_id", "edge", "seconds"});
}

Json AnalyzeStabilizationSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"clip_ids", Interim::IntegerList},
        {"media_id", Interim::Integer},
        {"action", Interim::String},
    });
}

constexpr ToolEntry kTools[] = {
    {.name = "apply_kinetic_move",
     .title = "Apply Kinetic Move",
     .hints = kChangesState,
     .schema = ApplyKineticMoveSchema,
     .description =
         "Animate clips with a camera move: a slow push in, a drift, a slide that settles. This is not a new "
         "effect type. Each move stamps a keyframed Transform onto every clip in one undo step, so what lands is "
         "an ordinary effect whose keys the curve editor, the Inspector, set_effect_parameter, and the keyframe "
         "tools all reach. Read the result back with sequence_state, which reports the Transform and its "
         "keyframes like any other effect."},
    {.name = "apply_aperture_move",
     .title = "Apply Aperture Move",
     .hints = kChangesState,
     .schema = ApplyApertureMoveSchema,
     .description =
         "Change the shape of the frame over time: cinema bars closing in, an academy pillarbox arriving, a slit "
         "opening out of a center line or collapsing into one. This is not a new effect type. Each move stamps a "
         "keyframed Aperture onto every clip in one undo step, so what lands is an ordinary effect whose keys "
         "the curve editor, the Inspector, set_effect_parameter, and the keyframe tools all reach. Read the "
         "result back with sequence_state."},
    {.name = "place_as_overlay",
     .title = "Place as Overlay",
     .hints = kChangesState,
     .schema = PlaceAsOverlaySchema,
     .description =
         "Put a clip's picture in a corner of the frame, or across one half of it, in one undo step. This adds "
         "no effect: it writes the clip's own Position, Scale, Anchor, and Crop as constant values, the same "
         "ones the gizmo and the Inspector edit, so the result is retunable by hand afterwards. Existing "
         "keyframes on those parameters are replaced. No track is created and linked audio is untouched, so a "
         "clip on the lowest video row still needs moving up before anything shows behind it. Read the result "
         "back with sequence_state."},
    {.name = "layout_in_frame",
     .title = "Layout in Frame",
     .hints = kChangesState,
     .schema = LayoutInFrameSchema,
     .description =
         "Fit, cover, show at actual size, or center a clip in the sequence frame. This adds no effect: it "
         "writes Scale Mode, Position, Scale, Anchor, and Crop, the same values the gizmo and the Inspector "
         "edit. Existing keyframes on the parameters a layout writes are replaced. Read the result back with "
         "sequence_state."},
    {.name = "auto_balance",
     .title = "Auto Balance",
     .hints = kChangesState | kIdempotent | kReturnsImages,
     .schema = AutoBalanceSchema,
     .description =
         "Set Temperature, Tint, Exposure, and Contrast on each clip named, or on the current selection, from "
         "one decoded frame of the clip's own footage: the frame at the playhead, or the clip's midpoint when "
         "the playhead is outside it. Nothing else in the Look moves, and a clip with no Look gets one. One undo "
         "step, labeled Auto Balance. The result is absolute: a second call writes the same values and changes "
         "nothing. Audio, title, and generated clips are skipped; offline media is refused by name. Answers once "
         "the worker has read every frame, with the four values per clip; read them back with sequence_state."},
    {.name = "set_clip_speed",
     .title = "Set Clip Speed",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipSpeedSchema,
     .description =
         "Change how fast clips play, as a percentage of their source rate. Without clip_ids this applies to the "
         "current selection, which is what the Speed / Duration dialog does. 100 is source speed, 50 is half "
         "speed and twice as long, 200 is double speed and half as long. Reversing and pitch preservation are "
         "the same options that dialog offers. Rippling pushes later clips by the difference and is off unless "
         "asked for. Linked and grouped partners are retimed with the clips named unless follow_links is false, "
         "so picture and its production sound end up at one speed."},
    {.name = "set_animated_image_playback",
     .title = "Set Animated Image Playback",
     .hints = kChangesState | kIdempotent,
     .schema = SetAnimatedImagePlaybackSchema,
     .description = "Set how imported animated GIF clips repeat. Without clip_ids this applies to selected GIF clips. "
                    "play_count 0 loops for the clip, 1 plays once and holds the last frame, and 2 through 1000 use an "
                    "exact count. ping_pong alternates cycle direction. Use set_clip_speed for speed and reverse. "
                    "sequence_state reports the complete animated_image state."},
    {.name = "set_clip_freeze",
     .title = "Freeze Frame",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipFreezeSchema,
     .description =
         "Hold one source frame for a clip's whole length, which is what Freeze Frame in the clip's context menu "
         "and the Inspector row do. Without clip_ids this applies to the current selection. hold picks the "
         "frame: playhead, clip_in, clip_out, or source_time with source_ticks or source_seconds; off returns "
         "the clips to playing. Video, nested, title, and Graphic clips are touched; a title or Graphic holds "
         "its own animation at that instant while its Motion keeps running. Audio is never touched, so a call "
         "over a linked pair freezes the picture and leaves the sound running. Trimming, splitting, and rippling "
         "a frozen clip keep it frozen on the same frame, and sequence_state reports freeze.frozen and "
         "freeze.source so what is written can be read back."},
    {.name = "set_clip_fade",
     .title = "Set Clip Fade",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipFadeSchema,
     .description =
         "Fade a clip in or out over this many seconds, which is the same thing dragging a fade grip does. Zero "
         "removes the fade. Without clip_ids this applies to the current selection. One call is one undo step "
         "however many clips it touches, the way one drag is. A fade drives both the picture's opacity and the "
         "audio's level, so a clip with both fades together; sequence_state's fade is how to read back what a "
         "clip already has. A fade longer than the room the clip has is shortened to fit rather than refused, "
         "and the reply's clips array says what each clip now holds, so read that rather than the seconds that "
         "were asked for. A clip already holding that fade is left alone and answers unchanged, with no undo "
         "step that undoes nothing."},
    {.name = "analyze_stabilization",
     .title = "Analyze Stabilization",
     .hints = kChangesState | kIdempotent,
     .schema = AnalyzeStabilizationSchema,
     .description =
         "Measure a source's camera motion so Stabilize has a path to correct with, stop a measurement that is "
         "running, and report where either stands. Zorvane measures a source because a clip stabilizes it: the "
         "timeline walks the sequence it is showing and analyzes every source a clip carries an enabled "
         "Stabilize effect on. So action analyze adds that effect to the named clips when they do not already "
         "have it, as one undoable step, takes back a stop or a previous failure, and answers with the source's "
         "state. The walk runs in the background, so poll list_media, which reports the same stabilization "
         "object per media item with the live progress fraction. pending in the reply says the document is "
         "asking for a measurement; analysis_in_progress says the editor is actually running one. They differ "
         "for a real reason: only a ticking timeline showing this sequence turns a worker, so pending that stays "
         "true while analysis_in_progress stays false is a request nothing has picked up. action cancel is the "
         "Project browser's Stop Stabilize Analysis on one source. It records a stop and writes the state as "
         "failed with the reason \"Analysis stopped. Choose Start Stabilize Analysis in the Project panel.\"; "
         "the stop is about the user rather than about the file, so it is not saved with the project and lapses "
         "on its own when the file behind the media changes. It is refused with not_analyzing when that source "
         "is not waiting on a walk. The rest of the refusals name the thing to fix rather than starting an "
         "analysis nothing would run: sequence_not_active, stabilize_effect_disabled, no_clip_for_media, "
         "media_offline, media_path_missing, media_has_no_video, and media_is_still_image."},
};

}  // namespace

std::span<const ToolEntry> MotionLayoutTimingTools() {
    return kTools;
}

}  // namespace wn::catalog
