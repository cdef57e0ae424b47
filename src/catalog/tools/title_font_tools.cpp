/*
 * Builds the catalog entries for the title and font tools: seven ToolEntry records, each pairing a
 * name, a display title, behaviour hints and a description with a function that assembles its JSON
 * input schema. The schema functions are composed from the shared builders and shared properties.
 * Three small enum helpers keep the animation, layout and animation-unit value lists defined once
 * for every tool that accepts them. The entries sit in a constexpr array that stores schema
 * functions rather than built Json, so a schema is assembled only when something calls an entry's
 * function. TitleFontTools, the only function outside the anonymous namespace, hands out a span
 * over that array.
 */
#include "catalog/tools/title_font_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The 19 title animations, in the order the Inspector lists them.
Json TitleAnimationSchema(std::string text) {
    // Both set_title_style and set_title_animation take their animation field from this helper, so
    // adding or renaming a value changes what both tools accept at once. The count in the comment
    // above describes this list and goes stale if the list grows or shrinks.
    return StringEnumSchema({"still", "type_on", "reveal_by_unit", "pop", "bounce", "slide_up", "marquee", "word_pop",
                             "word_wave", "word_tumble", "skew_slide", "shear_snap", "jelly_morph", "cute_hop",
                             "heartbeat", "rainbow_morph", "candy_pop", "confetti_toss", "neon_pulse"},
                            std::move(text));
}

// The five title layout presets.
Json TitleLayoutSchema(std::string text) {
    // Shared by set_title_style's layout field and add_title's preset field, so the two accept the
    // same five names. make_titles spells out its own two-value subset instead of calling this
    // helper, so a preset added here does not reach it.
    return StringEnumSchema({"plain", "lower_third", "centered_card", "subtitle", "credits"}, std::move(text));
}

// The step size an animation works in, shared by set_title_style and set_title_animation so both
// accept exactly character, word and line.
Json AnimationUnitSchema(std::string text) {
    // As in the two helpers above, the caller's description is taken by value and moved straight
    // through, so the text is not copied again here.
    return StringEnumSchema({"character", "word", "line"}, std::move(text));
}

// Input for set_title_text. All three fields sit in the required list, since without text there is
// nothing for the call to write; the style and animation schemas below require only the two
// identifiers.
Json SetTitleTextSchema() {
    // ObjectSchema receives the built property map and then the names the call must carry. The
    // shared SequenceIdProperty and ClipIdProperty keep the two identifiers described the same way
    // as in the other title tools.
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"text", StringSchema("What the title should say instead.")},
                        }),
                        {"sequence_id", "clip_id", "text"});
}

