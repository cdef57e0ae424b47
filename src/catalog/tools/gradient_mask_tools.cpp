/*
 * Builds the JSON input schemas and catalog entries for tools that edit an effect's gradient and
 * for tools that manage a clip's reusable alpha masks. Each gradient schema function starts from a
 * shared property set, adds its own fields with ranges and help text through Set, and hands the
 * result with its required names to ObjectSchema. All mask schemas come from MaskToolSchema, which
 * picks fields by comparing the tool name it is given. The kTools table pairs each name with a
 * title, hint flags, a schema builder and a description, and GradientMaskTools hands that table
 * out as a span.
 */
#include "catalog/tools/gradient_mask_tools.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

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

// Shared by at_seconds and at_ticks in both the add and the set stop schemas, so the two ways of
// naming an instant carry identical help. Neither is in any required list, so a stop call may omit
// both.
constexpr const char* kInstantText = "The timeline instant to act at.";

// The gradient target, then the lane every stop lives in.
Json GradientStopProperties() {
    // Each call builds a new object, so each of the three stop schemas gets its own copy and the
    // fields one adds never appear in another.
    Json properties = GradientTargetProperties();
    properties.Set("lane", GradientStopLaneProperty());
    return properties;
}

// Offset is a percent along the ramp from 0 to 100, so 25 puts the stop a quarter of the way in.
// Color and opacity are not fields here because the new stop copies what the ramp already shows at
// that offset. The required list holds only the target, the lane and the offset.
Json AddGradientStopSchema() {
    Json properties = GradientStopProperties();
    properties.Set("offset", NumberSchema({.minimum = 0.0,
                                           .maximum = 100.0,
                                           .text = "Where along the ramp the stop sits. The new stop takes the color "
                                                   "and opacity the ramp already has there, so the gradient looks "
                                                   "the same until it is moved."}));
    properties.Set("at_seconds", SecondsProperty(kInstantText));
    properties.Set("at_ticks", TicksProperty(kInstantText));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "lane", "offset"});
}

// A stop is named by stop_id alone, with a minimum of 1, so 0 or a negative id fails the schema.
// The rule that a lane keeps its last stop appears only in the help text, because the schema
// cannot express it.
Json RemoveGradientStopSchema() {
    Json properties = GradientStopProperties();
    properties.Set("stop_id", IntegerSchema({.minimum = 1,
                                             .text = "The stop, as sequence_state reports it under "
                                                     "gradient.color_stops or gradient.opacity_stops. A lane keeps "
                                                     "its last stop."}));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "lane", "stop_id"});
}

// Only the target, lane and stop_id are required, so a call may change a single aspect, such as
// interpolation, and leave the rest. Color and opacity are both offered because the schema cannot
// tell which kind of lane the stop lives in; their texts say each kind takes only one of them.
Json SetGradientStopSchema() {
    Json properties = GradientStopProperties();
    properties.Set("stop_id", IntegerSchema({.minimum = 1,
                                             .text = "The stop to change, from the effect's gradient in "
                                                     "sequence_state or from the result of add_gradient_stop."}));
    properties.Set("offset",
                   NumberSchema({.minimum = 0.0, .maximum = 100.0, .text = "Where along the ramp the stop sits."}));
    properties.Set("color", StringSchema("A color stop's color, as a hex color. Not taken for an opacity stop, "
                                         "which has opacity instead."));
    properties.Set("opacity", NumberSchema({.minimum = 0.0,
                                            .maximum = 100.0,
                                            .text = "An opacity stop's transparency. Not taken for a color stop, "
                                                    "which has color instead."}));
    // The bounds of 1 and 99 keep the halfway point strictly inside the span. With stops at 20 and
    // 60, a midpoint of 50 puts the halfway blend at 40, and a midpoint of 25 moves it to 30.
    properties.Set("midpoint", NumberSchema({.minimum = 1.0,
                                             .maximum = 99.0,
                                             .text = "Where the halfway point of the travel to the next stop sits, "
                                                     "as a percent of the span. 50 is a plain blend; moving it "
                                                     "biases the blend without adding a stop."}));
    // Interpolation is an enum with no instant of its own; the entry's description names it as the
    // one stop property that is not keyframable.
    properties.Set("interpolation", StringEnumSchema({"linear", "smooth", "hold"},
                                                     "How this stop travels to the next one. hold makes a hard band, "
                                                     "smooth eases both ends."));
    properties.Set("at_seconds", SecondsProperty(kInstantText));
    properties.Set("at_ticks", TicksProperty(kInstantText));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "lane", "stop_id"});
}

