/*
 * Builds the input schemas and catalog entries for the graphics tools: browsing the catalog and
 * the Graphics wall, placing blank, particle, backdrop, Graphic and Lottie clips, and editing
 * generated and Graphic clip parameters. Small helpers hold the pieces that several schemas
 * repeat, such as the five-tier enum, the placement mode enum and the generated-parameter base, so
 * those stay identical across tools. Each schema function returns a newly built ObjectSchema. The
 * kTools table stores the builder rather than its result, paired with a name, title, hint flags
 * and description, and GraphicsTools exposes the table unchanged as a span.
 */
#include "catalog/tools/graphics_tools.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// smart_clips, describe_smart_clip and place_smart_clip name the same five tiers, each in its own words.
Json TierSchema(std::string text) {
    // Only the help text varies between callers. The five values and their order are fixed here,
    // so a tier accepted by smart_clips is accepted by place_smart_clip as well.
    return StringEnumSchema({"titles", "packages", "backdrops", "particles", "title_motion"}, std::move(text));
}

Json PlacementModeSchema(std::string text) {
    // The schema sets no default value. Each caller states overwrite as the default in its text,
    // and add_lottie's text also says when the field is ignored.
    return StringEnumSchema({"overwrite", "insert"}, std::move(text));
}

// The generated-parameter tools address one parameter of a Backdrop or Particle clip, then add their own.
Json GeneratedParameterSchema(std::initializer_list<std::pair<std::string, Json>> own,
                              std::vector<std::string> ownRequired) {
    // The base from GeneratedParameterProperties comes first, then each of the tool's own fields
    // is Set in the order given. The required list always begins with sequence_id, clip_id and
    // parameter, and the tool's own names are appended. So set_generated_parameter requires those
    // three plus value, while reset passes two empty lists and requires the three alone.
    Json properties = GeneratedParameterProperties();
    for (const auto& [name, schema] : own) properties.Set(name, schema);
    std::vector<std::string> required = {"sequence_id", "clip_id", "parameter"};
    required.insert(required.end(), ownRequired.begin(), ownRequired.end());
    return ObjectSchema(std::move(properties), std::move(required));
}

// No required list is passed, so both fields are optional and an empty call returns every list at
// full detail. collections accepts only values from VisualCatalogCollections, needs at least one
// entry, and rejects a list that names the same key twice.
Json VisualCatalogSchema() {
    return ObjectSchema(Properties({
        {"collections",
         ArraySchema(StringEnumSchema(VisualCatalogCollections()),
                     {.minItems = 1,
                      .uniqueItems = true,
                      .text = "Only these lists, each by its key in the reply. Every list when left out. counts and "
                              "parameter_metadata_defaults are always returned."})},
        {"detail", StringEnumSchema({"full", "summary"},
                                    "full, the default, gives every parameter's type, range, default, unit, and "
                                    "choices, every preset's values, every Look recipe, and every Graphic's fonts. "
                                    "summary keeps each item's name, slug, help, availability, and commands, and "
                                    "lists its parameters in parameter_keys by the key its configure tool takes, at "
                                    "about a quarter of the size.")},
    }));
}

// Both fields are optional, so an empty call lists every tier unfiltered, which matches the
// panel's opening state.
Json SmartClipsSchema() {
    return ObjectSchema(Properties({
        {"tier", TierSchema("One kind of graphic. Omit for all of them, which is what the panel opens on.")},
        {"query", StringSchema("The same search the panel's field runs: every word has to appear in an item's name, "
                               "group, detail, or keywords.")},
    }));
}