// Input for set_title_style. Only sequence_id and clip_id are required, so a call sends just the
// fields it changes. Ranges are enforced per field: font_size must fall between 1 and 2000,
// tracking between -100 and 400, and line_height between 0.5 and 5. The colours are plain strings,
// so the #RRGGBB or #RRGGBBAA shape is carried only by the description text, not by a pattern in
// the schema.
Json SetTitleStyleSchema() {
    // The layout entry is documented as applied before the box fields of the same call, so one
    // request can pick lower_third and then override box_x or box_width. font_media_id uses 0 to
    // mean a system face, which is why its minimum is 0 rather than 1. shadow_blur accepts up to
    // 500 even though the described drawing ceiling is 24, so a stored 100 renders the same as 24.
    // box_width and box_height also treat 0 as a request, for the title-safe width and a
    // text-fitted height.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"font_family",
             StringSchema("The typeface family name, as the font picker lists it. list_fonts reports every legal "
                          "value: system_families for the faces installed on this machine, embedded_families for the "
                          "ones this build carries, and each imported project font's own families.")},
            {"font_media_id",
             IntegerSchema(
                 {.minimum = 0, .text = "Project font media ID from list_fonts. Zero or omit for a system face."})},
            {"font_size", NumberSchema({.minimum = 1.0,
                                        .maximum = 2000.0,
                                        .text = "Type size in sequence pixels at 100 percent scale, so it means the "
                                                "same thing at every output size."})},
            {"bold", BooleanSchema("Draw the text bold.")},
            {"italic", BooleanSchema("Draw the title in the face's italic. A family with no italic is slanted by the "
                                     "text engine instead.")},
            {"tracking", NumberSchema({.minimum = -100.0,
                                       .maximum = 400.0,
                                       .text = "Extra letter spacing in sequence pixels. Negative tightens."})},
            {"line_height", NumberSchema({.minimum = 0.5,
                                          .maximum = 5.0,
                                          .text = "Line spacing as a multiple of the type size. 1.2 is the default."})},
            {"align", StringEnumSchema({"left", "center", "right", "justify"}, "How the lines sit across the box.")},
            {"vertical_align", StringEnumSchema({"top", "middle", "bottom"}, "Where the block sits down the box.")},
            {"fill_color", StringSchema("The text color, hex as #RRGGBB or #RRGGBBAA. The eight-digit form puts alpha "
                                        "last, so opaque black is #000000FF.")},
            {"stroke_enabled", BooleanSchema("Draw an outline around the text.")},
            {"stroke_color", StringSchema("The outline color, hex.")},
            {"stroke_width", NumberSchema({.minimum = 0.0,
                                           .maximum = 200.0,
                                           .text = "How thick the outline is, in sequence pixels. 4 is the default. It "
                                                   "draws only while stroke_enabled is on."})},
            {"shadow_enabled", BooleanSchema("Draw a drop shadow.")},
            {"shadow_color", StringSchema("The shadow color, hex.")},
            {"shadow_offset_x", NumberSchema({.minimum = -500.0,
                                              .maximum = 500.0,
                                              .text = "How far right of the text the shadow sits, in sequence pixels. "
                                                      "Negative moves it left. 0 is the default. There is no angle and "
                                                      "distance pair: give the two axes."})},
            {"shadow_offset_y", NumberSchema({.minimum = -500.0,
                                              .maximum = 500.0,
                                              .text = "How far below the text the shadow sits, in sequence pixels. "
                                                      "Negative lifts it. 6 is the default."})},
            {"shadow_blur", NumberSchema({.minimum = 0.0,
                                          .maximum = 500.0,
                                          .text = "How soft the shadow edge is, in sequence pixels. 8 is the default. "
                                                  "The rasterizers draw at most 24, so a larger number is stored and "
                                                  "looks like 24."})},
            {"shadow_opacity",
             NumberSchema({.minimum = 0.0,
                           .maximum = 100.0,
                           .text = "How strong the shadow is, as a percent. 60 is the default. This "
                                   "multiplies the alpha in shadow_color rather than replacing it."})},
            {"background_enabled", BooleanSchema("Draw a box behind the text.")},
            {"background_color", StringSchema("The background box color, hex.")},
            {"background_fit", StringEnumSchema({"box", "text", "lines"},
                                                "What the plate covers: the whole text box, the block of words the "
                                                "paragraph laid out, or every line on its own.")},
            {"background_radius",
             NumberSchema(
                 {.minimum = 0.0, .maximum = 400.0, .text = "Corner radius of the plate, in sequence pixels."})},
            {"layout", TitleLayoutSchema("Apply a layout preset: its box, alignment, type size, line spacing, and "
                                         "size_to_text. The words, font, and colors stay. Applied before any box "
                                         "field in the same call, so those can adjust it.")},
            {"size_to_text",
             BooleanSchema("Size to Text. True fits the box to the words, and padding is how far the background "
                           "reaches past them; box_width and box_height then only set where the box is aligned and the "
                           "width lines wrap at. False makes box_width and box_height the box and padding insets the "
                           "text inside it; turning it off keeps the box the words had.")},
            {"box_x",
             NumberSchema(
                 {.minimum = -10000.0, .maximum = 10000.0, .text = "Left edge of the title box, in sequence pixels."})},
            {"box_y",
             NumberSchema(
                 {.minimum = -10000.0, .maximum = 10000.0, .text = "Top edge of the title box, in sequence pixels."})},
            {"box_width", NumberSchema({.minimum = 0.0,
                                        .maximum = 20000.0,
                                        .text = "Width of the title box in sequence pixels. 0 is the title-safe "
                                                "width."})},
            {"box_height", NumberSchema({.minimum = 0.0,
                                         .maximum = 20000.0,
                                         .text = "Height of the title box in sequence pixels. 0 fits the height to the "
                                                 "text."})},
            {"padding_left", NumberSchema({.minimum = 0.0,
                                           .maximum = 1000.0,
                                           .text = "Space between the text and the left edge of the box, in sequence "
                                                   "pixels."})},
            {"padding_top", NumberSchema({.minimum = 0.0,
                                          .maximum = 1000.0,
                                          .text = "Space between the text and the top edge of the box, in sequence "
                                                  "pixels."})},
            {"padding_right", NumberSchema({.minimum = 0.0,
                                            .maximum = 1000.0,
                                            .text = "Space between the text and the right edge of the box, in "
                                                    "sequence pixels."})},
            {"padding_bottom", NumberSchema({.minimum = 0.0,
                                             .maximum = 1000.0,
                                             .text = "Space between the text and the bottom edge of the box, in "
                                                     "sequence pixels."})},
            {"allow_font_substitution",
             BooleanSchema("Accept a font_family this machine cannot resolve. Without it, a family that would silently "
                           "render as the substitute face is refused and the reply says what to import. With it the "
                           "call succeeds and the reply carries font_substituted and resolved_font_family.")},
            {"animation", TitleAnimationSchema("The title entrance shown in the Inspector. Still turns the animation "
                                               "off.")},
            {"animation_enabled", BooleanSchema("Run the selected title animation.")},
            {"animation_unit", AnimationUnitSchema("What one step of the animation covers: the unit a type-on "
                                                   "reveals, and the unit a per-unit animation moves.")},
            {"entrance_seconds", NumberSchema({.minimum = 0.0,
                                               .maximum = 3600.0,
                                               .text = "How long the title's animation runs, in seconds. 0 means the "
                                                       "whole clip."})},
        }),
        {"sequence_id", "clip_id"});
}

