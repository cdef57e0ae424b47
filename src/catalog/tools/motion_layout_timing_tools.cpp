/*
 * Builds the input schemas and catalog entries for the tools that animate, frame, place, retime,
 * freeze, fade, colour-balance and stabilize picture clips. Each schema function assembles a JSON
 * object schema from the shared builders: a property map, plus a list of the properties a caller
 * must supply. kTools pairs each tool name with its title, behaviour hints, schema function and
 * description. MotionLayoutTimingTools hands that table out as a span, so callers read the entries
 * in the order they are written here.
 */
#include "catalog/tools/motion_layout_timing_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Schema for apply_kinetic_move. Only the move name is a closed choice; every tuning value is a
// bounded optional number or string, so a call that names just a sequence, clips and a move is
// complete and the tool supplies per-move defaults.
Json ApplyKineticMoveSchema() {
    // The trailing list makes sequence_id, clip_ids and move the required inputs. clip_ids is
    // required here, unlike the framing and layout tools, whose clip_ids text falls back to the
    // selection. amount accepts 0 to 400, so 400 asks for four times the frame as travel or scale
    // depth. direction_degrees accepts both 0 and 360, which name the same heading.
    // coverage_percent starts at 1, so a move can never cover none of the clip.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty("The picture clips to move. Audio clips are skipped rather than refused, the "
                                         "way add_effect skips them.")},
            {"move", StringEnumSchema({"punch_in", "slow_zoom_in", "slow_zoom_out", "drift", "slide_in", "slide_out",
                                       "pop", "float"},
                                      "Which move. Each one stamps a keyframed Transform, so the result is an "
                                      "ordinary effect that set_effect_parameter and the keyframe tools can edit "
                                      "afterwards.")},
            {"amount", NumberSchema({.minimum = 0.0,
                                     .maximum = 400.0,
                                     .text = "Optional. Travel or scale depth as a percentage. A zoom reads it as "
                                             "extra scale and a drift as a fraction of the frame it crosses. "
                                             "Defaults per move."})},
            {"direction_degrees", NumberSchema({.minimum = 0.0,
                                                .maximum = 360.0,
                                                .text = "Optional. Absolute compass angle: 0 travels right, 90 "
                                                        "travels up. Ignored by the two zooms."})},
            {"easing", StringEnumSchema({"linear", "smooth", "ease_out", "ease_in", "anticipate", "overshoot"},
                                        "Optional. Anticipate pulls back before it goes and overshoot passes the "
                                        "mark and settles; both are sampled into ordinary keyframes.")},
            {"coverage_percent", NumberSchema({.minimum = 1.0,
                                               .maximum = 100.0,
                                               .text = "Optional. How much of the clip the move occupies. 100 is a "
                                                       "move that runs the whole way; a smaller number makes an "
                                                       "entrance or an exit."})},
            {"sound_id", StringSchema("Optional. A bundled sound placed at the move's accent as an ordinary Audio "
                                      "clip linked to the picture: whoosh-air (Air Whoosh), impact-soft (Soft Impact), "
                                      "or pop-soft (Soft Pop); any id from the shipped sound table is accepted. "
                                      "Entrances fire at the clip's head and exits at its tail. Omitted or empty "
                                      "places no sound. The reply lists the clips it made under sounds.")},
        }),
        {"sequence_id", "clip_ids", "move"});
}

// Schema for apply_aperture_move. Each of the eight move names packs its shape and its direction
// into one string, for example slit_open_wide versus slit_close_tall. For that reason the schema
// has no separate direction, amount or easing inputs, and later tuning goes through
// set_effect_parameter on the resulting effect.
Json ApplyApertureMoveSchema() {
    // Only sequence_id and move are required. Leaving clip_ids out is valid and, per its text,
    // targets the current selection.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty("Optional. The picture clips to frame. The current selection when omitted. "
                                         "Audio clips are skipped rather than refused, the way add_effect skips "
                                         "them.")},
            {"move", StringEnumSchema({"cinema_bars_in", "cinema_bars_out", "academy_frame_in", "academy_frame_out",
                                       "slit_open_wide", "slit_open_tall", "slit_close_wide", "slit_close_tall"},
                                      "Which framing move. The bars arrive at the head and leave at the tail; a slit "
                                      "opens out of a center line or collapses into one. Each stamps a keyframed "
                                      "Aperture effect, so the aspect, the softness, the bar mode, and the keys "
                                      "themselves stay adjustable with set_effect_parameter on the effect id this "
                                      "reply names.")},
        }),
        {"sequence_id", "move"});
}

