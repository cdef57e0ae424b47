#include "catalog/tools/title_font_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json SetTitleTextSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"text", Interim::String},
        },
        {"sequence_id", "clip_id", "text"});
}

Json SetTitleStyleSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"font_family", Interim::String},
            {"font_media_id", Interim::Integer},
            {"font_size", Interim::Number},
            {"bold", Interim::Boolean},
            {"italic", Interim::Boolean},
            {"tracking", Interim::Number},
            {"line_height", Interim::Number},
            {"align", Interim::String},
            {"vertical_align", Interim::String},
            {"fill_color", Interim::String},
            {"stroke_enabled", Interim::Boolean},
            {"stroke_color", Interim::String},
            {"stroke_width", Interim::Number},
            {"shadow_enabled", Interim::Boolean},
            {"shadow_color", Interim::String},
            {"shadow_offset_x", Interim::Number},
            {"shadow_offset_y", Interim::Number},
            {"shadow_blur", Interim::Number},
            {"shadow_opacity", Interim::Number},
            {"background_enabled", Interim::Boolean},
            {"background_color", Interim::String},
            {"background_fit", Interim::String},
            {"background_radius", Interim::Number},
            {"layout", Interim::String},
            {"size_to_text", Interim::Boolean},
            {"box_x", Interim::Number},
            {"box_y", Interim::Number},
            {"box_width", Interim::Number},
            {"box_height", Interim::Number},
            {"padding_left", Interim::Number},
            {"padding_top", Interim::Number},
            {"padding_right", Interim::Number},
            {"padding_bottom", Interim::Number},
            {"allow_font_substitution", Interim::Boolean},
            {"animation", Interim::String},
            {"animation_enabled", Interim::Boolean},
            {"animation_unit", Interim::String},
            {"entrance_seconds", Interim::Number},
        },
        {"sequence_id", "clip_id"});
}

Json SetTitleAnimationSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"animation", Interim::String},
            {"animation_enabled", Interim::Boolean},
            {"animation_unit", Interim::String},
            {"entrance_seconds", Interim::Number},
            {"entrance_ticks", Interim::Integer},
            {"begin_seconds", Interim::Number},
            {"begin_ticks", Interim::Integer},
            {"end_seconds", Interim::Number},
            {"end_ticks", Interim::Integer},
            {"timing", Interim::String},
            {"mark_seconds", Interim::NumberList},
            {"mark_ticks", Interim::IntegerList},
            {"motion_ease", Interim::String},
            {"motion_pre_state", Interim::String},
            {"motion_order", Interim::String},
            {"motion_seed", Interim::Integer},
            {"motion_overlap", Interim::Number},
            {"motion_sync_offset_seconds", Interim::Number},
            {"motion_sync_offset_ticks", Interim::Integer},
            {"motion_unit_seconds", Interim::Number},
            {"motion_unit_ticks", Interim::Integer},
            {"motion_offset_x", Interim::Number},
            {"motion_offset_y", Interim::Number},
            {"motion_scale_x", Interim::Number},
            {"motion_scale_y", Interim::Number},
            {"motion_rotation", Interim::Number},
            {"motion_skew_x", Interim::Number},
            {"motion_skew_y", Interim::Number},
            {"motion_opacity", Interim::Number},
            {"motion_color_mix", Interim::Number},
            {"motion_color", Interim::String},
            {"marquee_direction", Interim::String},
            {"marquee_cadence", Interim::String},
            {"marquee_speed", Interim::Number},
            {"marquee_pause_seconds", Interim::Number},
            {"marquee_rotation", Interim::Number},
            {"marquee_alignment", Interim::String},
        },
        {"sequence_id", "clip_id"});
}

Json AddTitleSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"text", Interim::String},
            {"preset", Interim::String},
            {"at_seconds", Interim::Number},
            {"duration_seconds", Interim::Number},
            {"track_id", Interim::Integer},
            {"mode", Interim::String},
        },
        {"sequence_id", "text"});
}

Json MakeTitlesSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"preset", Interim::String},
        },
        {"sequence_id", "clip_id"});
}

Json ImportFontSchema() {
    return InterimSchema(
        {
            {"paths", Interim::StringList},
            {"bin_id", Interim::Integer},
        },
        {"paths"});
}