// Only sequence_id and effect_id are required, so each of the six settings can be set alone.
Json SetGradientSchema() {
    Json properties = GradientTargetProperties();
    // The schema does not tie shape to ramp_source. A shape sent with luminance or pattern still
    // passes, and per its text it is then not consulted.
    properties.Set("shape", StringEnumSchema({"linear", "radial", "angular", "reflected", "diamond"},
                                             "How the ramp is laid over the frame. Only consulted when ramp_source "
                                             "is position."));
    properties.Set("repeat", StringEnumSchema({"clamp", "repeat", "mirror"}, "What happens outside the ramp."));
    properties.Set("space", StringEnumSchema({"srgb", "linear", "oklab"},
                                             "The space two color stops interpolate through. oklab keeps chroma "
                                             "across the middle of a ramp between complements, where srgb passes "
                                             "through a dead grey."));
    properties.Set("reverse", BooleanSchema("Flip the ramp end for end."));
    properties.Set("dither", BooleanSchema("Break up the ramp with a pixel-level dither, which is what keeps a long "
                                           "fade from banding on 8-bit output."));
    properties.Set("ramp_source", StringEnumSchema({"position", "luminance", "pattern"},
                                                   "What the ramp is read by. position lays it over the frame, "
                                                   "luminance maps it against the picture's own brightness, and "
                                                   "pattern lets the effect's own generator index it."));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id"});
}

// The preset is a free string rather than an enum because presets saved on the machine join the
// built-in ones. Per its text, matching by slug and refusing an unknown name happen when the tool
// runs.
Json ApplyGradientPresetSchema() {
    Json properties = GradientTargetProperties();
    properties.Set("preset", StringSchema("The preset to apply, by the slug of its name. Both the built-in presets "
                                          "and the ones saved on this machine are matched; visual_catalog lists "
                                          "every one under gradient_presets, and a wrong name is refused with the "
                                          "list."));
    return ObjectSchema(std::move(properties), {"sequence_id", "effect_id", "preset"});
}

// The points of a marquee or a freeform area, as fractions of the source picture.
Json MaskPointsProperty() {
    Json point = ObjectSchema(
        Properties({
            {"x", NumberSchema({.minimum = 0.0,
                                .maximum = 1.0,
                                .text = "Horizontal position as a fraction of the source width, 0 at the left edge."})},
            {"y", NumberSchema({.minimum = 0.0,
                                .maximum = 1.0,
                                .text = "Vertical position as a fraction of the source height, 0 at the top edge."})},
        }),
        {"x", "y"});
    return ArraySchema(std::move(point), {.minItems = 2,
                                          .maxItems = 1024,
                                          .text = "Two opposite corners for a marquee, or the ordered vertices of a "
                                                  "closed freeform polygon."});
}

