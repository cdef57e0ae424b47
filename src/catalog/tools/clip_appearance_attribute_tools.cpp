/*
 * Builds the catalog entries for nine tools that change how clips look: copying, pasting and
 * removing attribute groups, and setting scale mode, UV transform, blend mode, uniform scale,
 * scale filter and background color. Each entry in kTools pairs a name, a title and hint flags
 * with a schema-building function and a description, and ClipAppearanceAttributeTools returns the
 * whole array as a span. Most schemas start from ClipsProperties, which puts sequence_id and
 * clip_ids ahead of the tool's own settings. Paste and remove share AttributeGroupsSchema and
 * differ only in the texts they pass in. Copy is the exception: it names a single clip_id and
 * requires it.
 */
#include "catalog/tools/clip_appearance_attribute_tools.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// sequence_id and clip_ids (the selection when left out), then what the tool writes.
Json ClipsProperties(std::initializer_list<std::pair<std::string, Json>> settings) {
    // The two shared properties always come first, so every tool built on this helper takes
    // sequence_id and clip_ids under the same names. None of the callers lists clip_ids as
    // required, which is what lets these tools fall back to the selection.
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
        {"clip_ids", ClipIdsProperty()},
    });
    // The caller's settings are appended in the order they were given after the two shared
    // properties. For example, SetScaleModeSchema ends up with sequence_id, clip_ids, mode.
    for (const auto& [name, schema] : settings) properties.Set(name, schema);
    return properties;
}

// Pasting and removing name the same six groups; only what each group means differs.
struct AttributeGroupTexts {
    // There is one text per attribute group, read by AttributeGroupsSchema. Callers fill the
    // fields with designated initializers, and C++ requires those to follow this declaration
    // order, so reordering the fields means reordering both callers as well.
    const char* motion;
    const char* opacity;
    const char* crop;
    // The field is spelled audioLevels, while the schema property it feeds is audio_levels.
    const char* audioLevels;
    const char* effects;
    const char* fades;
};

// Paste and remove share this shape: six optional booleans after the clip properties. Only
// sequence_id is required, so a call may leave out all six. The tool descriptions say an unnamed
// group still takes part.
Json AttributeGroupsSchema(const AttributeGroupTexts& texts) {
    // The property keys here are the names sent over the wire, and sequence_state reports the
    // groups under the same names. Renaming a key would break that match, and it would break the
    // pairing between paste and remove.
    return ObjectSchema(ClipsProperties({
                            {"motion", BooleanSchema(texts.motion)},
                            {"opacity", BooleanSchema(texts.opacity)},
                            {"crop", BooleanSchema(texts.crop)},
                            {"audio_levels", BooleanSchema(texts.audioLevels)},
                            {"effects", BooleanSchema(texts.effects)},
                            {"fades", BooleanSchema(texts.fades)},
                        }),
                        {"sequence_id"});
}

// Copy reads exactly one clip. That is why it uses ClipIdProperty rather than ClipsProperties and
// requires clip_id next to sequence_id, so it has no selection fallback.
Json CopyAttributesSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                        }),
                        {"sequence_id", "clip_id"});
}

// Each text says what a group carries when it is pasted from the copied clip. The fades text adds
// that fades are clamped to the room the target clip has.
Json PasteAttributesSchema() {
    return AttributeGroupsSchema({
        .motion = "Position, scale, rotation, and their keyframes.",
        .opacity = "The opacity curve and the blend mode, keyframes included.",
        .crop = "Left, right, top, and bottom crop.",
        .audioLevels = "Volume and pan, keyframes included. Reaches audio clips only.",
        .effects = "The whole effect stack, in order.",
        .fades = "Fade in and out, clamped to what the target clip has room for.",
    });
}

// The same six groups as paste, with texts that describe each group's default value instead.
Json RemoveAttributesSchema() {
    // The motion text tells callers that clearing motion also clears scale mode, scale filter and
    // background color. The remove_attributes description repeats this, so the two texts have to
    // stay in agreement.
    return AttributeGroupsSchema({
        .motion = "Position, scale, rotation, and their keyframes, back to a clip centered in the frame. The scale "
                  "mode, the scale filter, and the background color belong to this group and clear with it, so "
                  "this also undoes what set_scale_mode, set_scale_filter, and set_clip_background wrote.",
        .opacity = "Opacity back to 100 percent and the blend mode back to normal, keyframes dropped.",
        .crop = "All four crop edges back to zero.",
        .audioLevels = "Volume back to 0 dB and pan back to center, keyframes dropped. Reaches audio clips only.",
        .effects = "The whole effect stack, emptied.",
        .fades = "Fade in and fade out, both cleared.",
    });
}

