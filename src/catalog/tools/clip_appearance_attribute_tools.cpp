#include "catalog/tools/clip_appearance_attribute_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json CopyAttributesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
        },
        {"sequence_id", "clip_id"});
}

Json PasteAttributesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"motion", Interim::Boolean},
            {"opacity", Interim::Boolean},
            {"crop", Interim::Boolean},
            {"audio_levels", Interim::Boolean},
            {"effects", Interim::Boolean},
            {"fades", Interim::Boolean},
        },
        {"sequence_id"});
}

Json RemoveAttributesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"motion", Interim::Boolean},
            {"opacity", Interim::Boolean},
            {"crop", Interim::Boolean},
            {"audio_levels", Interim::Boolean},
            {"effects", Interim::Boolean},
            {"fades", Interim::Boolean},
        },
        {"sequence_id"});
}

Json SetScaleModeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"mode", Interim::String},
        },
        {"sequence_id", "mode"});
}

Json SetUvTransformSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"enabled", Interim::Boolean},
            {"wrap", Interim::String},
            {"offset_u", Interim::Number},
            {"offset_v", Interim::Number},
            {"velocity_u", Interim::Number},
            {"velocity_v", Interim::Number},
            {"tile_u", Interim::Number},
            {"tile_v", Interim::Number},
            {"rotation", Interim::Number},
        },
        {"sequence_id"});
}

Json SetBlendModeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"mode", Interim::String},
        },
        {"sequence_id", "mode"});
}

Json SetUniformScaleSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"uniform", Interim::Boolean},
        },
        {"sequence_id", "uniform"});
}

Json SetScaleFilterSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"filter", Interim::String},
        },
        {"sequence_id", "filter"});
}

Json SetClipBackgroundSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"color", Interim::String},
        },
        {"sequence_id", "color"});
}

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

std::span<const ToolEntry> ClipAppearanceAttributeTools() {
    return kTools;
}

}  // namespace wn::catalog