// Schema for place_as_overlay. A corner layout uses two optional sizes, both measured against the
// frame width. With the defaults of 32 and 4, a 1920-pixel-wide frame gets a picture 614.4 pixels
// wide, inset 76.8 pixels from the edges. The splits and fill_frame ignore both numbers.
Json PlaceAsOverlaySchema() {
    // sequence_id and layout are required. size_percent is bounded from 5 to 100, so a corner
    // picture can be no narrower than a twentieth of the frame. margin_percent stops at 40, so the
    // inset alone can never consume the whole frame width.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty("Optional. The picture clips to place. The current selection when omitted. "
                                         "Audio clips are skipped rather than refused.")},
            {"layout",
             StringEnumSchema({"corner_lower_right", "corner_lower_left", "corner_upper_right", "corner_upper_left",
                               "split_left", "split_right", "split_top", "split_bottom", "fill_frame"},
                              "Where the picture sits. A corner scales it to a fraction of the frame width "
                              "and insets it; a split fills half the frame and crops the far half away; "
                              "fill_frame puts Position, Scale, Anchor, and Crop back to their defaults.")},
            {"size_percent", NumberSchema({.minimum = 5.0,
                                           .maximum = 100.0,
                                           .text = "Optional. A corner's width as a percentage of the frame width. "
                                                   "Defaults to 32. Ignored by the splits and by fill_frame."})},
            {"margin_percent", NumberSchema({.minimum = 0.0,
                                             .maximum = 40.0,
                                             .text = "Optional. The inset from the frame edges as a percentage of the "
                                                     "frame width. Defaults to 4. Ignored by the splits and by "
                                                     "fill_frame."})},
        }),
        {"sequence_id", "layout"});
}

// Schema for layout_in_frame. Its five layouts take no numeric inputs at all. Fit, cover and
// actual size derive the scale from the source and frame sizes, and the two center layouts touch
// only one axis, so the caller names nothing beyond the layout.
Json LayoutInFrameSchema() {
    // sequence_id and layout are the only required fields. clip_ids falls back to the selection.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty("Optional. The picture clips to layout. The current selection when omitted. "
                                         "Audio clips are skipped rather than refused.")},
            {"layout", StringEnumSchema(
                           {"fit_to_frame", "cover_frame", "actual_size", "center_horizontally", "center_vertically"},
                           "How the picture sits in the frame. fit_to_frame scales uniformly to fit "
                           "inside and centers. cover_frame scales uniformly until the frame is covered "
                           "and centers. actual_size is the source's own pixels at the current "
                           "position. The center layouts move one axis only.")},
        }),
        {"sequence_id", "layout"});
}

// Schema for auto_balance. It has only a sequence and an optional clip list, because the
// correction values come from a decoded frame of each clip rather than from the caller.
Json AutoBalanceSchema() {
    // sequence_id is the one required property. An empty request balances whatever is selected,
    // and audio, title and generated clips in an explicit list are skipped rather than causing a
    // refusal.
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty("Clips to balance. Omit to use the current selection. "
                                                         "Audio, title, and generated clips in the list are "
                                                         "skipped.")},
                        }),
                        {"sequence_id"});
}

// Schema for set_clip_speed. The rate runs from 1 to 10000 percent and sets duration inversely. A
// 4-second clip at 50 plays for 8 seconds, and at 200 for 2 seconds. A rate of 0 is excluded by
// the minimum, so a clip can never be stretched to infinite length.
Json SetClipSpeedSchema() {
    // Only sequence_id and percent are required. Reverse, preserve_pitch, ripple and follow_links
    // are booleans whose texts give their defaults: off, on, off and true. Leaving all four out
    // therefore keeps pitch, leaves later clips in place and retimes linked partners along with
    // the named clips.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"percent", NumberSchema({.minimum = 1.0,
                                      .maximum = 10000.0,
                                      .text = "Playback rate as a percentage of the source's own. 100 is normal, 50 "
                                              "is half speed and twice as long, 200 is double speed and half as "
                                              "long."})},
            {"reverse", BooleanSchema("Play the source backwards. Defaults to off. Combines with percent, so 200 "
                                      "with reverse is double speed in reverse.")},
            {"preserve_pitch", BooleanSchema("Keep the audio at its original pitch while the rate changes. Defaults "
                                             "to on. Off lets the pitch move with the speed, which is the tape "
                                             "sound.")},
            {"ripple", BooleanSchema("Move everything after the clip by the length the change added or removed, so "
                                     "the cut after it keeps its relationship. Defaults to off, which leaves the "
                                     "rest of the track where it is and may open a gap or an overlap.")},
            {"follow_links", BooleanSchema("Retime linked and grouped partners with the clips named, so picture and "
                                           "its production sound end up at one speed. Defaults to true, which is "
                                           "what the Speed / Duration dialog does.")},
        }),
        {"sequence_id", "percent"});
}