// mode is required next to sequence_id. The four enum values are explained in one shared text
// rather than one text per value.
Json SetScaleModeSchema() {
    return ObjectSchema(
        ClipsProperties({
            {"mode", StringEnumSchema({"none", "stretch", "aspect_fit", "aspect_fill"},
                                      "none leaves the source at its own pixel size, which is what a clip has unless "
                                      "this is set. stretch fills the frame on both axes and changes the aspect "
                                      "ratio. aspect_fit shows the whole picture and leaves bars. aspect_fill covers "
                                      "the frame and crops the overflow.")},
        }),
        {"sequence_id", "mode"});
}

// Only sequence_id is required, so every UV setting is optional. The set_uv_transform description
// says only the values given are written.
Json SetUvTransformSchema() {
    // Offsets and velocities are in percent of the clip's rect, so this bound of 10000 allows up
    // to 100 rect widths or heights of shift, or 100 rects per second of scroll, in either
    // direction.
    constexpr double kOffsetBound = 10000.0;
    // tile_u and tile_v run from 0.01 to 100, so a picture can repeat up to 100 times across the
    // rect or be enlarged up to 100 times. Rotation runs from -36000 to 36000 degrees, which is
    // 100 full turns either way.
    return ObjectSchema(
        ClipsProperties({
            {"enabled", BooleanSchema("Whether the picture is mapped onto the clip's rect by this transform. Off is "
                                      "how a clip starts and renders the picture the way the clip's fit and scale "
                                      "place it.")},
            {"wrap", StringEnumSchema({"repeat", "mirror", "edge", "transparent"},
                                      "What shows where the picture has been moved off its rect. repeat brings the "
                                      "picture back around, mirror alternates it end for end so a pattern meets "
                                      "itself, edge holds the outermost row of pixels, and transparent paints "
                                      "nothing, which leaves the track below showing or the clip's background color "
                                      "when one is set.")},
            {"offset_u", NumberSchema({.minimum = -kOffsetBound,
                                       .maximum = kOffsetBound,
                                       .text = "Percent of the clip's rect. 100 moves the picture one full rect width "
                                               "to the right."})},
            {"offset_v", NumberSchema({.minimum = -kOffsetBound,
                                       .maximum = kOffsetBound,
                                       .text = "Percent of the clip's rect. 100 moves the picture one full rect "
                                               "height down."})},
            {"velocity_u", NumberSchema({.minimum = -kOffsetBound,
                                         .maximum = kOffsetBound,
                                         .text = "Percent of the rect per second, counted from the start of the clip "
                                                 "and added to offset_u. This is an endless scroll as one number "
                                                 "rather than two keyframes that have to be extended whenever the "
                                                 "clip is trimmed."})},
            {"velocity_v", NumberSchema({.minimum = -kOffsetBound,
                                         .maximum = kOffsetBound,
                                         .text = "Percent of the rect per second, downward, added to offset_v."})},
            {"tile_u", NumberSchema({.minimum = 0.01,
                                     .maximum = 100.0,
                                     .text = "How many times the picture repeats across the rect. 1 is once, which "
                                             "is what it does without this."})},
            {"tile_v",
             NumberSchema(
                 {.minimum = 0.01, .maximum = 100.0, .text = "How many times the picture repeats down the rect."})},
            {"rotation", NumberSchema({.minimum = -36000.0,
                                       .maximum = 36000.0,
                                       .text = "Degrees clockwise about the center of the rect, corrected for the "
                                               "rect's shape so a wide clip turns rather than shears. This spins the "
                                               "picture inside the clip; the clip's own rotation is the rotation "
                                               "parameter of set_clip_parameter."})},
        }),
        {"sequence_id"});
}

