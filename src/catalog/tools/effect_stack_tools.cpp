/*
 * Builds the input schemas for the tools that work on a clip's effect stack, such as adding,
 * removing, ordering, enabling, resetting, copying and pasting effects and writing their
 * parameters, keys and curves, and lists those tools in one constant table. Most builders start
 * from a shared property set (EffectTargetProperties, EffectParameterProperties or
 * EffectParameterMultiClipProperties), add their own fields, and then fix the required list. Each
 * table entry points at a builder, so a schema is made only when that function is called, and
 * EffectStackTools hands out the table as a span.
 */
#include "catalog/tools/effect_stack_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Shared by each at_seconds and at_ticks pair in this file: set_effect_parameter,
// set_effect_parameter_animation and both keyframe tools.
constexpr const char* kInstantText = "The timeline instant to act at.";

// Used by remove_effect, copy_effect and duplicate_effect; each names one effect on one clip, so
// all three ids are required and there is no selection fallback.
Json EffectTargetSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"effect_id", EffectIdProperty()},
                        }),
                        {"sequence_id", "clip_id", "effect_id"});
}

Json SetEffectParameterSchema() {
    // An open object: its members depend on the parameter, so the editor judges them.
    Json discreteValue = Json::MakeObject();
    // With only type set and no properties or required list, this rejects a value that is not an
    // object but accepts an object with any members.
    discreteValue.Set("type", "object");
    // clip_id is not required, so leaving out both clip fields targets the selection. value and
    // option, and at_seconds and at_ticks, are alternative pairs whose one-of-two rules live in
    // the texts. value is capped at plus or minus one billion whatever the parameter's own range,
    // and the tool description places the key at the playhead when both time fields are missing.
    return ObjectSchema(
        Properties({
            {"discrete_value",
             WithDescription(std::move(discreteValue),
                             "For one explicit clip_id, a discrete parameter payload from sequence_state: reference, "
                             "text, or animation. Source Track references must belong to the target sequence. Cannot "
                             "be keyframed or combined with value.")},
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty("Target one clip. Omit this and clip_ids to use the current selection.")},
            {"clip_ids", ClipIdsProperty("Target matching effect instances across these clips as one undo step. Do "
                                         "not combine with clip_id.")},
            {"effect_id", EffectIdProperty()},
            {"parameter",
             StringSchema("The parameter, by either spelling visual_catalog prints for it: the name as the Inspector "
                          "spells it, or the slug beside it. A path into a gradient works the same way in both, as "
                          "Gradient/Color Stop 3/Offset or gradient/color_stop_3/offset, where 3 is the stop_id "
                          "sequence_state reports. Every path the effect answers to is listed under the parameter's "
                          "gradient.paths, and what each one takes is declared once under "
                          "parameter_metadata_defaults.gradient.")},
            {"value", NumberSchema({.minimum = -1000000000.0,
                                    .maximum = 1000000000.0,
                                    .text = "The value to write, in the parameter's own unit. visual_catalog reports "
                                            "the unit, the minimum, and the maximum for every parameter of every "
                                            "effect, and sequence_state reports them again for the instance on the "
                                            "clip. A choice parameter takes its option index here, or the option's "
                                            "name in option."})},
            {"option", StringSchema("For a choice parameter, the option by name or slug, as visual_catalog lists it "
                                    "under the parameter's choices. Writes the same option index value would; give "
                                    "one or the other, never both.")},
            {"at_seconds", SecondsProperty(kInstantText)},
            {"at_ticks", TicksProperty(kInstantText)},
        }),
        {"sequence_id", "effect_id", "parameter"});
}

// Takes the single-target properties and adds enabled; all four are required, so the call always
// names one effect instance and never falls back to a selection.
Json SetEffectEnabledSchema() {
    Json properties = EffectTargetProperties();
    properties.Set("enabled", BooleanSchema("Whether the effect runs."));
    return ObjectSchema(std::move(properties), {"sequence_id", "clip_id", "effect_id", "enabled"});
}

// new_index runs from 0 to 4095 and counts slots within the effect's own program unit, so 0 means
// the first slot of that unit rather than of the whole stack.
Json MoveEffectSchema() {
    Json properties = EffectTargetProperties();
    properties.Set("new_index",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 4095,
                                  .text = "A zero-based slot in the same program unit. Frame selection, temporal "
                                          "blending, video effects, and audio effects are fixed processing "
                                          "boundaries."}));
    return ObjectSchema(std::move(properties), {"sequence_id", "clip_id", "effect_id", "new_index"});
}