// Input for set_title_animation. Several window and timing fields come in seconds and ticks pairs:
// entrance, begin, end, motion_sync_offset and motion_unit, plus the two marks arrays. The
// one-of-two rule lives only in the description text, because the schema lists both halves of each
// pair as independent optional properties.
Json SetTitleAnimationSchema() {
    // The marks arrays allow from zero to 4096 entries, so an empty array is a valid request; it
    // is documented as clearing the stored list. motion_seed's ceiling of 4294967295 is the
    // largest unsigned 32-bit value. motion_sync_offset is the only timing field allowed below
    // zero, from -60 to 60 seconds, and its ticks twin uses SignedTicksProperty rather than a
    // minimum-0 integer. Worked number: marquee_speed 0.5 crosses one picture width in two
    // seconds, and the 0.01 floor makes the slowest pass take 100 seconds.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"animation", TitleAnimationSchema("The named animation. Still turns the preset off and leaves the motion "
                                               "block, which is what an animation authored out of the channels below "
                                               "is.")},
            {"animation_enabled", BooleanSchema("Run this title's animation at all.")},
            {"animation_unit", AnimationUnitSchema("What one step covers: the unit a type-on reveals, and the unit a "
                                                   "per-unit animation moves.")},
            {"entrance_seconds", NumberSchema({.minimum = 0.0,
                                               .maximum = 3600.0,
                                               .text = "How long the animation spans. Zero means the whole clip, so "
                                                       "the animation follows a retrimmed clip."})},
            {"entrance_ticks", IntegerSchema({.minimum = 0, .text = "The same span in ticks. Give one of the two."})},
            {"begin_seconds", NumberSchema({.minimum = 0.0,
                                            .maximum = 3600.0,
                                            .text = "Where the animation starts inside the clip. Before it the title "
                                                    "holds its first frame."})},
            {"begin_ticks", IntegerSchema({.minimum = 0, .text = "The same position in clip-local ticks."})},
            {"end_seconds", NumberSchema({.minimum = 0.0,
                                          .maximum = 3600.0,
                                          .text = "Where the animation finishes inside the clip. After it the title "
                                                  "holds its last frame. Zero derives the end from the span."})},
            {"end_ticks", IntegerSchema({.minimum = 0, .text = "The same position in clip-local ticks."})},
            {"timing", StringEnumSchema({"stagger", "marks"},
                                        "Where each unit's turn comes from: its own index across the span, or the "
                                        "marks below. Marks with an empty list falls back to stagger.")},
            {"mark_seconds",
             ArraySchema(NumberSchema({.minimum = 0.0, .maximum = 3600.0}),
                         {.minItems = 0,
                          .maxItems = 4096,
                          .text = "Clip-local times the units trigger on, which is where a beat lands. Replaces the "
                                  "list this animation has, and an empty list clears it."})},
            {"mark_ticks", ArraySchema(IntegerSchema({.minimum = 0}),
                                       {.minItems = 0,
                                        .maxItems = 4096,
                                        .text = "The same times in clip-local ticks. Give one of the two."})},
            {"motion_ease", StringEnumSchema({"linear", "out_cubic", "out_back", "in_out_cubic"},
                                             "Shapes one unit's progress through its own turn.")},
            {"motion_pre_state", StringEnumSchema({"entrance", "neutral"},
                                                  "What a unit looks like before its turn opens. Neutral is the still "
                                                  "title, which is what an accent on a beat wants.")},
            {"motion_order", StringEnumSchema({"forward", "reverse", "center_out", "edges_in", "shuffled"},
                                              "Which unit takes its turn first. Shuffled is deterministic from the "
                                              "seed.")},
            {"motion_seed", IntegerSchema({.minimum = 0,
                                           .maximum = 4294967295,
                                           .text = "What a shuffled order re-rolls. The same seed is the same title on "
                                                   "every machine."})},
            {"motion_overlap", NumberSchema({.minimum = 0.0,
                                             .maximum = 1.0,
                                             .text = "How much of the span the units hand off over. At 0 they move "
                                                     "together and at 1 the last one has no time at all. 0.55 is what "
                                                     "the named presets were written against."})},
            {"motion_sync_offset_seconds",
             NumberSchema({.minimum = -60.0,
                           .maximum = 60.0,
                           .text =
                               "Added to every trigger, so text can lead or trail a transient. Text landing exactly "
                               "on one often reads late."})},
            {"motion_sync_offset_ticks", SignedTicksProperty("The same offset in ticks.")},
            {"motion_unit_seconds", NumberSchema({.minimum = 0.0,
                                                  .maximum = 3600.0,
                                                  .text = "How long one unit's move takes under marks timing. Zero "
                                                          "means until the next mark."})},
            {"motion_unit_ticks", IntegerSchema({.minimum = 0, .text = "The same duration in ticks."})},
            {"motion_offset_x", NumberSchema({.minimum = -10.0,
                                              .maximum = 10.0,
                                              .text = "Starting horizontal offset, as a fraction of the sequence "
                                                      "height."})},
            {"motion_offset_y", NumberSchema({.minimum = -10.0,
                                              .maximum = 10.0,
                                              .text = "Starting vertical offset, as a fraction of the sequence "
                                                      "height."})},
            {"motion_scale_x",
             NumberSchema(
                 {.minimum = 0.0, .maximum = 20.0, .text = "Starting horizontal scale. 1 is the title's own size."})},
            {"motion_scale_y", NumberSchema({.minimum = 0.0, .maximum = 20.0, .text = "Starting vertical scale."})},
            {"motion_rotation", NumberSchema({.minimum = -3600.0,
                                              .maximum = 3600.0,
                                              .text = "Starting rotation in degrees, about the unit's own center."})},
            {"motion_skew_x",
             NumberSchema({.minimum = -89.0, .maximum = 89.0, .text = "Starting horizontal shear in degrees."})},
            {"motion_skew_y",
             NumberSchema({.minimum = -89.0, .maximum = 89.0, .text = "Starting vertical shear in degrees."})},
            {"motion_opacity",
             NumberSchema({.minimum = 0.0, .maximum = 1.0, .text = "Starting opacity. 1 is fully present."})},
            {"motion_color_mix", NumberSchema({.minimum = 0.0,
                                               .maximum = 1.0,
                                               .text = "How much of the motion color is mixed over the title's own "
                                                       "fill as the turn opens. Zero leaves the fill alone."})},
            {"motion_color", StringSchema("The color a unit arrives in, hex as #RRGGBB or #RRGGBBAA, alpha last. It "
                                          "reaches no pixel at a color mix of zero.")},
            {"marquee_direction",
             StringEnumSchema({"left", "right", "up", "down"}, "The screen edge the complete title travels toward.")},
            {"marquee_cadence", StringEnumSchema({"pixel", "character", "word", "sentence"},
                                                 "How travel advances. Sentence is a smooth full pass; the other "
                                                 "values step by one output pixel or a font-scaled character or "
                                                 "word.")},
            {"marquee_speed", NumberSchema({.minimum = 0.01,
                                            .maximum = 4.0,
                                            .text = "Picture widths or heights crossed per second. 0.2 is one full "
                                                    "pass in five seconds."})},
            {"marquee_pause_seconds",
             NumberSchema(
                 {.minimum = 0.0, .maximum = 60.0, .text = "How long the aligned title holds between passes."})},
            {"marquee_rotation", NumberSchema({.minimum = -180.0,
                                               .maximum = 180.0,
                                               .text = "Title rotation in degrees. Direction stays screen-relative."})},
            {"marquee_alignment", StringEnumSchema({"start", "center", "end"},
                                                   "Placement across the travel lane: top, middle, bottom for "
                                                   "horizontal travel and left, center, right for vertical "
                                                   "travel.")},
        }),
        {"sequence_id", "clip_id"});
}

