#include "catalog/tools/graphics_tools.h"

#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json VisualCatalogSchema() {
    return InterimSchema({
        {"collections", Interim::StringList},
        {"detail", Interim::String},
    });
}

Json SmartClipsSchema() {
    return InterimSchema({
        {"tier", Interim::String},
        {"query", Interim::String},
    });
}

Json DescribeSmartClipSchema() {
    return InterimSchema({
        {"preset", Interim::String},
        {"tier", Interim::String},
        {"slug", Interim::String},
        {"sequence_id", Interim::Integer},
        {"clip_id", Interim::Integer},
        {"at_ticks", Interim::Integer},
        {"at_seconds", Interim::Number},
        {"include_trace", Interim::Boolean},
        {"include_boxes", Interim::Boolean},
    });
}

Json PlaceSmartClipSchema() {
    return InterimSchema(
        {
            {"tier", Interim::String},
            {"slug", Interim::String},
            {"sequence_id", Interim::Integer},
            {"text", Interim::String},
            {"clip_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"tier", "slug"});
}

Json AddBlankClipSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"color", Interim::String},
            {"name", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"duration_ticks", Interim::Integer},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id"});
}

Json SetBlankColorSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"color", Interim::String},
        },
        {"sequence_id", "color"});
}

// Particle and backdrop clips take the same arguments; only the wording of preset differs between them.
Json AddGeneratedClipSchema(bool /*backdrop*/) {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"preset", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id", "preset"});
}

Json SetGeneratedParameterSchema() {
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

Json ResetGeneratedParameterSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
        },
        {"sequence_id", "clip_id", "parameter"});
}

Json SetGeneratedParameterAnimationSchema() {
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

Json SetGeneratedParameterCurveSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
            {"curve", Interim::Object},
        },
        {"sequence_id", "clip_id", "parameter", "curve"});
}

Json AddGraphicSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"preset", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"duration_seconds", Interim::Number},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id", "preset"});
}

Json InspectLottieSchema() {
    return InterimSchema({
        {"lottie_json", Interim::String},
        {"name", Interim::String},
        {"node_offset", Interim::Integer},
        {"node_limit", Interim::Integer},
        {"path", Interim::String},
    });
}

Json AddLottieSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"lottie_json", Interim::String},
            {"name", Interim::String},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id", "lottie_json"});
}

// A reset names the parameter only; a set also takes the value fields.
Json GraphicParameterSchema(bool reset) {
    std::vector<InterimProperty> properties = {
        {"sequence_id", Interim::Integer},
        {"clip_id", Interim::Integer},
        {"parameter_id", Interim::String},
    };
    if (!reset) {
        properties.insert(properties.end(), {
                                                {"text_value", Interim::String},
                                                {"number_value", Interim::Number},
                                                {"color_value", Interim::String},
                                                {"toggle_value", Interim::Boolean},
                                                {"choice_value", Interim::String},
                                                {"sound_value", Interim::String},
                                                {"point_x", Interim::Number},
                                                {"point_y", Interim::Number},
                                                {"media_id", Interim::Integer},
                                                {"media_in_ticks", Interim::Integer},
                                                {"media_out_ticks", Interim::Integer},
                                            });
    }
    return InterimSchema(std::move(properties), {"sequence_id", "clip_id", "parameter_id"});
}