// The fourteen mode names are the same names sequence_state reports under opacity.blend_mode, so a
// value that is read back can be written again unchanged.
Json SetBlendModeSchema() {
    return ObjectSchema(
        ClipsProperties({
            {"mode",
             StringEnumSchema({"normal", "multiply", "screen", "overlay", "darken", "lighten", "color_dodge",
                               "color_burn", "hard_light", "soft_light", "difference", "exclusion", "add", "subtract"},
                              "How the clip is composited over what is beneath it. These are the names "
                              "sequence_state reports back under opacity.blend_mode.")},
        }),
        {"sequence_id", "mode"});
}

// uniform is required, because leaving it out would give the tool nothing to set.
Json SetUniformScaleSchema() {
    return ObjectSchema(
        ClipsProperties({
            {"uniform", BooleanSchema("true makes width follow Scale, which is how a clip starts and what keeps it "
                                      "from being stretched. false gives the width its own value, seeded from the "
                                      "scale the clip is at so nothing moves until it is set.")},
        }),
        {"sequence_id", "uniform"});
}

// filter is required. auto is what a clip uses until this tool is called.
Json SetScaleFilterSchema() {
    return ObjectSchema(
        ClipsProperties({
            {"filter", StringEnumSchema({"auto", "smooth", "sharp"},
                                        "auto lets the compositor choose from the clip's scale, which is what a clip "
                                        "does unless this is set. smooth asks for the wider reconstruction kernel "
                                        "even at a scale auto would not resample at. sharp is nearest neighbor, for "
                                        "pixel art and screen recordings, where interpolation reads as blur.")},
        }),
        {"sequence_id", "filter"});
}

// color is a plain string schema, so the #RRGGBB, #RRGGBBAA or "transparent" forms are only stated
// in its text, not enforced by an enum or a pattern here.
Json SetClipBackgroundSchema() {
    return ObjectSchema(
        ClipsProperties({
            {"color", StringSchema("#RRGGBB or #RRGGBBAA, or \"transparent\" to clear it. Transparent means the clip "
                                   "paints nothing where its source does not reach, so a lower track shows "
                                   "through.")},
        }),
        {"sequence_id", "color"});
}

