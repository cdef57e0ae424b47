#include "catalog/tools/effect_stack_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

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
        {"sequence_id", Interim::Integer}, {"clip_id", Interim::Integer},   {"effect_id", Interim::Integer},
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

constexpr ToolEntry kTools[] = {
    {.name = "remove_effect",
     .title = "Remove Effect",
     .hints = kChangesState,
     .schema = EffectTargetSchema,
     .description =
         "Take one effect off a clip's stack. The ids come from sequence_state or from the add_effect that made "
         "it, so an effect a person added is as removable as one an agent did."},
    {.name = "set_effect_parameter",
     .title = "Set Effect Parameter",
     .hints = kChangesState | kIdempotent,
     .schema = SetEffectParameterSchema,
     .description =
         "Set one parameter on the named effect and matching instances across clip_ids, or across the current "
         "selection when no clip target is given. Matching uses the effect type and its occurrence in each "
         "stack, the same rule as the Inspector, and the whole call is one undo step. clip_id keeps the "
         "single-clip form. An animated parameter writes a keyframe at at_ticks or at_seconds, or at the "
         "playhead when both are left out. Exact ticks win."},
    {.name = "set_effect_enabled",
     .title = "Enable or Disable Effect",
     .hints = kChangesState | kIdempotent,
     .schema = SetEffectEnabledSchema,
     .description =
         "Choose whether one effect in a clip's stack runs. Its settings and animation remain intact while it is "
         "disabled."},
    {.name = "move_effect",
     .title = "Move Effect",
     .hints = kChangesState | kIdempotent,
     .schema = MoveEffectSchema,
     .description = "Move an effect to a zero-based index in the same program unit of its clip's render stack. The "
                    "resulting order is reported by sequence_state."},
    {.name = "reset_effect_parameter",
     .title = "Reset Effect Parameter",
     .hints = kChangesState | kIdempotent,
     .schema = ResetEffectParameterSchema,
     .description =
         "Return the parameter on matching effect instances to each instance's catalog default and remove its "
         "keyframes as one undoable selection edit. clip_id keeps the single-clip form."},
    {.name = "set_effect_parameter_animation",
     .title = "Set Effect Parameter Animation",
     .hints = kChangesState | kIdempotent,
     .schema = SetEffectParameterAnimationSchema,
     .description =
         "Enable matching effect parameters with a key at an exact time, or disable them while preserving each "
         "value at that time. The selection is one undo step; clip_id keeps the single-clip form."},
    {.name = "set_effect_parameter_curve",
     .title = "Set Effect Parameter Curve",
     .hints = kChangesState | kIdempotent,
     .schema = SetEffectParameterCurveSchema,
     .description = "Replace matching effect parameters with the same complete curve, including key movement, "
                    "interpolation, and Bezier handles, in one undo step. clip_id keeps the single-clip form."},
    {.name = "remove_effect_keyframe",
     .title = "Remove Effect Keyframe",
     .hints = kChangesState,
     .schema = [] { return EffectKeyframeSchema(false); },
     .description =
         "Remove one effect keyframe at an exact timeline time. The only key becomes the parameter's constant "
         "value."},
    {.name = "set_effect_keyframe_interpolation",
     .title = "Set Effect Keyframe Interpolation",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return EffectKeyframeSchema(true); },
     .description =
         "Set Hold, Linear, or Bezier interpolation on one effect keyframe without changing its value or handles."},
    {.name = "set_favorite",
     .title = "Set Favorite",
     .hints = kChangesState,
     .schema = SetFavoriteSchema,
     .description =
         "Star or unstar one effect or look for this person. A starred entry leads the Effects or Looks browser "
         "and survives a restart. This is a preference rather than a document edit, so it is not on the undo "
         "stack and it changes no project. Read the result back from visual_catalog, which reports `favorite` "
         "and `recent` for every entry."},
    {.name = "add_effect",
     .title = "Add Effect",
     .hints = kChangesState,
     .schema = AddEffectSchema,
     .description =
         "Append an effect to the stack of every clip named, or of the current selection when clip_ids is left "
         "out. A video effect on an audio clip and the reverse are refused, so a wrong pairing fails rather than "
         "adding something that can never run."},
    {.name = "apply_look",
     .title = "Apply Look",
     .hints = kChangesState,
     .schema = ApplyLookSchema,
     .description =
         "Apply one named shared look to every clip named, or to the current selection when clip_ids is left "
         "out. Reapplying a look replaces the existing Look settings as one undoable edit."},
    {.name = "apply_effect_preset",
     .title = "Apply Effect Preset",
     .hints = kChangesState,
     .schema = ApplyEffectPresetSchema,
     .description =
         "Paste one named recipe over an existing effect onto every clip named, or onto the current selection "
         "when clip_ids is left out: Fine Grain, Warm Light Leak, Light Rays, Heart Bokeh, Two-Tone, and the "
         "rest visual_catalog lists under effect_presets. The clip receives an ordinary effect with the recipe's "
         "values written, one undo step, and the reply names the effect ids it made."},
    {.name = "copy_effect",
     .title = "Copy Effect",
     .hints = kChangesState | kIdempotent,
     .schema = EffectTargetSchema,
     .description =
         "Copy one effect from a clip onto Zorvane's effect clipboard. This is independent of the clip "
         "clipboard, so copying an effect never displaces a clip paste. Parameters, keyframes, and the enabled "
         "flag travel with it. The copy is not an undo step."},
    {.name = "paste_effect",
     .title = "Paste Effect",
     .hints = kChangesState,
     .schema = PasteEffectSchema,
     .description =
         "Paste the copied effect onto the named clips as one undo step labeled Paste Effect. Each instance gets "
         "a fresh id. A video effect is refused on an audio clip and the reverse. Disabled effects stay "
         "disabled. Optional before and after name an effect id on a target to insert next to, in the same "
         "program unit; omit both to append at the end of that unit. Without clip_ids this applies to the "
         "current selection. An empty clipboard is refused rather than reported as a paste of nothing."},
    {.name = "reset_effect",
     .title = "Reset Effect",
     .hints = kChangesState | kIdempotent,
     .schema = ResetEffectSchema,
     .description =
         "Return every parameter of one applied effect to its catalog defaults as one undo step labeled Reset "
         "Effect. Matching instances on clip_ids use the effect type and its occurrence, the same rule as the "
         "Inspector. clip_id keeps the single-clip form. Without clip_id or clip_ids this uses the current "
         "selection. The enabled flag is left alone."},
    {.name = "duplicate_effect",
     .title = "Duplicate Effect",
     .hints = kChangesState,
     .schema = EffectTargetSchema,
     .description =
         "Clone one effect onto the same clip's stack with a new id, inserted after the source, as one undo step "
         "labeled Duplicate Effect. That clip only; not a multi-clip gang."},
};

}  // namespace

std::span<const ToolEntry> EffectStackTools() {
    return kTools;
}

}  // namespace wn::catalog
