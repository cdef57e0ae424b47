#include "catalog/tools/clip_parameter_keyframe_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

constexpr ToolEntry kTools[] = {
    {"set_clip_parameter", "Set Clip Parameter", kChangesState | kIdempotent, SetClipParameterSchema,
     "Set one intrinsic clip parameter. A constant curve changes its constant; an animated curve writes or "
     "updates the keyframe at the exact time, defaulting to the playhead. sequence_state reports the "
     "complete curve under parameters."},
    {"reset_clip_parameter", "Reset Clip Parameter", kChangesState | kIdempotent, ResetClipParameterSchema,
     "Return one intrinsic parameter to its application default, removing its keyframes. Linked and grouped "
     "partners follow by default, and the complete reset is one undo step."},
    {"set_clip_parameter_animation", "Set Clip Parameter Animation", kChangesState | kIdempotent,
     SetClipParameterAnimationSchema,
     "Enable animation with a key at an exact timeline time, or disable it while preserving the evaluated "
     "value there. This is the same stopwatch operation the Inspector performs."},
    {"set_clip_parameter_curve", "Set Clip Parameter Curve", kChangesState | kIdempotent,
     SetClipParameterCurveSchema,
     "Replace a parameter's complete animation curve in one undo step. Moving keys and shaping Bezier "
     "handles are represented directly, so a graph edit is not split into delete and add operations."},
    {"remove_clip_keyframe", "Remove Clip Keyframe", kChangesState, [] { return ClipKeyframeSchema(false); },
     "Remove the keyframe at an exact timeline time. Removing the only key leaves its value as the "
     "parameter's constant, matching the Inspector graph."},
    {"set_clip_keyframe_interpolation", "Set Clip Keyframe Interpolation", kChangesState | kIdempotent,
     [] { return ClipKeyframeSchema(true); },
     "Set Hold, Linear, or Bezier interpolation on the key at an exact timeline time. Existing handle values "
     "survive the change."},
};

}  // namespace

std::span<const ToolEntry> ClipParameterKeyframeTools() { return kTools; }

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
        {"sequence_id", Interim::Integer}, {"clip_id", Interim::Integer}, {"parameter", Interim::String},
        {"at_seconds", Interim::Number},   {"at_ticks", Interim::Integer},
    };
    std::vector<std::string> required = {"sequence_id", "clip_id", "parameter"};
    if (withInterpolation) {
        properties.push_back({"interpolation", Interim::String});
        required.push_back("interpolation");
    }
    return InterimSchema(std::move(properties), std::move(required));
}

}  // namespace wn::catalog
