#include "catalog/tools/effect_stack_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

constexpr ToolEntry kTools[] = {
    {"remove_effect", "Remove Effect", kChangesState, EffectTargetSchema,
     "Take one effect off a clip's stack. The ids come from sequence_state or from the add_effect that made "
     "it, so an effect a person added is as removable as one an agent did."},
    {"set_effect_parameter", "Set Effect Parameter", kChangesState | kIdempotent, SetEffectParameterSchema,
     "Set one parameter on the named effect and matching instances across clip_ids, or across the current "
     "selection when no clip target is given. Matching uses the effect type and its occurrence in each "
     "stack, the same rule as the Inspector, and the whole call is one undo step. clip_id keeps the "
     "single-clip form. An animated parameter writes a keyframe at at_ticks or at_seconds, or at the "
     "playhead when both are left out. Exact ticks win."},
    {"set_effect_enabled", "Enable or Disable Effect", kChangesState | kIdempotent, SetEffectEnabledSchema,
     "Choose whether one effect in a clip's stack runs. Its settings and animation remain intact while it is "
     "disabled."},
    {"move_effect", "Move Effect", kChangesState | kIdempotent, MoveEffectSchema,
     "Move an effect to a zero-based index in the same program unit of its clip's render stack. The "
     "resulting order is reported by sequence_state."},
    {"reset_effect_parameter", "Reset Effect Parameter", kChangesState | kIdempotent,
     ResetEffectParameterSchema,
     "Return the parameter on matching effect instances to each instance's catalog default and remove its "
     "keyframes as one undoable selection edit. clip_id keeps the single-clip form."},
    {"set_effect_parameter_animation", "Set Effect Parameter Animation", kChangesState | kIdempotent,
     SetEffectParameterAnimationSchema,
     "Enable matching effect parameters with a key at an exact time, or disable them while preserving each "
     "value at that time. The selection is one undo step; clip_id keeps the single-clip form."},
    {"set_effect_parameter_curve", "Set Effect Parameter Curve", kChangesState | kIdempotent,
     SetEffectParameterCurveSchema,
     "Replace matching effect parameters with the same complete curve, including key movement, "
     "interpolation, and Bezier handles, in one undo step. clip_id keeps the single-clip form."},
    {"remove_effect_keyframe", "Remove Effect Keyframe", kChangesState,
     [] { return EffectKeyframeSchema(false); },
     "Remove one effect keyframe at an exact timeline time. The only key becomes the parameter's constant "
     "value."},
    {"set_effect_keyframe_interpolation", "Set Effect Keyframe Interpolation", kChangesState | kIdempotent,
     [] { return EffectKeyframeSchema(true); },
     "Set Hold, Linear, or Bezier interpolation on one effect keyframe without changing its value or handles."},
    {"set_favorite", "Set Favorite", kChangesState, SetFavoriteSchema,
     "Star or unstar one effect or look for this person. A starred entry leads the Effects or Looks browser "
     "and survives a restart. This is a preference rather than a document edit, so it is not on the undo "
     "stack and it changes no project. Read the result back from visual_catalog, which reports `favorite` "
     "and `recent` for every entry."},
    {"add_effect", "Add Effect", kChangesState, AddEffectSchema,
     "Append an effect to the stack of every clip named, or of the current selection when clip_ids is left "
     "out. A video effect on an audio clip and the reverse are refused, so a wrong pairing fails rather than "
     "adding something that can never run."},
    {"apply_look", "Apply Look", kChangesState, ApplyLookSchema,
     "Apply one named shared look to every clip named, or to the current selection when clip_ids is left "
     "out. Reapplying a look replaces the existing Look settings as one undoable edit."},
    {"apply_effect_preset", "Apply Effect Preset", kChangesState, ApplyEffectPresetSchema,
     "Paste one named recipe over an existing effect onto every clip named, or onto the current selection "
     "when clip_ids is left out: Fine Grain, Warm Light Leak, Light Rays, Heart Bokeh, Two-Tone, and the "
     "rest visual_catalog lists under effect_presets. The clip receives an ordinary effect with the recipe's "
     "values written, one undo step, and the reply names the effect ids it made."},
    {"copy_effect", "Copy Effect", kChangesState | kIdempotent, EffectTargetSchema,
     "Copy one effect from a clip onto Zorvane's effect clipboard. This is independent of the clip "
     "clipboard, so copying an effect never displaces a clip paste. Parameters, keyframes, and the enabled "
     "flag travel with it. The copy is not an undo step."},
    {"paste_effect", "Paste Effect", kChangesState, PasteEffectSchema,
     "Paste the copied effect onto the named clips as one undo step labeled Paste Effect. Each instance gets "
     "a fresh id. A video effect is refused on an audio clip and the reverse. Disabled effects stay "
     "disabled. Optional before and after name an effect id on a target to insert next to, in the same "
     "program unit; omit both to append at the end of that unit. Without clip_ids this applies to the "
     "current selection. An empty clipboard is refused rather than reported as a paste of nothing."},
    {"reset_effect", "Reset Effect", kChangesState | kIdempotent, ResetEffectSchema,
     "Return every parameter of one applied effect to its catalog defaults as one undo step labeled Reset "
     "Effect. Matching instances on clip_ids use the effect type and its occurrence, the same rule as the "
     "Inspector. clip_id keeps the single-clip form. Without clip_id or clip_ids this uses the current "
     "selection. The enabled flag is left alone."},
    {"duplicate_effect", "Duplicate Effect", kChangesState, EffectTargetSchema,
     "Clone one effect onto the same clip's stack with a new id, inserted after the source, as one undo step "
     "labeled Duplicate Effect. That clip only; not a multi-clip gang."},
};

}  // namespace

