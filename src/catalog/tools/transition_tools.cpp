/*
 * Builds the input schemas and catalog entries for the four transition tools: remove, add, set and
 * move. Each entry holds its schema builder as a function rather than a built value, so the
 * constant table can stay constexpr and the schema Json is made only when the builder is called.
 * Shared property builders supply the common identifiers and time fields. Two local helpers keep
 * the package text and the alignment values the same between add_transition and set_transition.
 * TransitionTools hands the table out as a span over the static array.
 */
#include "catalog/tools/transition_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Shared by add_transition and set_transition, each of which places it right after its own type.
Json TransitionPackageProperty() {
    // Only a string with text: nothing in this schema ties package to type, so the
    // smart_transition pairing the text describes is not enforced here and is left to the command
    // that reads it.
    return StringSchema(
        "Which Smart Transition program draws the cut, by the package id visual_catalog reports. Required when type "
        "is smart_transition and refused for every other type, because a Smart Transition is a type and a package "
        "together: the type says a program draws this cut and the package says which one.");
}

// Both tools offer the same three alignments, each with its own wording.
Json AlignmentSchema(std::string text) {
    // The value list is written once, so set_transition's promise of the same values as
    // add_transition holds by construction; only the wording differs per caller.
    return StringEnumSchema({"centered", "start_at_cut", "end_at_cut"}, std::move(text));
}

// All three identifiers are required, the track included, because a transition is found on its
// track rather than through a clip.
Json RemoveTransitionSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"track_id", TrackIdProperty()},
                            {"transition_id", TransitionIdProperty()},
                        }),
                        {"sequence_id", "track_id", "transition_id"});
}

// Only sequence_id and type are required. The time and the duration each come in seconds and in
// ticks, and nothing here says which wins when both are sent. The description fills the gaps: no
// time means the playhead, and no track_id means every targeted track. freeze_phase is bounded 0
// to 1 in the schema, so a value such as 1.5 is out of range.
Json AddTransitionSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"type",
             StringEnumSchema({"dissolve", "fade_to_black", "fade_to_white", "optical_dissolve", "wipe_left",
                               "wipe_right", "box_turn", "sphere_reveal", "card_flip", "dolly_in", "dolly_out", "push",
                               "slide_over", "whip_pan", "glide", "equal_power", "linear_fade", "smart_transition"},
                              "The video transitions come first and the last two are audio crossfades. A type "
                              "belonging to the other domain is refused by the command rather than applied to "
                              "the wrong kind of track. The six kinetic moves, dolly_in through glide, carry "
                              "Amount, Direction, Easing, and Motion Blur, which set_transition changes and "
                              "sequence_state reports. smart_transition is the one type that needs a second "
                              "word: it says a compiled program draws this cut, and package says which "
                              "program.")},
            {"package", TransitionPackageProperty()},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"duration_seconds", DurationSecondsProperty("How long the result is.")},
            {"duration_ticks", DurationTicksProperty("How long the result is.")},
            {"alignment", AlignmentSchema("centered puts half the transition either side of the cut, which needs "
                                          "handle on both clips. start_at_cut sits entirely on the incoming clip and "
                                          "end_at_cut on the outgoing one.")},
            {"sound_id", TransitionSoundProperty()},
            {"freeze", BooleanSchema("Hold the visual phase of the transition while the source clips keep their own "
                                     "timing, so the cut reads as a held frame rather than a move. Video transitions "
                                     "only.")},
            {"freeze_phase", NumberSchema({.minimum = 0.0,
                                           .maximum = 1.0,
                                           .text = "Where in the transition the held phase is taken, 0 at its start "
                                                   "and 1 at its end. 0.5 by default, the middle of the move. Implies "
                                                   "freeze when it is sent alone."})},
            {"track_id", TrackIdProperty()},
        }),
        {"sequence_id", "type"});
}