// Each entry stores the schema function rather than a built Json, so the schema is constructed
// whenever that function is called. All entries carry kChangesState | kIdempotent, and each
// description names the tools it interacts with, such as sequence_state and set_clip_parameter.
constexpr ToolEntry kTools[] = {
    {.name = "copy_attributes",
     .title = "Copy Attributes",
     .hints = kChangesState | kIdempotent,
     .schema = CopyAttributesSchema,
     .description =
         "Copy one clip into Zorvane's shared clip clipboard so Paste Attributes in the application and "
         "paste_attributes use its look. The exact clip is copied without linked partners, the user's visible "
         "selection is restored, and no undo step is created."},
    {.name = "paste_attributes",
     .title = "Paste Attributes",
     .hints = kChangesState | kIdempotent,
     .schema = PasteAttributesSchema,
     .description =
         "Put the look of the copied clip onto other clips without moving anything: source range, position, "
         "speed, and duration are never pasted, so a look cannot move a cut. Six groups travel, one boolean "
         "each, and a group nobody mentions still travels: naming effects true pastes the other five as well, so "
         "pasting one group alone means naming the other five false. Without clip_ids this applies to the "
         "current selection and whatever is linked to it, which is what Ctrl+Alt+V does. An empty clipboard is "
         "refused rather than reported as a paste of nothing, so use copy_attributes or copy a clip in the "
         "application first. One call is one undo step however many clips it touches. A locked target refuses "
         "the whole call. The reply says which groups it used and which clips it aimed at; sequence_state "
         "reports each clip's motion, opacity, crop, audio, effects, and fade, which is how to read back what "
         "landed and to confirm that an unnamed group stayed put."},
    {.name = "remove_attributes",
     .title = "Remove Attributes",
     .hints = kChangesState | kIdempotent,
     .schema = RemoveAttributesSchema,
     .description =
         "Return clips to their default look. This is the inverse of paste_attributes over the same six groups "
         "spelled the same way, and it needs no clipboard, so it is how a grade a person made is cleared as well "
         "as one this surface made. Timing is never touched: position, source range, speed, and duration stay "
         "put. A group nobody mentions is still removed, so clearing one group alone means naming the other five "
         "false, and naming all six false is refused rather than run as an edit that removes nothing. Motion "
         "carries the scale mode, the scale filter, and the background color with it, so removing motion also "
         "undoes what set_scale_mode, set_scale_filter, and set_clip_background wrote. Without clip_ids this "
         "applies to the current selection and whatever is linked to it, which is what the timeline's own Remove "
         "Attributes does. One call is one undo step however many clips it touches. A locked target refuses the "
         "whole call. sequence_state reports all six groups, which is how to read back what went and confirm "
         "that an unnamed group stayed."},
    {.name = "set_scale_mode",
     .title = "Set Scale Mode",
     .hints = kChangesState | kIdempotent,
     .schema = SetScaleModeSchema,
     .description =
         "Choose how clips whose source resolution differs from the sequence are fitted to the frame. Without "
         "clip_ids this applies to the current selection, which is what the same command in the Inspector does. "
         "Title clips are skipped: they are rendered at output resolution and have no source to fit. The mode "
         "sets the base scale and each clip's own Scale value multiplies on top, so Scale 100 under aspect_fit "
         "means exactly fitted."},
    {.name = "set_uv_transform",
     .title = "Set UV Transform",
     .hints = kChangesState | kIdempotent,
     .schema = SetUvTransformSchema,
     .description =
         "Move the source picture over the rect the clip occupies, rather than moving the rect. Offsets slide "
         "it, velocities scroll it steadily without keyframes, tiles repeat it, the rotation spins it, and wrap "
         "says what shows where it has been slid off. Without clip_ids this applies to the current selection, "
         "which is what the UV Transform rows in the Inspector do. Every value is optional and only what is "
         "given is written, so one call can turn the transform on and give it a scroll in a single undo step. "
         "While it is on the fit is Stretch, because the picture is being mapped onto the rect freely and a fit "
         "has nothing left to decide; the clip's scale_mode is untouched and comes back when the transform is "
         "turned off, and sequence_state reports both as scale_mode and effective_scale_mode. The seven values "
         "are keyframable through set_clip_parameter under the uv_ parameter names."},
    {.name = "set_blend_mode",
     .title = "Set Blend Mode",
     .hints = kChangesState | kIdempotent,
     .schema = SetBlendModeSchema,
     .description =
         "Choose how a clip is composited over what is beneath it. Without clip_ids this applies to the current "
         "selection, which is what the Blend Mode row in the Inspector does. sequence_state reports the same "
         "names under opacity.blend_mode, so what is read back is what can be written."},
    {.name = "set_uniform_scale",
     .title = "Link or Unlink Scale X",
     .hints = kChangesState | kIdempotent,
     .schema = SetUniformScaleSchema,
     .description =
         "Choose whether a clip's width follows its Scale or has a value of its own. Linked is how a clip starts "
         "and is what keeps it from being stretched; unlinking seeds the width from the scale the clip is "
         "already at, so nothing moves until the width is set. Without clip_ids this applies to the current "
         "selection, which is what the link beside Scale X in the Inspector does. An animated width survives "
         "being linked and unlinked."},
    {.name = "set_scale_filter",
     .title = "Set Scale Filter",
     .hints = kChangesState | kIdempotent,
     .schema = SetScaleFilterSchema,
     .description =
         "Choose how clips are resampled when drawn at anything other than their own pixel size. Without "
         "clip_ids this applies to the current selection, which is what the same command in the Inspector does. "
         "Title clips are skipped: they are rasterized at output resolution and are never resampled."},
    {.name = "set_clip_background",
     .title = "Set Clip Background",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipBackgroundSchema,
     .description =
         "Fill the frame where a clip's source does not reach, which is the bars an Aspect Fit leaves. "
         "Transparent is the default and means the clip paints nothing there. Without clip_ids this applies to "
         "the current selection. Title clips are skipped: a title paints its own plate behind its text."},
};

}  // namespace

// The span points at the static kTools array, so it stays valid for the life of the program and no
// copy of the entries is made.
std::span<const ToolEntry> ClipAppearanceAttributeTools() {
    return kTools;
}

}  // namespace wn::catalog