std::span<const ToolEntry> EffectStackTools() { return kTools; }

Json EffectTargetSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
        },
        {"sequence_id", "clip_id", "effect_id"});
}

Json SetEffectParameterSchema() {
    return InterimSchema(
        {
            {"discrete_value", Interim::Object},
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"value", Interim::Number},
            {"option", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "effect_id", "parameter"});
}

Json SetEffectEnabledSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"enabled", Interim::Boolean},
        },
        {"sequence_id", "clip_id", "effect_id", "enabled"});
}

Json MoveEffectSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"new_index", Interim::Integer},
        },
        {"sequence_id", "clip_id", "effect_id", "new_index"});
}

Json ResetEffectParameterSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"clip_ids", Interim::IntegerList},
        },
        {"sequence_id", "effect_id", "parameter"});
}

Json SetEffectParameterAnimationSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"clip_ids", Interim::IntegerList},
            {"animated", Interim::Boolean},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "effect_id", "parameter", "animated"});
}

Json SetEffectParameterCurveSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"clip_ids", Interim::IntegerList},
            {"curve", Interim::Object},
        },
        {"sequence_id", "effect_id", "parameter", "curve"});
}

// withInterpolation adds the interpolation, required last.
Json EffectKeyframeSchema(bool withInterpolation) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer}, {"clip_id", Interim::Integer}, {"effect_id", Interim::Integer},
        {"parameter", Interim::String},    {"at_seconds", Interim::Number}, {"at_ticks", Interim::Integer},
    };
    std::vector<std::string> required = {"sequence_id", "clip_id", "effect_id", "parameter"};
    if (withInterpolation) {
        properties.push_back({"interpolation", Interim::String});
        required.push_back("interpolation");
    }
    return InterimSchema(std::move(properties), std::move(required));
}

Json SetFavoriteSchema() {
    return InterimSchema(
        {
            {"kind", Interim::String},
            {"key", Interim::String},
            {"favorite", Interim::Boolean},
        },
        {"kind", "key", "favorite"});
}

Json AddEffectSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"effect", Interim::String},
        },
        {"sequence_id", "effect"});
}

Json ApplyLookSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"preset", Interim::String},
        },
        {"sequence_id", "preset"});
}

Json ApplyEffectPresetSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"preset", Interim::String},
        },
        {"sequence_id", "preset"});
}

Json PasteEffectSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"before", Interim::Integer},
            {"after", Interim::Integer},
        },
        {"sequence_id"});
}

Json ResetEffectSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
        },
        {"sequence_id", "effect_id"});
}

}  // namespace wn::catalog