// Every mask tool targets a clip; the rest is picked by the tool's name.
Json MaskToolSchema(std::string_view toolName) {
    // clip_id is the only field every mask tool requires, and sequence_id is optional throughout.
    // mask_state and add_mask return early, before mask_id becomes required. Every other name,
    // remove_mask included, falls through to a required mask_id. remove_mask matches none of the
    // later branches, so its schema is just sequence_id, clip_id and mask_id.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_id", ClipIdProperty()},
    });
    std::vector<std::string> required = {"clip_id"};
    if (toolName == "mask_state") {
        // Here mask_id stays out of the required list, so mask_state can be called for a whole
        // clip.
        properties.Set("mask_id", IntegerSchema({.minimum = 1,
                                                 .text = "Optional mask id. Includes its complete editable "
                                                         "definition."}));
        return ObjectSchema(std::move(properties), std::move(required));
    }
    if (toolName == "add_mask") {
        // add_mask needs no mask_id because it creates the mask. All three of its own fields are
        // optional, and the ellipse default exists only in the text.
        properties.Set("shape", StringEnumSchema({"rectangle", "ellipse"},
                                                 "Default ellipse. Coordinates are fractions of source width and "
                                                 "height."));
        properties.Set("name", StringSchema("Optional mask name, up to 256 characters."));
        properties.Set("use_for_alpha",
                       BooleanSchema("Bind to clip alpha as part of the same undo step. Default true."));
        return ObjectSchema(std::move(properties), std::move(required));
    }
    // From this point every tool requires mask_id, which is added to the same required vector that
    // already holds clip_id.
    properties.Set("mask_id", IntegerSchema({.minimum = 1, .text = "Mask id from mask_state or sequence_state."}));
    required.push_back("mask_id");
    if (toolName == "edit_mask") {
        // An open object: a whole versioned definition as mask_state gives it, judged by the editor.
        Json definition = Json::MakeObject();
        // With only a type and no listed properties, any object passes the schema. The text's rule
        // that the mask identity must match mask_id is not expressed here.
        definition.Set("type", "object");
        properties.Set("definition",
                       WithDescription(std::move(definition),
                                       "Complete versioned mask from mask_state. Edit contours, point ids, Bezier "
                                       "tangents, combine modes, and curves. Existing mask identity must match "
                                       "mask_id. Applied in one undo step."));
        required.push_back("definition");
    } else if (toolName == "add_mask_area") {
        properties.Set("shape", StringEnumSchema({"rectangle", "ellipse", "path"},
                                                 "Two corners for marquees, or a closed freeform polygon."));
        properties.Set("points", MaskPointsProperty());
        properties.Set("combine", StringEnumSchema({"add", "subtract", "intersect", "replace", "exclude"},
                                                   "How this area joins the ones already on the mask. Defaults to "
                                                   "add."));
        // Both shape and points are required, so a freeform area cannot be added without its
        // polygon; combine is optional.
        required.insert(required.end(), {"shape", "points"});
    } else if (toolName == "remove_mask_area") {
        properties.Set("contour_id", IntegerSchema({.minimum = 1,
                                                    .text = "Contour id from mask_state, naming the area to remove "
                                                            "from the mask."}));
        required.push_back("contour_id");
    } else if (toolName == "set_mask_parameter") {
        // The parameter is a free string because it may embed contour and point ids, as in Contour
        // 3/Point 7/In X. The schema does not check its form.
        properties.Set(
            "parameter",
            StringSchema("Threshold in 0-1 score, Feather or Expand in source pixels, Opacity in percent; Contour "
                         "<id>/Position X, Position Y, Width, Height in source fractions, Rotation in degrees, "
                         "Opacity in percent, or Blur in source pixels. Contour <id>/Point <id>/X, Y, In X, In Y, "
                         "Out X, Out Y edit animated Bezier vertices and relative tangents. Switches Use, Enabled, "
                         "Invert, Antialias take 0 or 1. Falloff: 0 Smooth, 1 Linear, 2 Ease In, 3 Ease Out. "
                         "Direction: 0 Both, 1 Inside, 2 Outside."));
        // One range serves every unit the parameter may name, so the schema bounds the value only
        // to plus or minus a million. A narrower per-parameter range, such as 0 to 1 for
        // Threshold, is not enforced here.
        properties.Set("value", NumberSchema({.minimum = -1000000.0,
                                              .maximum = 1000000.0,
                                              .text = "The new value, in the unit the parameter above names."}));
        properties.Set("at_ticks", TicksProperty("The timeline instant to key at. Without it, the sequence playhead "
                                                 "is used. Stored as clip-local ticks clamped to the clip."));
        properties.Set("at_seconds", SecondsProperty("The timeline instant to key at."));
        // keyframe and the two instant fields are optional; only parameter and value are added to
        // the required list below.
        properties.Set("keyframe",
                       BooleanSchema("Create a key at the named instant. Animated curves always receive a key."));
        required.insert(required.end(), {"parameter", "value"});
    }
    return ObjectSchema(std::move(properties), std::move(required));
}

// The five gradient tools carry kChangesState with kIdempotent, the mask editors carry
// kChangesState alone, and mask_state carries kReadOnly; flags are combined with a bitwise or. The
// mask entries wrap MaskToolSchema in captureless lambdas so that each passes its own name. Each
// literal must match the branch it needs, or the tool gets only the fallback fields.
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

// kTools has static storage, so the returned span stays valid for the whole program and lists the
// twelve entries in table order.
std::span<const ToolEntry> GradientMaskTools() {
    return kTools;
}

}  // namespace wn::catalog
