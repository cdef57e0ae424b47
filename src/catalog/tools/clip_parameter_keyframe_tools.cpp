/*
 * Builds the catalog entries for six tools that write a clip's intrinsic parameters: setting a
 * value, resetting it, switching animation on or off, replacing the whole curve, removing a
 * keyframe and setting a keyframe's interpolation. All six schemas name the parameter through
 * IntrinsicParameterProperty. The time-based tools take at_seconds and at_ticks with the shared
 * kAtText, and neither of those is required. The two keyframe tools share ClipKeyframeSchema and
 * differ only in the interpolation property. ClipParameterKeyframeTools returns kTools as a span.
 */
#include "catalog/tools/clip_parameter_keyframe_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Shared by at_seconds and at_ticks in every schema here, so both time forms carry the same text.
constexpr const char* kAtText = "The timeline instant to act at.";

// Requires sequence_id, clip_id, parameter and value. The time is optional, and the description
// says it falls back to the playhead.
Json SetClipParameterSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"parameter", IntrinsicParameterProperty()},
            {"value", NumberSchema({.minimum = -36000.0,
                                    .maximum = 36000.0,
                                    .text = "The value to write, in the parameter's own unit. Read the clip's "
                                            "parameters in sequence_state for the unit and the range."})},
            {"at_seconds", SecondsProperty(kAtText)},
            {"at_ticks", TicksProperty(kAtText)},
        }),
        {"sequence_id", "clip_id", "parameter", "value"});
}

// Unlike set_clip_parameter, this takes clip_ids and requires it, so a reset never falls back to
// the selection. include_linked stays optional, and its text gives the default as true.
Json ResetClipParameterSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"parameter", IntrinsicParameterProperty()},
            {"include_linked", BooleanSchema("Reset linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids", "parameter"});
}

// animated is required. true writes a key at the given time, and false keeps the value at that
// time while removing the keys.
Json SetClipParameterAnimationSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"parameter", IntrinsicParameterProperty()},
            {"animated", BooleanSchema("true enables animation with a key at the time. false keeps the value there "
                                       "and removes keys.")},
            {"at_seconds", SecondsProperty(kAtText)},
            {"at_ticks", TicksProperty(kAtText)},
        }),
        {"sequence_id", "clip_id", "parameter", "animated"});
}

// The curve replaces the whole animation in one value, which is why this tool takes no time
// property.
Json SetClipParameterCurveSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"parameter", IntrinsicParameterProperty()},
                            {"curve", AnimationCurveProperty()},
                        }),
                        {"sequence_id", "clip_id", "parameter", "curve"});
}

// withInterpolation adds the interpolation, required last.
Json ClipKeyframeSchema(bool withInterpolation) {
    // These five properties are shared by both keyframe tools, and neither time property is made
    // required.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_id", ClipIdProperty()},
        {"parameter", IntrinsicParameterProperty()},
        {"at_seconds", SecondsProperty(kAtText)},
        {"at_ticks", TicksProperty(kAtText)},
    });
    std::vector<std::string> required = {"sequence_id", "clip_id", "parameter"};
    // With false, the required list is sequence_id, clip_id and parameter. With true,
    // interpolation is added to both the properties and the required list as the fourth entry.
    if (withInterpolation) {
        properties.Set("interpolation",
                       StringEnumSchema({"hold", "linear", "bezier"}, "Interpolation leaving this keyframe."));
        required.push_back("interpolation");
    }
    // Both the properties and the required list are moved into the schema, so neither is copied.
    return ObjectSchema(std::move(properties), std::move(required));
}

// remove_clip_keyframe is the only entry here without kIdempotent. The two keyframe entries pass
// capture-free lambdas, so the schema function is called with a fixed argument for each tool.
constexpr ToolEntry kTools[] = {
    {.name = "set_clip_parameter",
     .title = "Set Clip Parameter",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipParameterSchema,
     .description =
         "Set one intrinsic clip parameter. A constant curve changes its constant; an animated curve writes or "
         "updates the keyframe at the exact time, defaulting to the playhead. sequence_state reports the "
         "complete curve under parameters."},
    {.name = "reset_clip_parameter",
     .title = "Reset Clip Parameter",
     .hints = kChangesState | kIdempotent,
     .schema = ResetClipParameterSchema,
     .description =
         "Return one intrinsic parameter to its application default, removing its keyframes. Linked and grouped "
         "partners follow by default, and the complete reset is one undo step."},
    {.name = "set_clip_parameter_animation",
     .title = "Set Clip Parameter Animation",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipParameterAnimationSchema,
     .description =
         "Enable animation with a key at an exact timeline time, or disable it while preserving the evaluated "
         "value there. This is the same stopwatch operation the Inspector performs."},
    {.name = "set_clip_parameter_curve",
     .title = "Set Clip Parameter Curve",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipParameterCurveSchema,
     .description = "Replace a parameter's complete animation curve in one undo step. Moving keys and shaping Bezier "
                    "handles are represented directly, so a graph edit is not split into delete and add operations."},
    {.name = "remove_clip_keyframe",
     .title = "Remove Clip Keyframe",
     .hints = kChangesState,
     .schema = [] { return ClipKeyframeSchema(false); },
     .description = "Remove the keyframe at an exact timeline time. Removing the only key leaves its value as the "
                    "parameter's constant, matching the Inspector graph."},
    {.name = "set_clip_keyframe_interpolation",
     .title = "Set Clip Keyframe Interpolation",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return ClipKeyframeSchema(true); },
     .description =
         "Set Hold, Linear, or Bezier interpolation on the key at an exact timeline time. Existing handle values "
         "survive the change."},
};

}  // namespace

// Returns a span over the static array, so it stays valid for the life of the program.
std::span<const ToolEntry> ClipParameterKeyframeTools() {
    return kTools;
}

}  // namespace wn::catalog