constexpr ToolEntry kTools[] = {
    {.name = "set_title_text",
     .title = "Set Title Text",
     .hints = kChangesState | kIdempotent,
     .schema = SetTitleTextSchema,
     .description =
         "Replace what a title clip says, leaving its style, position, and timing alone. A clip that is not a "
         "title and a locked row are refused by name. Asking for the text already on the clip succeeds with "
         "unchanged true rather than failing. The reply names clip_id and text."},
    {.name = "set_title_style",
     .title = "Set Title Style",
     .hints = kChangesState | kIdempotent,
     .schema = SetTitleStyleSchema,
     .description =
         "Change how a title looks: its font, size, marks, spacing, alignment, the four colors the engine draws, "
         "the outline width, the shadow's offset, blur, and opacity, and its box: a layout preset, size_to_text, "
         "position, size, and padding. Every property is optional and a missing one leaves that field alone, so "
         "turning one mark on does not mean restating a style the caller never read. sequence_state reports the "
         "same fields under title_style, so what can be read back is what can be written. A clip that is not a "
         "title and a locked row are refused by name. Asking for the style already on the clip succeeds with "
         "unchanged true rather than failing. A font_family this machine cannot resolve is refused rather than "
         "drawn in the substitute face; list_fonts names the families that resolve, import_font makes one "
         "portable, and allow_font_substitution accepts the substitute on purpose. Writing font_family alone "
         "drops a font_media_id whose file does not carry that family, and the reply names the binding that "
         "remains."},
    {.name = "set_title_animation",
     .title = "Set Title Animation",
     .hints = kChangesState | kIdempotent,
     .schema = SetTitleAnimationSchema,
     .description =
         "Author a title's animation: the named preset, the unit it moves, where it begins and ends inside the "
         "clip, whether the units take their turns by index or on marks, the marks themselves, and the motion "
         "one unit moves through. Marquee also accepts direction, cadence, speed, repeat pause, rotation, and "
         "lane alignment. Marks are clip-local times, so this is how a title lands a word on a beat. Every "
         "property is optional and a missing one leaves that field alone. sequence_state reports the same fields "
         "under title_animation, and reports the resolved window beside them because a stored end of zero "
         "derives one. A clip that is not a title is refused."},
    {.name = "add_title",
     .title = "Add Title",
     .hints = kChangesState,
     .schema = AddTitleSchema,
     .description =
         "Put a text clip on a video track. Without at_seconds this starts at the playhead. Without track_id it "
         "lands on the lowest free video row above the picture at that time, the active video row when that one "
         "qualifies, or a new row, and it never trims a clip; that is what Ctrl+T does. A named track_id is an "
         "aimed row: the title overwrites whatever is under it there, or with mode insert opens time for itself, "
         "and a track that is missing, not a video row, or locked is refused by name. Five seconds unless a "
         "duration is given, long enough to read and short enough to trim. The reply names clip_id, track_id, "
         "track_name, mode (insert or overwrite), and overwritten, how many clips on the named row the title cut "
         "into."},
    {.name = "make_titles",
     .title = "Make Titles",
     .hints = kChangesState,
     .schema = MakeTitlesSchema,
     .description =
         "Create independent Title clips from a Transcript or Caption clip. A Caption clip converts in place "
         "using the same command as Inspector: only visible cues are converted, its caption style and enabled "
         "state are retained, and track_id and preset must be omitted. Missing linked transcripts, locked rows, "
         "and empty visible ranges are refused by name. For a Transcript clip, without track_id every cue goes "
         "on one new video row. A named track_id must be an unlocked video row: titles already under a cue are "
         "replaced and counted, and a row holding footage under any cue is refused as foreign_clips_under_cues "
         "rather than trimmed. An unsupported clip kind and a transcript with no cues are refused by name. The "
         "reply names the created clip_ids, the destination track_id and track_name, whether the row is new, how "
         "many cues were placed, and how many existing titles were replaced."},
    {.name = "import_font",
     .title = "Import Font",
     .hints = kChangesState | kIdempotent,
     .schema = ImportFontSchema,
     .description =
         "Import font files into the open project. Imported files stay where they are; they are never copied "
         "into app data. They appear in the title font picker under Project. A path already in the project is "
         "skipped rather than duplicated."},
    {.name = "list_fonts",
     .title = "List Fonts",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "List every typeface a title can be drawn in: imported project fonts with their stable media IDs, "
         "paths, family names from the OpenType name table, and whether each file is offline, plus "
         "system_families for the faces installed on this machine and embedded_families for the ones this build "
         "carries. Every one of those names is a legal set_title_style font_family. graphic_fonts lists the "
         "bundled families and asset IDs used by Lottie conversion; imported title fonts are not Graphic fonts."},
};

}  // namespace

std::span<const ToolEntry> TitleFontTools() {
    return kTools;
}

}  // namespace wn::catalog