// Input for add_title. Only sequence_id and text are required. The defaults described in the entry
// below, a start at the playhead and a five-second length, are not encoded here, so the schema
// alone does not show them. mode matters only when track_id is set; without a track the
// description says the title never trims a clip.
Json AddTitleSchema() {
    // at_seconds and duration_seconds use SecondsOnlyProperty, so unlike set_title_animation there
    // is no ticks twin to choose between. track_id's text spells out that aiming at a row
    // overwrites what lies under the title there.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"text", StringSchema("The words the title shows.")},
            {"preset", TitleLayoutSchema("Where the text sits and how it is styled. centered_card is what the Title "
                                         "menu adds.")},
            {"at_seconds", SecondsOnlyProperty("The timeline instant to act at.")},
            {"duration_seconds", SecondsOnlyProperty("How long the result is.")},
            {"track_id", TrackIdProperty("A video track to aim at, from sequence_state; the title overwrites whatever "
                                         "is under it there. Omit to let Zorvane pick a free video row above the "
                                         "picture, or add one.")},
            {"mode", StringEnumSchema({"overwrite", "insert"},
                                      "How a title on a named track_id lands. Overwrite is the default. Insert opens "
                                      "time on synchronized tracks, the way a Ctrl drop from the Graphics panel does. "
                                      "Without track_id the title never trims a clip.")},
        }),
        {"sequence_id", "text"});
}