// Requires sequence_id, effect_id and parameter but no clip, so either clip field or the selection
// can supply the targets.
Json ResetEffectParameterSchema() {
    return ObjectSchema(EffectParameterMultiClipProperties(), {"sequence_id", "effect_id", "parameter"});
}

Json SetEffectParameterAnimationSchema() {
    // animated joins the required list as its fourth name, while the two time fields stay
    // optional.
    Json properties = EffectParameterMultiClipProperties();
    properties.Set("animated", BooleanSchema("True turns the parameter into a curve, writing a key at the given "
                                             "instant with the value it already had. False flattens the curve back "
                                             "to a constant."));
    // With animated false the time picks the instant whose value each flattened constant keeps,
    // per the tool description; with true it is where the key is written.
    properties.Set("at_seconds", SecondsProperty(kInstantText));
    properties.Set("at_ticks", TicksProperty(kInstantText));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "parameter", "animated"});
}

// curve is required and replaces the whole curve, so this schema needs no instant field.
Json SetEffectParameterCurveSchema() {
    Json properties = EffectParameterMultiClipProperties();
    properties.Set("curve", AnimationCurveProperty());
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "parameter", "curve"});
}

// withInterpolation adds the interpolation, required last.
Json EffectKeyframeSchema(bool withInterpolation) {
    // Starts from the single-clip parameter properties, so clip_id is required. With false the
    // required list is sequence_id, clip_id, effect_id and parameter; neither time field is ever
    // required.
    Json properties = EffectParameterProperties();
    properties.Set("at_seconds", SecondsProperty(kInstantText));
    properties.Set("at_ticks", TicksProperty(kInstantText));
    std::vector<std::string> required = {"sequence_id", "clip_id", "effect_id", "parameter"};
    if (withInterpolation) {
        properties.Set("interpolation",
                       StringEnumSchema({"hold", "linear", "bezier"}, "Interpolation leaving this keyframe."));
        required.push_back("interpolation");
    }
    return ObjectSchema(std::move(properties), std::move(required));
}

// All three fields are required, so unstarring needs an explicit false rather than a missing flag;
// kind accepts only effect or look.
Json SetFavoriteSchema() {
    return ObjectSchema(
        Properties({
            {"kind", StringEnumSchema({"effect", "look"}, "Which catalog the entry is in.")},
            {"key", StringSchema("The entry's slug, as visual_catalog reports it: an effect's `slug` or a look's "
                                 "`slug`. Not a display name.")},
            {"favorite", BooleanSchema("True to star it, false to unstar it. Starred entries lead the Effects and "
                                       "Looks browsers for this person and survive a restart.")},
        }),
        {"kind", "key", "favorite"});
}

// The slug list is a local vector moved into StringEnumSchema, so it is rebuilt on each call and
// an effect the list lacks fails the schema. The description's positional claims (the last five
// are audio, vhs through toy_camera, anamorphic through tilt_shift, the ten from film_grain to
// shadow_pattern) depend on this order, so an insertion must keep them true.
Json AddEffectSchema() {
    // Every effect slug, video first and the five audio effects last.
    // clang-format off
    std::vector<std::string> effects = {
        "transform", "captions", "brightness_contrast", "color_adjust", "look", "analog_finish", "gaussian_blur",
        "sharpen", "stabilize", "drop_shadow", "border", "luma_key", "chroma_key", "cutout", "aperture", "analog_tv",
        "receiver", "picture_tube", "film_grain", "dither", "halftone", "bokeh", "dust_and_scratches", "light_leak",
        "gradient_wash", "soft_noise", "paper_texture", "shadow_pattern", "slow_shutter", "step_rate", "frame_hold",
        "timecode", "vhs", "old_film", "film_burn", "night_scope", "toy_camera", "anamorphic", "swirl_lens",
        "swirl_bokeh", "mist_filter", "old_glass", "tilt_shift", "music_visualization", "bloom", "posterize",
        "vignette", "chromatic_aberration", "lens_distortion", "directional_blur", "radial_blur", "zoom_blur",
        "chromatic_zoom", "pixelate", "edge_detect", "emboss", "tone_map", "lens_flare", "light_shafts", "lens_dirt",
        "bleach_bypass", "duotone", "color_threshold", "color_invert", "solarize", "channel_split", "heat_distortion",
        "screen_shake", "digital_glitch", "kaleidoscope", "edge_smoothing", "deband", "letterbox", "cross_process",
        "color_isolation", "gain", "high_pass", "low_pass", "compressor", "denoise"};
    // clang-format on
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"effect",
             StringEnumSchema(
                 std::move(effects),
                 "The video effects come first and the last five are audio. Analog looks (vhs through toy_camera) "
                 "sit before the lens family (anamorphic through tilt_shift), which treats the picture the way a "
                 "piece of glass does. Music visualization remains the audio-driven visualization treatment. Cutout "
                 "isolates a subject in Keying. The ten overlay effects (film_grain through shadow_pattern) "
                 "composite a generated layer over the picture; apply_effect_preset lands one with a named recipe "
                 "already dialed in. Denoise is Restoration for speech: its mode parameter reduces noise, turns down "
                 "sound behind a voice, or enhances a voice. One effect applied to the wrong kind of clip is refused "
                 "rather than added where it can never run. Particle and Backdrop content is placed with its "
                 "generated clip tools. border frames the picture where it lands and casts a shadow from it, so its "
                 "sizes are in sequence pixels and do not change with the clip's scale; drop_shadow is the other "
                 "one, and it shadows an alpha channel rather than a frame.")},
        }),
        {"sequence_id", "effect"});
}