// Nothing is required because the fields serve different kinds of address: preset alone for a
// package, tier with slug for a catalog item, or sequence_id with clip_id for a placed clip. The
// schema cannot express those pairings, so a call missing its partner field still passes here.
// Both at_ticks and at_seconds may be sent; per the text, ticks win.
Json DescribeSmartClipSchema() {
    return ObjectSchema(Properties({
        {"preset", StringSchema("A package preset id from smart_clips or visual_catalog. Use this alone for a catalog "
                                "item.")},
        {"tier", TierSchema("The Graphics tier. Package explanations require packages; the other tiers are listed so "
                            "an invalid address can give a precise correction.")},
        {"slug", StringSchema("The item slug from smart_clips.")},
        {"sequence_id", SequenceIdProperty()},
        {"clip_id", ClipIdProperty("A placed Graphic clip. Give sequence_id with it.")},
        {"at_ticks", TicksProperty("The timeline instant for a placed clip, or authored instant for a catalog item.")},
        {"at_seconds", SecondsProperty("The same instant in seconds. at_ticks takes precedence.")},
        {"include_trace", BooleanSchema("Include every resolved binding write. Defaults to true for a placed "
                                        "instance.")},
        {"include_boxes", BooleanSchema("Include resolved node rectangles at the instant. Defaults to false.")},
    }));
}

// Only tier and slug are required. sequence_id is built inline rather than from SequenceIdProperty
// so that its text can state the active-sequence default. text and clip_id each apply to one tier,
// though the schema accepts them with any tier. Duration is given in seconds only, with no ticks
// form.
Json PlaceSmartClipSchema() {
    return ObjectSchema(
        Properties({
            {"tier", TierSchema("Which catalog the slug belongs to.")},
            {"slug", StringSchema("The item's slug as smart_clips reports it. A titles slug also accepts the preset's "
                                  "name, in any case, with spaces or hyphens.")},
            {"sequence_id", IntegerSchema({.minimum = 1, .text = "Defaults to the active sequence."})},
            {"text", StringSchema("titles only: the words the title shows. Defaults to Title, the same as Ctrl+T.")},
            {"clip_id",
             IntegerSchema({.minimum = 1, .text = "title_motion only: the title clip to apply the motion to."})},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"duration_seconds", SecondsOnlyProperty("How long the result is.")},
            {"track_id", TrackIdProperty()},
            {"mode", PlacementModeSchema("Overwrite is the default.")},
        }),
        {"tier", "slug"});
}

// Only sequence_id is required; position, track, mode and both duration forms are optional, and
// per the entry's description a missing duration gives five seconds. Color is one free string: a
// hex color, with or without an alpha pair, or the word transparent.
Json AddBlankClipSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"color", StringSchema("Hex color such as #000000 or #35D4FF80, or transparent. Opaque black when it is "
                                   "left out.")},
            {"name", StringSchema("Clip name. Blank when it is left out.")},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"duration_seconds", DurationSecondsProperty("How long the result is.")},
            {"duration_ticks", DurationTicksProperty("How long the result is.")},
            {"track_id", TrackIdProperty()},
            {"mode", PlacementModeSchema("Overwrite is the default. Insert opens time on synchronized tracks.")},
        }),
        {"sequence_id"});
}

// color is required and clip_ids is not; the schema leaves open what an omitted clip_ids
// addresses.
Json SetBlankColorSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {"color", StringSchema("Hex color such as #000000 or #35D4FF80, or transparent.")},
                        }),
                        {"sequence_id", "color"});
}

// Particle and backdrop clips take the same arguments; only the wording of preset differs between them.
Json AddGeneratedClipSchema(bool backdrop) {
    // backdrop changes only the preset text. Every other field, and the required pair of
    // sequence_id and preset, is the same for both kinds. The counts and the held-out rule exist
    // only in the text, so a held-out backdrop slug passes the schema.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"preset",
             StringSchema(backdrop
                              ? "Backdrop slug reported by visual_catalog, such as backdrop_aurora or "
                                "backdrop_pixel_plasma. Eleven of the eighty-three are held out of every placement "
                                "tool; visual_catalog reports placeable false and a hold_reason for those, and naming "
                                "one here is refused as backdrop_not_placeable rather than treated as a spelling "
                                "mistake. A backdrop is a clip source rather than an effect, so add_effect cannot "
                                "place one and set_generated_parameter, not set_effect_parameter, is what edits it "
                                "afterwards."
                              : "Particle preset slug reported by visual_catalog, such as snow, embers, or "
                                "bokeh_drift. All twenty-eight can be placed. A particle system is a clip source "
                                "rather than an effect, so add_effect cannot place one and set_generated_parameter, "
                                "not set_effect_parameter, is what edits its forty-one controls afterwards.")},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"duration_seconds", SecondsOnlyProperty("How long the result is.")},
            {"track_id", TrackIdProperty()},
            {"mode", PlacementModeSchema("Overwrite is the default.")},
        }),
        {"sequence_id", "preset"});
}