// Input for make_titles. The source clip decides which fields apply: track_id and preset mean
// something only for a Transcript clip and must be omitted for a Caption clip. The schema cannot
// express that split, so the required list holds just sequence_id and clip_id, and the rule is
// left to the tool as the description states.
Json MakeTitlesSchema() {
    // preset here is a two-value enum rather than TitleLayoutSchema, so plain, centered_card and
    // credits are not offered for converted cues.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"track_id", TrackIdProperty("A video track to place every cue on, from sequence_state. Transcript clips "
                                         "only. Omit for one new video row. Caption clips convert on their existing "
                                         "row.")},
            {"preset", StringEnumSchema({"subtitle", "lower_third"},
                                        "Transcript clips only: Caption or Lower Third. Caption is the default. Omit "
                                        "for Caption clips, which keep their caption style.")},
        }),
        {"sequence_id", "clip_id"});
}

// Input for import_font. paths is the only required field and must hold between 1 and 256 strings,
// one file per entry. bin_id accepts 0 and up, and leaving it out means the root folder.
Json ImportFontSchema() {
    // The item schema carries the per-file text and the ArraySchema options carry the per-call
    // text, so each description sits at the level it describes.
    return ObjectSchema(
        Properties({
            {"paths",
             ArraySchema(StringSchema("One absolute path to a .ttf, .otf, or .ttc font file. Put each file in its own "
                                      "array entry; with zorv, repeat --paths."),
                         {.minItems = 1,
                          .maxItems = 256,
                          .text = "The font files to bring into the project, so a title can be drawn in a face this "
                                  "machine did not already have."})},
            {"bin_id", IntegerSchema({.minimum = 0,
                                      .text = "The Project panel folder the fonts land in, from project_state. Without "
                                              "it, the root folder is used."})},
        }),
        {"paths"});
}

// Seven entries, one per tool. kIdempotent is paired with kChangesState where repeating a call
// lands on the same state: set_title_text and set_title_style report unchanged true on a repeat,
// and import_font skips a path already present. add_title and make_titles carry kChangesState
// alone because each call places new clips, so two identical add_title calls give two titles.
// list_fonts is the only kReadOnly entry. The .schema fields name functions without calling them,
// so no schema is built when the array is initialized.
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

// Returns a view over the static kTools array, so it stays valid for the life of the program, and
// callers see the seven entries in the order written above. Nothing is copied, and the const
// element type keeps callers from changing an entry through the view.
std::span<const ToolEntry> TitleFontTools() {
    // kTools converts to the span because its size is known at compile time, so adding an entry to
    // the array needs no change here.
    return kTools;
}

}  // namespace wn::catalog