constexpr ToolEntry kTools[] = {
    {.name = "visual_catalog",
     .title = "Visual Catalog",
     .hints = kReadOnly | kIdempotent,
     .schema = VisualCatalogSchema,
     .description =
         "List every effect, Look, transition, title layout, Graphic preset, bundled Graphic sound, particle "
         "preset, backdrop, gradient preset, caption style, and title animation known to this build. Each entry "
         "explains its behavior, exact stable slug, availability, intended command, and editable parameters with "
         "types, ranges, defaults, units, and choices. Omitted parameter metadata uses "
         "parameter_metadata_defaults. Name collections to read only some lists, and ask for detail=summary to "
         "choose among items without their full parameter contracts."},
    {.name = "creative_reference",
     .title = "Creative Reference",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Read complete machine-readable help for choosing and using every effect, Look, transition, title "
         "layout, Graphic, particle, backdrop, title animation, and bundled Graphic sound in this build. "
         "Includes selection rules, every visual catalog item at summary detail with its help, availability, and "
         "parameter keys, the merged Graphics wall, exact commands, and semantic verification guidance. Read "
         "visual_catalog with collections for the full parameter contracts. Use this before a creative workflow "
         "when the best asset or processor is not already known."},
    {.name = "smart_clips",
     .title = "Graphics",
     .hints = kReadOnly | kIdempotent,
     .schema = SmartClipsSchema,
     .description =
         "Browse the Graphics wall: title presets, packages, backdrops, particles, and title motions in one "
         "tiered, searchable list, with the tier, group, and slug each item carries in the panel. Filter with "
         "tier and query, exactly as the panel's kind list and search field do. visual_catalog reports each "
         "source catalog separately; this is the merged browse the interface gained. Place what it finds with "
         "place_smart_clip."},
    {.name = "describe_smart_clip",
     .title = "Describe Graphic",
     .hints = kReadOnly | kIdempotent,
     .schema = DescribeSmartClipSchema,
     .description =
         "Explain one installed Graphic package or one placed Graphic instance from its authored model. Reports "
         "intent, clock, ordered timeline events, parameter meanings and writes, media-slot states, sounds, "
         "fonts, and an optional instance binding trace. Use catalog_poster_image to see the corresponding "
         "poster and frame_image to judge a placed result."},
    {.name = "place_smart_clip",
     .title = "Place Graphic",
     .hints = kChangesState,
     .schema = PlaceSmartClipSchema,
     .description =
         "Do what activating one tile in the Graphics wall does. A titles, packages, backdrops, or particles "
         "slug is placed as its own clip at the playhead on an unlocked video track; a title_motion slug is "
         "applied to the title named by clip_id. This dispatches to add_title, add_graphic, add_backdrop_clip, "
         "add_particle_clip, and set_title_animation, which stay the authority on every refusal and are "
         "unchanged; call one of them directly when the tier is already known."},
    {.name = "add_blank_clip",
     .title = "Add Blank Clip",
     .hints = kChangesState,
     .schema = AddBlankClipSchema,
     .description =
         "Place a generated field of one color on an unlocked video track. A Blank reads no media, so it can be "
         "any length, and everything interesting about it is what goes in its effect stack: a particle system, a "
         "gradient, a matte behind a lower third. Without at_seconds this starts at the playhead, without "
         "track_id it uses the active video row, and without a duration it runs five seconds. The reply names "
         "clip_id and track_id."},
    {.name = "set_blank_color",
     .title = "Set Blank Color",
     .hints = kChangesState | kIdempotent,
     .schema = SetBlankColorSchema,
     .description =
         "Set the color a Blank or Visualization clip paints under whatever its effects draw, including its "
         "alpha. Clips of other kinds are skipped rather than refused, which is what the other clip attribute "
         "tools do with a mixed selection. Read the result back with sequence_state, which reports blank_color "
         "on both kinds. That is a different field from background, which is what fills where a fit leaves bars."},
    {.name = "add_particle_clip",
     .title = "Add Particle Clip",
     .hints = kChangesState,
     .schema = [] { return AddGeneratedClipSchema(false); },
     .description = "Place a Particle preset as its own generated clip on a video track."},
    {.name = "add_backdrop_clip",
     .title = "Add Backdrop Clip",
     .hints = kChangesState,
     .schema = [] { return AddGeneratedClipSchema(true); },
     .description =
         "Place an animated background or transparent overlay graphic as its own generated Backdrop clip on a "
         "video track. The reply carries the clip as sequence_state reports it, including the parameters the "
         "Backdrop arrived with. A missing track, an audio track, and a locked track are each refused by name."},
    {.name = "set_generated_parameter",
     .title = "Set Generated Parameter",
     .hints = kChangesState,
     .schema = SetGeneratedParameterSchema,
     .description =
         "Set one parameter of a Backdrop or Particle clip. These are the clip's own source values rather than "
         "entries in its effect stack, so set_effect_parameter cannot reach them and this is their equivalent. "
         "Writes a keyframe when the parameter is animated and the constant when it is not, as one undo step. "
         "The reply reports the whole parameter back, curve included."},
    {.name = "reset_generated_parameter",
     .title = "Reset Generated Parameter",
     .hints = kChangesState,
     .schema = ResetGeneratedParameterSchema,
     .description = "Return one Backdrop or Particle clip parameter to the value its preset gives it, removing any "
                    "keyframes."},
    {.name = "set_generated_parameter_animation",
     .title = "Set Generated Parameter Animation",
     .hints = kChangesState,
     .schema = SetGeneratedParameterAnimationSchema,
     .description =
         "Turn keyframing on or off for one Backdrop or Particle clip parameter. Turning it on writes the first "
         "key at the time given; turning it off keeps the value there."},
    {.name = "set_generated_parameter_curve",
     .title = "Set Generated Parameter Curve",
     .hints = kChangesState,
     .schema = SetGeneratedParameterCurveSchema,
     .description =
         "Replace one Backdrop or Particle clip parameter's whole curve. Keyframe times are offsets from the "
         "clip's start, the way sequence_state reports them. This writes keys, interpolations, and handles "
         "together, which is every edit a per-keyframe tool would make in one call."},
    {.name = "add_graphic",
     .title = "Add Graphic",
     .hints = kChangesState,
     .schema = AddGraphicSchema,
     .description =
         "Place an installed Graphic preset on an unlocked video track. Without track_id this uses the active "
         "video row. A named track that is missing, not a video row, or locked is refused by name. The complete "
         "installed definition is copied into the project, so a later preset update cannot alter this clip. The "
         "reply names clip_id and track_id."},
    {.name = "inspect_lottie",
     .title = "Inspect Lottie",
     .hints = kReadOnly | kIdempotent,
     .schema = InspectLottieSchema,
     .description =
         "Convert a Bodymovin composition without changing the project. Give an absolute .json or .lottie path, "
         "or give lottie_json for an animation an agent is authoring. The reply reports conversion quality, "
         "canvas and timing, drawable and animated feature counts, a paged typed node inventory, bundled fonts, "
         "editable Graphic parameters, supported features found, and every skipped_features entry. Use this "
         "before add_lottie. File reading, archive expansion, JSON parsing, validation, and inspection run off "
         "the UI thread."},
    {.name = "add_lottie",
     .title = "Add Lottie",
     .hints = kChangesState,
     .schema = AddLottieSchema,
     .description =
         "Import a custom Lottie animation and place it on the sequence as one Graphic clip, in one undo step. "
         "This is the path for custom motion graphics, vectors, and animation an agent authors itself: write "
         "Bodymovin JSON, inspect it with inspect_lottie, then call this with the same lottie_json body. Do not "
         "rasterize frames to PNG unless a still was requested. Author a Bodymovin composition (v, fr, ip, op, "
         "w, h, layers); the inspector is the authority on what this build converted and skipped. Use add_title "
         "for the caption channel or an ordinary editable title, and use Lottie text when its typography is part "
         "of the vector scene. Static SVG stills use import_media and place_media. A Lottie file also uses "
         "import_media and place_media, which keep file reading off the UI thread. Without track_id the clip is "
         "inserted on a free video row above the picture. A named row overwrites. The reply names clip_id, "
         "track_id, duration, history, the sequence_state clip readback, and the same typed inspection summary, "
         "including skipped_features, used before placement."},
    {.name = "set_graphic_parameter",
     .title = "Set Graphic Parameter",
     .hints = kChangesState | kIdempotent,
     .schema = [] { return GraphicParameterSchema(false); },
     .description =
         "Set one typed Inspector parameter on a Graphic clip. Give the value field matching the catalog type. A "
         "clip that is not a Graphic and a locked row are refused by name. The preset typeface is not an exposed "
         "parameter and cannot be changed. The reply names clip_id and parameter_id."},
    {.name = "reset_graphic_parameter",
     .title = "Reset Graphic Parameter",
     .hints = kChangesState,
     .schema = [] { return GraphicParameterSchema(true); },
     .description =
         "Remove one Graphic parameter override and restore the value stored in the clip's project snapshot. A "
         "clip that is not a Graphic and a locked row are refused by name."},
};

}  // namespace

std::span<const ToolEntry> GraphicsTools() {
    return kTools;
}

}  // namespace wn::catalog