// value has only a generic bound of plus or minus a billion because one schema serves every
// parameter. The real range is reported by visual_catalog and is not applied here.
Json SetGeneratedParameterSchema() {
    return GeneratedParameterSchema(
        {
            {"value", NumberSchema({.minimum = -1000000000.0,
                                    .maximum = 1000000000.0,
                                    .text = "The value to write, in the parameter's own unit. visual_catalog reports "
                                            "the unit, the minimum, and the maximum for every parameter of every "
                                            "effect, and sequence_state reports them again for the instance on the "
                                            "clip."})},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
        },
        {"value"});
}

// With no fields of its own, the schema is the base properties with sequence_id, clip_id and
// parameter required.
Json ResetGeneratedParameterSchema() {
    return GeneratedParameterSchema({}, {});
}

// animated is required. The instant fields are optional and, per the text, set where the first key
// goes or where the kept value is read.
Json SetGeneratedParameterAnimationSchema() {
    return GeneratedParameterSchema(
        {
            {"animated", BooleanSchema("true enables animation with a key at the time. false keeps the value there "
                                       "and removes keys.")},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
        },
        {"animated"});
}

// The curve field alone is added and required; its shape is whatever AnimationCurveProperty
// defines.
Json SetGeneratedParameterCurveSchema() {
    return GeneratedParameterSchema({{"curve", AnimationCurveProperty()}}, {"curve"});
}

// duration_seconds is optional and given in seconds only. Per its text it is rounded down to a
// whole frame and must still cover one. At 25 frames per second, 0.05 seconds becomes one frame,
// while 0.03 seconds becomes zero frames and does not meet that rule.
Json AddGraphicSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"preset", StringSchema("Graphic preset id reported by visual_catalog.")},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"duration_seconds", SecondsOnlyProperty("Optional clip duration, rounded down to a whole frame. Must "
                                                     "cover at least one frame. Omitted uses the preset duration.")},
            {"track_id", TrackIdProperty()},
            {"mode", PlacementModeSchema("Overwrite is the default. Insert opens time on synchronized tracks.")},
        }),
        {"sequence_id", "preset"});
}

// Nothing is required, because the text asks for exactly one of lottie_json or path, which the
// schema cannot express. node_offset and node_limit page the node list. With an offset of 128 and
// the default limit of 128, a call returns nodes 128 through 255.
Json InspectLottieSchema() {
    return ObjectSchema(Properties({
        {"lottie_json", StringSchema("The complete Bodymovin JSON composition. The CLI also accepts "
                                     "--lottie-json-file <file>. Keep it under 4 MiB so JSON-RPC escaping stays below "
                                     "the transport limit. Use inspect_lottie with the same body before placement.")},
        {"name", StringSchema("Graphic name. Omitted uses the composition nm.")},
        {"node_offset", IntegerSchema({.minimum = 0,
                                       .text = "Zero-based first converted vector node to return. Used by "
                                               "inspect_lottie; ignored by add_lottie."})},
        {"node_limit", IntegerSchema({.minimum = 1,
                                      .maximum = 256,
                                      .text = "Maximum converted vector nodes to return, from 1 through 256. Defaults "
                                              "to 128. Used by inspect_lottie; ignored by add_lottie."})},
        {"path", StringSchema("Absolute path to a Bodymovin .json file or .lottie archive. Give this or lottie_json, "
                              "not both. File inspection runs off the UI thread.")},
    }));
}