// preset is a plain string here, not an enum like apply_effect_preset's, so the schema does not
// reject an unknown look slug.
Json ApplyLookSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {"preset", StringSchema("A look slug reported by visual_catalog.")},
                        }),
                        {"sequence_id", "preset"});
}

// Same pattern as the effect list: a local vector of recipe keys moved into the enum, so a recipe
// is accepted only once its key is added here.
Json ApplyEffectPresetSchema() {
    // Every recipe key, in the order the effect presets are listed.
    // clang-format off
    std::vector<std::string> presets = {
        "dv_field_memory", "vhs_archive", "late_night_dub", "studio_phosphor", "quiet_static", "weak_signal",
        "vertical_roll", "horizontal_tear", "tracking_bar", "picture_search", "head_flagging", "tape_dropouts",
        "mains_hum", "night_broadcast", "arcade_glass", "living_room", "flat_monitor", "round_glass", "corner_arcs",
        "hex_blades", "wide_open", "archive_print", "silver_newsprint", "amber_gate_light", "projection_dust",
        "silver_emulsion", "projector_patina", "warm_emulsion_edge", "fine_grain", "soft_dust", "warm_light_leak",
        "cool_light_leak", "light_rays", "heart_bokeh", "polygon_bokeh", "print_dots", "two_tone", "creased_paper",
        "window_light", "leaf_shadow", "soft_highlights", "graphic_color", "subtle_color_fringe", "action_zoom",
        "prism_streak", "tunnel_rush", "time_stutter", "soft_glow", "silver_contrast", "cinematic_frame"};
    // clang-format on
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"preset",
             StringEnumSchema(
                 std::move(presets),
                 "A recipe over one existing effect, by the stable key visual_catalog reports under effect_presets. "
                 "Applying it pastes that effect with the recipe's values already written, so the clip carries "
                 "ordinary values and every control stays adjustable.")},
        }),
        {"sequence_id", "preset"});
}

// Only sequence_id is required; before and after are both optional, and the rule against naming
// both appears only in the after text.
Json PasteEffectSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"before", IntegerSchema({.minimum = 1,
                                      .text = "Optional. Insert before this effect id on a target clip, staying "
                                              "inside the same program unit."})},
            {"after", IntegerSchema({.minimum = 1,
                                     .text = "Optional. Insert after this effect id on a target clip, staying inside "
                                             "the same program unit. Do not name both before and after."})},
        }),
        {"sequence_id"});
}

// Adds clip_ids to the single-target properties and leaves clip_id out of the required list, so
// the selection can be the target when neither clip field is given.
Json ResetEffectSchema() {
    Json properties = EffectTargetProperties();
    properties.Set("clip_ids", ClipIdsProperty("Reset matching effect instances across these clips as one undo step. "
                                               "Omit clip_id and clip_ids to use the current selection. Do not "
                                               "combine clip_id with clip_ids."));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id"});
}

// EffectTargetSchema serves three entries; the two keyframe tools use captureless lambdas that
// bind the bool argument, which a bare function name cannot do, and those lambdas fill the same
// slot as the named builders.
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

// Returns a span over the file-local constant table, which lives for the whole program, so the
// span stays valid after the call and keeps the table's order.
std::span<const ToolEntry> EffectStackTools() {
    return kTools;
}

}  // namespace wn::catalog