// Schema for set_animated_image_playback. play_count is an integer from 0 to 1000 where 0 is a
// special case. It does not mean zero plays; it means loop for the clip's whole timeline duration.
// A value of 1 plays once and then holds the last frame.
Json SetAnimatedImagePlaybackSchema() {
    // sequence_id and play_count are required, so a call must always state a count. ping_pong is
    // optional and off unless given.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"play_count", IntegerSchema({.minimum = 0,
                                          .maximum = 1000,
                                          .text = "Complete GIF cycles to play before holding the last frame. Zero "
                                                  "loops for the clip's full timeline duration, one plays once, and "
                                                  "2 through 1000 play an exact count."})},
            {"ping_pong", BooleanSchema("Alternate forward and backward cycles. Defaults to off.")},
        }),
        {"sequence_id", "play_count"});
}

// Schema for set_clip_freeze. The hold choice picks which frame is held. source_ticks and
// source_seconds are two alternative units for the same source position, and per their texts they
// matter only when hold is source_time.
Json SetClipFreezeSchema() {
    // sequence_id and hold are required. Neither source position is in the required list, and both
    // have a minimum of 0 but no maximum in the schema.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"hold", StringEnumSchema({"playhead", "clip_in", "clip_out", "source_time", "off"},
                                      "Which frame each clip holds. playhead is the frame under the playhead, clip_in "
                                      "and clip_out are the frames the clip starts and ends on, source_time is the "
                                      "position given by source_ticks or source_seconds, and off returns the clips "
                                      "to playing.")},
            {"source_ticks", IntegerSchema({.minimum = 0,
                                            .text = "Which frame of the source to hold, in ticks from the source's "
                                                    "own start."})},
            {"source_seconds", NumberSchema({.minimum = 0.0,
                                             .text = "Which frame of the source to hold, in seconds from the source's "
                                                     "own start."})},
        }),
        {"sequence_id", "hold"});
}

// Schema for set_clip_fade. Each call addresses one edge, so fading both ends of a clip takes two
// calls, one with edge in and one with edge out.
Json SetClipFadeSchema() {
    // sequence_id, edge and seconds are all required. seconds runs from 0, which removes the fade,
    // up to 3600. A request longer than the clip can hold is shortened by the tool rather than
    // rejected by this bound.
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {"edge", StringEnumSchema({"in", "out"}, "Which end of the clip fades.")},
                            {"seconds", NumberSchema({.minimum = 0.0,
                                                      .maximum = 3600.0,
                                                      .text = "How long the fade runs, in seconds. 0 removes it."})},
                        }),
                        {"sequence_id", "edge", "seconds"});
}

// Schema for analyze_stabilization. Clips can be chosen three ways: by explicit clip_ids, which
// must share one source; by media_id, which selects every picture clip of that source in the
// sequence; or by neither, which uses the timeline selection. media_id starts at 1, so 0 is never
// a valid id.
Json AnalyzeStabilizationSchema() {
    // ObjectSchema gets no required-property list here, so unlike the other schemas in this file,
    // not even sequence_id is listed as required. action is optional and defaults to analyze per
    // its text.
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_ids", ClipIdsProperty("The clips to stabilize, from sequence_state. They must all draw the same source, "
                                     "because a camera path is measured once per file. Without clip_ids and without "
                                     "media_id the timeline selection is used.")},
        {"media_id", IntegerSchema({.minimum = 1,
                                    .text = "The source to measure, from list_media. Without clip_ids every picture "
                                            "clip of this source in the sequence is used."})},
        {"action", StringEnumSchema({"analyze", "cancel"},
                                    "analyze, the default, makes sure the named clips carry an enabled Stabilize "
                                    "effect, takes back a stop or a failure so the source is measured again, and "
                                    "reports where the measurement stands. cancel stops the walk on that source, the "
                                    "way the Project browser's Stop Stabilize Analysis row does, and is refused with "
                                    "not_analyzing when nothing is waiting on one.")},
    }));
}

// The catalog table. Each entry stores its schema function rather than a built schema, which keeps
// the array a compile-time constant. Hints are bit flags combined with |. The four motion and
// layout tools carry only kChangesState, and auto_balance alone adds kReturnsImages. The
// descriptions are the text a caller reads when choosing a tool, so they spell out undo grouping,
// fallback to the selection, skipping rules and how to read results back.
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

// Returns a view over the static kTools array. The view stays valid for the whole program, and its
// length always follows the array. Adding or removing an entry above changes what callers see
// without any edit here.
std::span<const ToolEntry> MotionLayoutTimingTools() {
    return kTools;
}

}  // namespace wn::catalog