// Unlike inspect_lottie, there is no path field and lottie_json is required, so this tool takes
// only an inline body. The track_id and mode texts describe two cases: with a track named, mode
// applies; without one, the clip goes on a free row and mode is ignored.
Json AddLottieSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"lottie_json", StringSchema("The complete Bodymovin JSON composition. Keep it under 4 MiB so JSON-RPC "
                                         "escaping stays below the transport limit. Pass the identical body to "
                                         "inspect_lottie first so skipped features are known before this edit.")},
            {"name", StringSchema("Clip and Graphic name. Omitted uses the composition nm.")},
            {"at_seconds", SecondsProperty("The timeline instant to act at.")},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
            {"track_id", TrackIdProperty("A video track to aim at, from sequence_state; the clip overwrites whatever "
                                         "is under it there. Omit to let Zorvane pick a free video row above the "
                                         "picture, or add one.")},
            {"mode", PlacementModeSchema("Used when track_id is named. Overwrite is the default. Insert opens time on "
                                         "synchronized tracks. Without track_id the clip is inserted on a free row "
                                         "and this is ignored.")},
        }),
        {"sequence_id", "lottie_json"});
}

// A reset names the parameter only; a set also takes the value fields, none of them required.
Json GraphicParameterSchema(bool reset) {
    // With reset true, the schema holds only the three addressing fields. With reset false it adds
    // eleven value fields, none required, so the schema accepts a call with no value field or with
    // several. It does not tie any value field to the parameter's type.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_id", ClipIdProperty()},
        {"parameter_id", StringSchema("Exposed parameter id reported by visual_catalog or sequence_state.")},
    });
    if (!reset) {
        // values is built as its own object first, so the whole group is added or left out by the
        // single reset check.
        const Json values = Properties({
            {"text_value", StringSchema("The value for a Text parameter, which is the copy the package draws.")},
            {"number_value", NumberSchema({.minimum = -1000000000.0,
                                           .maximum = 1000000000.0,
                                           .text = "The value for a Number parameter, inside the minimum and maximum "
                                                   "visual_catalog reports for it."})},
            {"color_value", StringSchema("Hex color such as #35D4FF or #35D4FFFF.")},
            {"toggle_value", BooleanSchema("The value for a Toggle parameter, which turns the node it drives on or "
                                           "off.")},
            {"choice_value", StringSchema("One of the parameter's reported choice labels.")},
            {"sound_value", StringSchema("A sound id from visual_catalog's graphic_sounds. An empty string or none "
                                         "means no sound, which is what the Inspector's picker calls None.")},
            {"point_x", NumberSchema({.minimum = -1000000000.0,
                                      .maximum = 1000000000.0,
                                      .text = "The horizontal half of a Point parameter, in the package's own canvas "
                                              "units."})},
            {"point_y", NumberSchema({.minimum = -1000000000.0,
                                      .maximum = 1000000000.0,
                                      .text = "The vertical half of a Point parameter, in the package's own canvas "
                                              "units."})},
            {"media_id", IntegerSchema({.minimum = 0,
                                        .text = "For a media slot: the project media item to put in it, from "
                                                "project_state. Zero empties the slot, which is what the Inspector's "
                                                "None does."})},
            {"media_in_ticks", IntegerSchema({.minimum = 0,
                                              .text = "Optional source in point for a media slot, in ticks. Omit both "
                                                      "ends to use the whole item."})},
            {"media_out_ticks", IntegerSchema({.minimum = 0,
                                               .text = "Optional source out point for a media slot, in ticks. Must be "
                                                       "greater than media_in_ticks."})},
        });
        // Each field of values is copied into properties under its own name. The required list
        // below is the same whether or not these fields were added.
        for (const auto& [name, schema] : values.AsObject()) properties.Set(name, schema);
    }
    return ObjectSchema(std::move(properties), {"sequence_id", "clip_id", "parameter_id"});
}

// The read-only entries carry kReadOnly with kIdempotent. set_blank_color and
// set_graphic_parameter carry kChangesState with kIdempotent, and every other state-changing tool
// carries kChangesState alone. creative_reference takes EmptyObjectSchema because it has no
// arguments. The lambdas fix the bool for the shared builders, so the particle and backdrop tools,
// and the set and reset Graphic parameter tools, each get their own schema from one function.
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

// Returns the static table, so the span stays valid for the whole program and lists the eighteen
// entries in table order.
std::span<const ToolEntry> GraphicsTools() {
    return kTools;
}

}  // namespace wn::catalog