// Only the three identifiers are required, so a call may change any subset of the rest. type is a
// plain string here rather than the enumeration add_transition uses. Duration is offered as
// seconds or as whole frames with a minimum of 1, and the description says frames win when both
// arrive. value passes the schema anywhere between minus and plus 100000, and the description says
// the parameter then clamps it: 250 sent to a parameter whose range ends at 100 lands at 100.
Json SetTransitionSchema() {
    return ObjectSchema(
        Properties({
            {"sound_id", TransitionSoundProperty()},
            {"freeze", BooleanSchema("Hold the video transition at freeze_phase while both clips keep playing. False "
                                     "restores normal progress.")},
            {"freeze_phase", NumberSchema({.minimum = 0.0,
                                           .maximum = 1.0,
                                           .text = "Normalized visual phase t, from 0 to 1. Stored even while "
                                                   "unfrozen; default 0.5. Applies only to video transitions."})},
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty()},
            {"transition_id", TransitionIdProperty()},
            {"type", StringSchema("Optional. Same slug vocabulary as add_transition.")},
            {"package", TransitionPackageProperty()},
            {"duration_seconds", SecondsOnlyProperty("How long the result is.")},
            {"duration_frames",
             IntegerSchema(
                 {.minimum = 1, .text = "How long the transition runs, in whole frames of the sequence's own rate."})},
            {"alignment", AlignmentSchema("Optional. Same values as add_transition.")},
            {"parameter", StringSchema("Optional. One of the parameters this transition type carries, by name. "
                                       "Elastic kinetic packages expose Intensity, Direction, Amount, Elasticity, and "
                                       "Softness. Other types and packages carry their own controls. sequence_state "
                                       "reports what each transition has and what it is set to. Goes with value.")},
            {"value", NumberSchema({.minimum = -100000.0,
                                    .maximum = 100000.0,
                                    .text = "Optional. The number to set parameter to, clamped to that parameter's own "
                                            "range. Easing is an index into its option list: 0 Linear, 1 Smooth, 2 "
                                            "Ease Out, 3 Ease In, 4 Anticipate, 5 Overshoot."})},
        }),
        {"sequence_id", "track_id", "transition_id"});
}

// at_seconds is required and has no tick form, unlike add_transition. destination_track_id is left
// out of the required list, which matches the description calling it optional; when given it must
// be 1 or more.
Json MoveTransitionSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty()},
            {"transition_id", TransitionIdProperty()},
            {"at_seconds", SecondsOnlyProperty("The timeline instant to act at.")},
            {"destination_track_id",
             IntegerSchema({.minimum = 1, .text = "The track the transition moves to, from sequence_state."})},
        }),
        {"sequence_id", "track_id", "transition_id", "at_seconds"});
}

// Entries appear in the span in this order. hints combine with |, and set_transition is the only
// entry also marked kIdempotent: sending the same settings twice leaves the transition as the
// first call did. The others carry only the change-of-state hint. Each description tells a caller
// what its schema alone cannot, such as the fallbacks and the failure cases.
constexpr ToolEntry kTools[] = {
    {.name = "remove_transition",
     .title = "Remove Transition",
     .hints = kChangesState,
     .schema = RemoveTransitionSchema,
     .description =
         "Take a transition off a cut, leaving the cut itself. Transitions belong to a track rather than to a "
         "clip, so this takes the track the transition sits on, which sequence_state reports beside it."},
    {.name = "add_transition",
     .title = "Add Transition",
     .hints = kChangesState,
     .schema = AddTransitionSchema,
     .description =
         "Put a transition across a cut. Without seconds this uses the playhead and without track_id it applies "
         "to every targeted track, which is what double-clicking a transition in the Effects catalog does. It "
         "fails when there is no cut at that time, or when the clips either side have no handle to dissolve "
         "through, and says which so an agent can move the playhead or shorten the transition rather than guess. "
         "The reply names every created transition and its track so a later call can address it directly."},
    {.name = "set_transition",
     .title = "Set Transition",
     .hints = kChangesState | kIdempotent,
     .schema = SetTransitionSchema,
     .description =
         "Change type, duration, alignment, and/or one parameter on an existing transition. Supply only the "
         "fields that should change. type takes package alongside it for smart_transition, which is how a cut "
         "moves onto a program or between two programs; the placement, duration and alignment survive. Duration "
         "may be seconds or frames; frames win when both are given. Fit limits match the Timeline edge drag and "
         "Inspector field. Set a built-in or Smart Transition control by name through parameter and value; "
         "sequence_state reports what each transition carries and what it is set to. Freeze holds the visual "
         "phase while source clips keep playing; freeze_phase is normalized from 0 to 1."},
    {.name = "move_transition",
     .title = "Move Transition",
     .hints = kChangesState,
     .schema = MoveTransitionSchema,
     .description =
         "Rehome a transition onto another cut. Keeps type, duration, and alignment when the destination cut has "
         "enough handle; clamps duration when needed. destination_track_id is optional and must be the same "
         "domain as the source track."},
};

}  // namespace

// Returns a view over the file-scope array, which lives for the whole program, so the span never
// dangles.
std::span<const ToolEntry> TransitionTools() {
    return kTools;
}

}  // namespace wn::catalog
