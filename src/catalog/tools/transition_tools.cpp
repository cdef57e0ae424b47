#include "catalog/tools/transition_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json RemoveTransitionSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"transition_id", Interim::Integer},
        },
        {"sequence_id", "track_id", "transition_id"});
}

Json AddTransitionSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"type", Interim::String},
            {"package", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"duration_ticks", Interim::Integer},
            {"alignment", Interim::String},
            {"sound_id", Interim::String},
            {"freeze", Interim::Boolean},
            {"freeze_phase", Interim::Number},
            {"track_id", Interim::Integer},
        },
        {"sequence_id", "type"});
}

Json SetTransitionSchema() {
    return InterimSchema(
        {
            {"sound_id", Interim::String},
            {"freeze", Interim::Boolean},
            {"freeze_phase", Interim::Number},
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"transition_id", Interim::Integer},
            {"type", Interim::String},
            {"package", Interim::String},
            {"duration_seconds", Interim::Number},
            {"duration_frames", Interim::Integer},
            {"alignment", Interim::String},
            {"parameter", Interim::String},
            {"value", Interim::Number},
        },
        {"sequence_id", "track_id", "transition_id"});
}

Json MoveTransitionSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"transition_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"destination_track_id", Interim::Integer},
        },
        {"sequence_id", "track_id", "transition_id", "at_seconds"});
}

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

std::span<const ToolEntry> TransitionTools() {
    return kTools;
}

}  // namespace wn::catalog
