#include "catalog/tools/gradient_mask_tools.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The seven mask tools share one description, which names every one of them.
constexpr std::string_view kMaskDescription =
    "Create, refine, animate, inspect, or remove a reusable clip alpha mask. add_mask starts a rectangle or "
    "ellipse and can bind it to clip alpha in the same step. add_mask_area adds marquee or freeform regions "
    "with Boolean operations, and remove_mask_area takes one away. edit_mask applies a complete definition, "
    "including contours, Bezier tangents, and keys, in one undo step. set_mask_parameter edits one curve or "
    "option, constant or animated. Read ids and complete definitions with mask_state. Edits share editor "
    "undo.";

Json AddGradientStopSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"lane", Interim::String},
            {"offset", Interim::Number},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "effect_id", "lane", "offset"});
}

Json RemoveGradientStopSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"lane", Interim::String},
            {"stop_id", Interim::Integer},
        },
        {"sequence_id", "effect_id", "lane", "stop_id"});
}

Json SetGradientStopSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"lane", Interim::String},
            {"stop_id", Interim::Integer},
            {"offset", Interim::Number},
            {"color", Interim::String},
            {"opacity", Interim::Number},
            {"midpoint", Interim::Number},
            {"interpolation", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"sequence_id", "effect_id", "lane", "stop_id"});
}

Json SetGradientSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"shape", Interim::String},
            {"repeat", Interim::String},
            {"space", Interim::String},
            {"reverse", Interim::Boolean},
            {"dither", Interim::Boolean},
            {"ramp_source", Interim::String},
        },
        {"sequence_id", "effect_id"});
}

Json ApplyGradientPresetSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"effect_id", Interim::Integer},
            {"parameter", Interim::String},
            {"preset", Interim::String},
        },
        {"sequence_id", "effect_id", "preset"});
}

// Every mask tool targets a clip; the rest is picked by the tool's name.
Json MaskToolSchema(std::string_view toolName) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer},
        {"clip_id", Interim::Integer},
    };
    std::vector<std::string> required = {"clip_id"};
    auto add = [&](std::initializer_list<InterimProperty> more) {
        properties.insert(properties.end(), more.begin(), more.end());
    };
    if (toolName == "mask_state") {
        add({{"mask_id", Interim::Integer}});
    } else if (toolName == "add_mask") {
        add({{"shape", Interim::String}, {"name", Interim::String}, {"use_for_alpha", Interim::Boolean}});
    } else {
        add({{"mask_id", Interim::Integer}});
        required.push_back("mask_id");
        if (toolName == "edit_mask") {
            add({{"definition", Interim::Object}});
            required.push_back("definition");
        } else if (toolName == "add_mask_area") {
            add({{"shape", Interim::String}, {"points", Interim::ObjectList}, {"combine", Interim::String}});
            required.insert(required.end(), {"shape", "points"});
        } else if (toolName == "remove_mask_area") {
            add({{"contour_id", Interim::Integer}});
            required.push_back("contour_id");
        } else if (toolName == "set_mask_parameter") {
            add({{"parameter", Interim::String},
                 {"value", Interim::Number},
                 {"at_ticks", Interim::Integer},
                 {"at_seconds", Interim::Number},
                 {"keyframe", Interim::Boolean}});
            required.insert(required.end(), {"parameter", "value"});
        }
    }
    return InterimSchema(std::move(properties), std::move(required));
}

constexpr ToolEntry kTools[] = {
    {.name = "add_gradient_stop",
     .title = "Add Gradient Stop",
     .hints = kChangesState | kIdempotent,
     .schema = AddGradientStopSchema,
     .description =
         "Add a stop to one lane of an effect's gradient. Replies with the stop_id it minted, which is what "
         "every later call and every keyframe path addresses the stop by. The stop takes the color and opacity "
         "the ramp already carries at that offset, so nothing moves until it is set."},
    {.name = "remove_gradient_stop",
     .title = "Remove Gradient Stop",
     .hints = kChangesState | kIdempotent,
     .schema = RemoveGradientStopSchema,
     .description =
         "Remove a stop and the keyframes on it. A lane keeps its last stop: an empty color lane paints nothing "
         "and an empty opacity lane is fully opaque, and neither is a state a delete should be able to produce."},
    {.name = "set_gradient_stop",
     .title = "Set Gradient Stop",
     .hints = kChangesState | kIdempotent,
     .schema = SetGradientStopSchema,
     .description =
         "Set what a stop is: its position, its color or its opacity, its midpoint, and how it travels to the "
         "next stop. Everything except the interpolation is an ordinary keyframable value, so an animated stop "
         "takes a key at the time given rather than losing its animation."},
    {.name = "set_gradient",
     .title = "Set Gradient",
     .hints = kChangesState | kIdempotent,
     .schema = SetGradientSchema,
     .description =
         "Set the gradient's shape, how it repeats, the space its colors interpolate through, whether it is "
         "reversed or dithered, and what reads it. These are the settings that are not numbers; the geometry "
         "itself is keyframable through set_effect_parameter with paths like Gradient/Angle."},
    {.name = "apply_gradient_preset",
     .title = "Apply Gradient Preset",
     .hints = kChangesState | kIdempotent,
     .schema = ApplyGradientPresetSchema,
     .description = "Replace a gradient with a saved or built-in one, as one undo step. Every keyframe inside the old "
                    "gradient goes with it, because the stops those keyframes were authored on no longer exist."},
    {.name = "add_mask",
     .title = "Add Mask",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("add_mask"); },
     .description = kMaskDescription},
    {.name = "add_mask_area",
     .title = "Add Mask Area",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("add_mask_area"); },
     .description = kMaskDescription},
    {.name = "remove_mask_area",
     .title = "Remove Mask Area",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("remove_mask_area"); },
     .description = kMaskDescription},
    {.name = "edit_mask",
     .title = "Edit Mask",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("edit_mask"); },
     .description = kMaskDescription},
    {.name = "set_mask_parameter",
     .title = "Set Mask Parameter",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("set_mask_parameter"); },
     .description = kMaskDescription},
    {.name = "remove_mask",
     .title = "Remove Mask",
     .hints = kChangesState,
     .schema = [] { return MaskToolSchema("remove_mask"); },
     .description = kMaskDescription},
    {.name = "mask_state",
     .title = "Mask State",
     .hints = kReadOnly,
     .schema = [] { return MaskToolSchema("mask_state"); },
     .description = kMaskDescription},
};

}  // namespace

std::span<const ToolEntry> GradientMaskTools() {
    return kTools;
}

}  // namespace wn::catalog
