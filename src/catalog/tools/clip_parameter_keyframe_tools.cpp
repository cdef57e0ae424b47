#include "catalog/tools/clip_parameter_keyframe_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json SetClipParameterSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
            {"value", Interim::Number},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "clip_id", "parameter", "value"});
}

Json ResetClipParameterSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"parameter", Interim::String},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "parameter"});
}

Json SetClipParameterAnimationSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
            {"animated", Interim::Boolean},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "clip_id", "parameter", "animated"});
}

Json SetClipParameterCurveSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
            {"curve", Interim::Object},
        },
        {"sequence_id", "clip_id", "parameter", "curve"});
}

// withInterpolation adds the interpolation, required last.
Json ClipKeyframeSchema(bool withInterpolation) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer}, {"clip_id", Interim::Integer},  {"parameter", Interim::String},
        {"at_seconds", Interim::Number},   {"at_ticks", Interim::Integer},
    };
    std::vector<std::string> required = {"sequence_id", "clip_id", "parameter"};
    if (withInterpolation) {
        properties.push_back({"interpolation", Interim::String});
        required.push_back("interpolation");
    }
    return InterimSchema(std::move(properties), std::move(required));
}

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

std::span<const ToolEntry> ClipParameterKeyframeTools() {
    return kTools;
}

}  // namespace wn::catalog
