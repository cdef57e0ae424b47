/*
 * Builds the JSON input schemas and catalog rows for the transcript, speech recognition and
 * caption tools, and hands the rows out as one read-only span. Each schema builder in the
 * anonymous namespace composes shared helpers such as ObjectSchema, Properties, IntegerSchema and
 * StringEnumSchema into one Json value. The kTools table pairs each tool's name, title, behaviour
 * hints and description with a pointer to its builder, so a schema is built only when something
 * calls that pointer. TranscribeSchema borrows its style_preset enumeration from
 * SetCaptionsSchema, which ties those two builders together. TranscriptCaptionTools returns the
 * table itself.
 */
#include "catalog/tools/transcript_caption_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Schema for baking one Captions effect into title clips; the effect is picked out by the
// sequence, the clip that hosts it and the effect id.
Json ConvertCaptionEffectToTitlesSchema() {
    // The name list after the properties holds the three ids, each with a minimum of 1. track_id
    // is left out of that list and its minimum is 0, so a caller may omit it; its text says an
    // omitted track means a new one is inserted above the host.
    return ObjectSchema(
        Properties({
            {"sequence_id",
             IntegerSchema({.minimum = 1, .text = "Sequence holding the clip, from project_state or sequence_state."})},
            {"clip_id",
             IntegerSchema({.minimum = 1, .text = "The clip hosting the Captions effect, from sequence_state."})},
            {"effect_id",
             IntegerSchema({.minimum = 1, .text = "The Captions effect to bake, from that clip in sequence_state."})},
            {"track_id", IntegerSchema({.minimum = 0,
                                        .text = "An empty unlocked track to receive the titles. Omit to insert a new "
                                                "one above the host."})},
        }),
        {"sequence_id", "clip_id", "effect_id"});
}

// Schema for converting a legacy Caption clip into an effect: only the sequence and the clip, both
// in the name list, both at least 1.
Json ConvertCaptionToEffectSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id",
             IntegerSchema({.minimum = 1, .text = "Sequence holding the clip, from project_state or sequence_state."})},
            {"clip_id",
             IntegerSchema({.minimum = 1, .text = "The legacy Caption clip to convert, from sequence_state."})},
        }),
        {"sequence_id", "clip_id"});
}

// Its single property, confirm, is a boolean, and no name list is passed, so an empty argument
// object fits the schema. The speech_engine_remove row relies on that: an omitted or false confirm
// only reports what confirmation is needed, and only true starts the removal.
Json SpeechEngineRemoveSchema() {
    return ObjectSchema(Properties({
        {"confirm", BooleanSchema("True confirms removal of Zorvane managed Offline Speech files. False changes "
                                  "nothing.")},
    }));
}

// Uses the shared SequenceIdProperty and ClipIdProperty, so the limits and wording for these ids
// match the other tool groups. All three keys are in the name list. text is one flat string of
// words separated by spaces, so the schema carries no timing for individual words.
Json SetTranscriptSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"text", StringSchema("Words joined by spaces.")},
                        }),
                        {"sequence_id", "clip_id", "text"});
}

// Only cue_index and operation are in the name list with the two ids. The other fields each serve
// some operations: text for set_text and inserts, the two tick fields for set_times, text_offset
// for split, preset, bold, italic and align for format. The schema does not tie them to an
// operation; the operation's text describes the pairing. Times are in source ticks at 254016000000
// per second, so a cue from 1.5 s to 3 s is start 381024000000 and end 762048000000. The start may
// be 0, but the end must be at least 1.
Json EditTranscriptCueSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"cue_index", IntegerSchema({.minimum = 0,
                                         .text = "Which cue, by its index in the clip's transcript.cues in "
                                                 "sequence_state. Indices move after an insert, a delete, a split, or "
                                                 "a merge, so re-read them between calls."})},
            {"operation", StringEnumSchema({"set_text", "set_times", "insert_before", "insert_after", "delete", "split",
                                            "merge", "format", "reset_style"},
                                           "What to do to the cue. set_text and set_times rewrite it, split needs "
                                           "text_offset, merge joins this cue with the previous cue and cannot be "
                                           "used on the first cue; format writes the style fields, and reset_style "
                                           "returns them to the channel's.")},
            {"text", StringSchema("Cue text for set_text, or optional initial text for insertion.")},
            {"source_start_ticks", IntegerSchema({.minimum = 0,
                                                  .text = "Where the cue starts in the source, in ticks at "
                                                          "254016000000 per second. For set_times."})},
            {"source_end_ticks", IntegerSchema({.minimum = 1,
                                                .text = "Where the cue ends in the source, in ticks at 254016000000 "
                                                        "per second. For set_times."})},
            {"text_offset", IntegerSchema({.minimum = 0,
                                           .text = "Where to split, as a character offset into the cue's own text. "
                                                   "For split."})},
            {"preset", StringEnumSchema({"inherit", "broadcast", "open_caption", "newsroom", "bold_social", "minimal"},
                                        "The look this one cue is drawn in. inherit takes the caption channel's "
                                        "style, which is what reset_style returns it to.")},
            {"bold", BooleanSchema("Set an explicit bold override.")},
            {"italic", BooleanSchema("Set an explicit italic override.")},
            {"align", StringEnumSchema({"inherit", "left", "center", "right"},
                                       "Horizontal alignment for this one cue. inherit takes the caption channel's.")},
        }),
        {"sequence_id", "clip_id", "cue_index", "operation"});
}

// A list of clip ids, each at least 1, that may not be empty.
Json ClipIdListSchema(std::string text) {
    // An integer array whose items are each at least 1, with between 1 and 4096 items. So [] fails
    // minItems, [0] fails the item minimum, and 4097 ids fail maxItems. The text is moved into the
    // options because the caller's copy is not needed afterwards. Each call builds a fresh Json,
    // and AddCaptionsSchema, TranscribeSchema and TranscribeResolveSchema each use it for their
    // own clip lists.
    return ArraySchema(IntegerSchema({.minimum = 1}), {.minItems = 1, .maxItems = 4096, .text = std::move(text)});
}

// Only sequence_id is in the name list. The output enum decides which other keys matter: effect
// reads source_track_id, target_clip_ids and effect_id, while caption_clip and title_clips resolve
// a transcript from transcript_clip_id, clip_ids or the selection. The schema does not enforce
// that pairing. preset here is a free string rather than the enum set_captions uses, so the schema
// does not check a token against that list. source_track_id accepts 0, which its text says leaves
// the effect unbound.
Json AddCaptionsSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"source_track_id", IntegerSchema({.minimum = 0,
                                               .text = "For output=effect, the exact Transcript track to read; 0 "
                                                       "leaves the effect unbound."})},
            {"target_clip_ids", ClipIdListSchema("For output=effect, the video clips that receive Captions. "
                                                 "Required; no implicit target selection.")},
            {"effect_id", IntegerSchema({.minimum = 1,
                                         .text = "For output=effect, edit this existing Captions instance on one "
                                                 "target clip."})},
            {"transcript_clip_id",
             IntegerSchema({.minimum = 1,
                            .text = "The transcript clip whose cues are drawn. Without it, the named clip_ids or the "
                                    "selection are read: a transcript clip with words, or audio clips whose linked "
                                    "transcript has words. Audio with no transcript is refused as no_transcript; run "
                                    "transcribe first."})},
            {"clip_ids", ClipIdListSchema("Clips to resolve a transcript from when transcript_clip_id is left out.")},
            {"output", StringEnumSchema({"effect", "caption_clip", "title_clips"},
                                        "effect adds Captions to target_clip_ids and reads source_track_id. "
                                        "caption_clip (the default) places one Caption clip that draws the transcript "
                                        "live in one style; title_clips places one title clip per cue, the way "
                                        "make_titles does.")},
            {"preset",
             StringSchema("A shipped caption look by its token, the same tokens set_captions takes "
                          "(broadcast, open_caption, spoken, warm_voice, ...). Copied into the project as its "
                          "own style row. Without preset or style_id a Caption clip reads the sequence's "
                          "style.")},
            {"style_id", IntegerSchema({.minimum = 1,
                                        .text = "A caption style row already in the project, from "
                                                "sequence_state.captions."})},
            {"video_track_id", IntegerSchema({.minimum = 1,
                                              .text = "The video track the captions are placed on, from "
                                                      "sequence_state. It must be unlocked and free across the "
                                                      "transcript's span."})},
            {"new_video_track", BooleanSchema("True, the default when no track is named, puts the captions on one new "
                                              "video track.")},
        }),
        {"sequence_id"});
}

// Only the sequence and the clip are in the name list. style_id, preset and transcript_clip_id are
// optional, and the row's description says each one keeps its value when omitted. style_id has a
// minimum of 0 because 0 selects the sequence's own style, while transcript_clip_id must name a
// real clip and so starts at 1.
Json SetCaptionClipSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", IntegerSchema({.minimum = 1, .text = "The Caption clip."})},
            {"style_id", IntegerSchema({.minimum = 0,
                                        .text = "A caption style row in the project, or 0 for the sequence's own "
                                                "style."})},
            {"preset", StringSchema("A shipped caption look by its token, copied into the project as a row and read by "
                                    "this clip.")},
            {"transcript_clip_id",
             IntegerSchema({.minimum = 1, .text = "The transcript clip this clip draws instead."})},
        }),
        {"sequence_id", "clip_id"});
}

// No name list is passed, because every field is optional and the row's description says an
// omitted field keeps its value. style_preset lists 21 tokens, the first five being still looks.
// TranscribeSchema reads this enum back through "properties" and "style_preset", so renaming that
// key or removing it breaks transcribe's schema. The "give this or style_preset, not both" rule is
// stated only in style_id's text; the schema itself does not express it.
Json SetCaptionsSchema() {
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"enabled", BooleanSchema("Draw the legacy sequence caption channel in Program. This does not enable or bypass "
                                  "clip Captions effects. Picture burn-in is export_settings burn_in_captions and "
                                  "still needs this on; a sidecar or an embedded track is export_settings "
                                  "subtitle_format and does not.")},
        {"source_track_id", IntegerSchema({.minimum = 0,
                                           .text = "Which transcript row the captions are read from. Zero is the first "
                                                   "enabled transcript row, which is what a sequence that never chose "
                                                   "adopts."})},
        {"style_preset",
         StringEnumSchema(
             {"broadcast",  "open_caption", "newsroom", "bold_social", "minimal",   "spoken",       "spoken_pop",
              "line_pulse", "upper_run",    "clear",    "quiet_panel", "editorial", "signal",       "word_focus",
              "soft_pulse", "ink_label",    "studio",   "violet_line", "word_step", "running_line", "warm_voice"},
             "Put the sequence on one shipped caption style. The preset is copied into the project "
             "before it is edited, so a shipped look is never changed. The first five are still looks; "
             "spoken, spoken_pop, line_pulse, and upper_run turn Spoken Word on and need "
             "burn_in_captions to reach a file.")},
        {"style_id", IntegerSchema({.minimum = 0,
                                    .text = "A style already in the project's caption style table. Zero is the "
                                            "built-in Broadcast preset. sequence_state reports every legal id under "
                                            "captions.available_styles. Give this or style_preset, not both."})},
    }));
}

// The caption style presets come from set_captions, so the two lists cannot drift apart; only the text differs.
Json TranscribeSchema() {
    // Builds the whole set_captions schema to lift one property out of it. The lookup depends on
    // ObjectSchema placing the property map under "properties". WithDescription swaps only the
    // text, so the 21 tokens stay identical between the two tools. Any change to set_captions'
    // list reaches transcribe without a further edit.
    const Json stylePreset = WithDescription(SetCaptionsSchema().Get("properties").Get("style_preset"),
                                             "Initial look for new Captions effects. Requires add_captions=true. "
                                             "Defaults to broadcast; reused effects keep their appearance.");
    // Only sequence_id is in the name list. clip_id and track_id are both optional, so the schema
    // accepts either one alone; the transcribe row's description says it takes a named audio clip
    // or every audio clip on a named track. style_preset and target_clip_ids only take effect with
    // add_captions true, as their texts say.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"track_id", TrackIdProperty()},
            {"add_captions", BooleanSchema("Also add Captions effects. False by default. Linked video clips are used "
                                           "unless target_clip_ids are given.")},
            {"style_preset", stylePreset},
            {"target_clip_ids", ClipIdListSchema("Video clips that receive Captions when add_captions is true. "
                                                 "Required when audio has no linked video.")},
            {"locale", StringSchema("BCP-47 locale. Exact tag or installed regional match; sequence default, then "
                                    "system locale, if omitted.")},
        }),
        {"sequence_id"});
}

// Takes no sequence_id, because it acts on the one retained result that transcribe_status reports.
// action is the only name in the list. target_clip_ids is read only by apply_captions, and leaving
// it out retries the original targets.
Json TranscribeResolveSchema() {
    return ObjectSchema(
        Properties({
            {"action", StringEnumSchema({"apply_captions", "keep_transcript_only", "discard"},
                                        "Resolve the retained result shown by transcribe_status. Partial recognition "
                                        "can only be kept as transcripts or discarded; call transcribe again to retry "
                                        "recognition.")},
            {"target_clip_ids", ClipIdListSchema("For apply_captions, explicitly retarget these video clips. Omit to "
                                                 "retry the original targets.")},
        }),
        {"action"});
}

// Uses the shared ClipIdsProperty rather than the local ClipIdListSchema, so its limits come from
// that shared helper. The list is optional: leaving it out restyles every title in the sequence,
// and the row's description says this refuses a sequence with no titles as no_titles.
Json ApplyCaptionStyleSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids",
             ClipIdsProperty("Title clips to restyle, from sequence_state. Omit for every title in the sequence.")},
        }),
        {"sequence_id"});
}

// sequence_id and path are in the name list. clip_id, track_id and rules_clip_id all come from
// ClipIdProperty or TrackIdProperty and are optional. rules_effect_id needing rules_clip_id is
// stated only in its text. The path's extension is not checked here; its text says the written
// file is given .srt and the reply names it.
Json ExportTranscriptSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", ClipIdProperty()},
            {"track_id", TrackIdProperty()},
            {"rules_clip_id", ClipIdProperty()},
            {"rules_effect_id", IntegerSchema({.minimum = 1,
                                               .text = "Optional Captions instance whose reading rules to use at the "
                                                       "sequence playhead. Requires rules_clip_id. The effect must "
                                                       "read the exported transcript track."})},
            {"path", StringSchema("Absolute path to write. Zorvane writes SubRip, so an extension that is not .srt is "
                                  "replaced, and the reply names the file that was written.")},
        }),
        {"sequence_id", "path"});
}

// Mirrors ExportTranscriptSchema without the reading-rule fields: sequence_id and path in the name
// list, and clip_id and track_id optional.
Json ImportTranscriptSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"track_id", TrackIdProperty()},
                            {"path", StringSchema("Absolute path to a SubRip .srt file.")},
                        }),
                        {"sequence_id", "path"});
}

// No name list is passed, so every key, sequence_id included, is optional to the schema. Units
// differ from field to field. font_size is a fraction of frame height: Broadcast's 0.042 on a 1080
// frame is 0.042 × 1080 = 45.36 pixels. tracking is in sequence pixels, and the stroke, shadow,
// padding and radius fields are in pixels of a 1080 frame. shadow_blur accepts up to 500, but its
// text says anything above 24 draws as 24. side_margin_fraction goes down to -1 because a negative
// value defers to margin_fraction.
Json SetCaptionStyleSchema() {
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"style_id", IntegerSchema({.minimum = 0,
                                    .text = "A style already in the project's caption style table. Omit to edit the "
                                            "style this sequence draws with, copying Broadcast in if needed."})},
        {"font_family", StringSchema("The typeface family name, as the font picker lists it. list_fonts reports every "
                                     "legal value.")},
        {"font_media_id",
         IntegerSchema(
             {.minimum = 0, .text = "Project font media ID from list_fonts. Zero or omit for a system face."})},
        {"font_size", NumberSchema({.minimum = 0.005,
                                    .maximum = 0.25,
                                    .text = "Type size as a fraction of the sequence frame height. 0.042 is Broadcast. "
                                            "This is not sequence pixels; set_title_style font_size is pixels."})},
        {"bold", BooleanSchema("Draw the caption bold.")},
        {"italic", BooleanSchema("Draw the caption in the face's italic.")},
        {"tracking", NumberSchema({.minimum = -100.0,
                                   .maximum = 400.0,
                                   .text = "Extra letter spacing in sequence pixels. Negative tightens."})},
        {"line_height", NumberSchema({.minimum = 0.5,
                                      .maximum = 5.0,
                                      .text = "Line spacing as a multiple of the type size. 1.2 is the default."})},
        {"fill_color", StringSchema("The caption text color, hex as #RRGGBB or #RRGGBBAA. The eight-digit form puts "
                                    "alpha last, so opaque black is #000000FF.")},
        {"stroke_enabled", BooleanSchema("Draw an outline around the caption text.")},
        {"stroke_color", StringSchema("The outline color, hex.")},
        {"stroke_width", NumberSchema({.minimum = 0.0,
                                       .maximum = 200.0,
                                       .text = "How thick the outline is, in pixels of a 1080 frame. 4 is the "
                                               "default. It draws only while stroke_enabled is on."})},
        {"shadow_enabled", BooleanSchema("Draw a drop shadow.")},
        {"shadow_color", StringSchema("The shadow color, hex.")},
        {"shadow_offset_x", NumberSchema({.minimum = -500.0,
                                          .maximum = 500.0,
                                          .text = "How far right of the text the shadow sits, in pixels of a 1080 "
                                                  "frame. Negative moves it left."})},
        {"shadow_offset_y", NumberSchema({.minimum = -500.0,
                                          .maximum = 500.0,
                                          .text = "How far below the text the shadow sits, in pixels of a 1080 frame. "
                                                  "Negative lifts it. 6 is the default."})},
        {"shadow_blur", NumberSchema({.minimum = 0.0,
                                      .maximum = 500.0,
                                      .text = "How soft the shadow edge is, in pixels of a 1080 frame. 8 is the "
                                              "default. The rasterizers draw at most 24, so a larger number is stored "
                                              "and looks like 24."})},
        {"shadow_opacity",
         NumberSchema(
             {.minimum = 0.0, .maximum = 100.0, .text = "How strong the shadow is, as a percent. 60 is the default."})},
        {"allow_font_substitution",
         BooleanSchema("Accept a font_family this machine cannot resolve. Without it, a family that would silently "
                       "render as the substitute face is refused and the reply says what to import.")},
        {"background_enabled", BooleanSchema("Draw a plate behind the caption.")},
        {"background_color", StringSchema("The plate color, hex.")},
        {"opacity",
         NumberSchema({.minimum = 0.0, .maximum = 100.0, .text = "Opacity of the whole caption, as a percent."})},
        {"margin_fraction",
         NumberSchema(
             {.minimum = 0.0, .maximum = 0.4, .text = "Inset from the frame edge, as a fraction of the frame."})},
        {"width_fraction", NumberSchema({.minimum = 0.0,
                                         .maximum = 1.0,
                                         .text = "Caption box width as a fraction of the frame. Zero uses the usable "
                                                 "area."})},
        {"height_fraction",
         NumberSchema({.minimum = 0.0, .maximum = 1.0, .text = "Caption box height as a fraction of the frame."})},
        {"spoken_word", BooleanSchema("Highlight the word being spoken. Off is a still caption.")},
        {"spoken_fill", StringSchema("Hex color of the word being spoken, as #RRGGBB or #RRGGBBAA, alpha last.")},
        {"said_fill", StringSchema("Hex color of words already spoken.")},
        {"coming_opacity",
         NumberSchema({.minimum = 0.0, .maximum = 1.0, .text = "Opacity of words not yet spoken, 0 to 1."})},
        {"spoken_scale",
         NumberSchema({.minimum = 0.5, .maximum = 2.0, .text = "Scale of the word being spoken. 1.0 is color only."})},
        {"window", StringEnumSchema({"line", "word", "run"},
                                    "What text is on screen. Line is the current caption. Word is the speaking word "
                                    "only and hides in a gap. Run is the last run_words of the cue.")},
        {"run_words", IntegerSchema({.minimum = 2,
                                     .maximum = 8,
                                     .text = "How many words a Run window keeps on screen, ending on the speaking "
                                             "word. Ignored unless window is run."})},
        {"text_case", StringEnumSchema({"as_written", "uppercase", "title_case", "lowercase"},
                                       "How caption text is cased after the window is chosen. Line wrapping is "
                                       "kept.")},
        {"animation",
         StringEnumSchema({"still", "type_on", "reveal_by_unit", "pop", "bounce", "slide_up", "word_pop", "word_wave",
                           "word_tumble", "skew_slide", "shear_snap", "jelly_morph", "cute_hop", "heartbeat",
                           "rainbow_morph", "candy_pop", "confetti_toss", "neon_pulse"},
                          "Caption Motion. Same slugs as set_title_animation, without marquee, which a caption "
                          "refuses.")},
        {"animation_unit", StringEnumSchema({"character", "word", "line"}, "What one Caption Motion step covers.")},
        {"align",
         StringEnumSchema({"left", "center", "right", "justify"}, "Where the lines sit inside the caption box.")},
        {"background_fit", StringEnumSchema({"box", "text", "lines"},
                                            "What the plate covers: the whole box, the block of words, or every line "
                                            "on its own.")},
        {"background_radius",
         NumberSchema(
             {.minimum = 0.0, .maximum = 200.0, .text = "Corner radius of the plate, in pixels of a 1080 frame."})},
        {"padding_horizontal", NumberSchema({.minimum = 0.0,
                                             .maximum = 200.0,
                                             .text = "Space between the words and the plate's left and right edges, in "
                                                     "pixels of a 1080 frame."})},
        {"padding_vertical", NumberSchema({.minimum = 0.0,
                                           .maximum = 200.0,
                                           .text = "Space between the words and the plate's top and bottom edges, in "
                                                   "pixels of a 1080 frame."})},
        {"side_margin_fraction", NumberSchema({.minimum = -1.0,
                                               .maximum = 0.4,
                                               .text = "Inset from the left and right edges, as a fraction of the "
                                                       "frame width. Negative follows margin_fraction."})},
        {"animation_duration_ms", NumberSchema({.minimum = 0.0,
                                                .maximum = 5000.0,
                                                .text = "How long each caption takes to enter. 0 spreads the entrance "
                                                        "over the whole cue."})},
    }));
}

// No name list is passed, so any subset of the rules may be sent. The two durations share the
// range 1 to 60000 ms, which is at most one minute, and min_gap_ms allows up to 5000 ms. max_lines
// is a target from 1 to 4, not a cut. reset being exclusive of every value is stated in its text;
// the schema does not enforce it.
Json SetCaptionRulesSchema() {
    return ObjectSchema(Properties({
        {"sequence_id", SequenceIdProperty()},
        {"max_chars_per_line", IntegerSchema({.minimum = 10,
                                              .maximum = 120,
                                              .text = "Characters per line, spaces included. One word longer than this "
                                                      "on its own is never broken."})},
        {"max_lines", IntegerSchema({.minimum = 1,
                                     .maximum = 4,
                                     .text = "Lines per caption. A target rather than a truncation: nothing is ever "
                                             "clipped, and the quality list reports a cue that needed more."})},
        {"min_duration_ms", IntegerSchema({.minimum = 1,
                                           .maximum = 60000,
                                           .text = "The shortest a caption stays up, so a two-word cue does not "
                                                   "flash."})},
        {"max_duration_ms",
         IntegerSchema({.minimum = 1, .maximum = 60000, .text = "The longest one cue holds before the run splits."})},
        {"min_gap_ms", IntegerSchema({.minimum = 0,
                                      .maximum = 5000,
                                      .text = "The blink between two captions, so a change of caption reads as a "
                                              "change."})},
        {"max_chars_per_second", NumberSchema({.minimum = 1.0, .maximum = 60.0, .text = "The reading-speed budget."})},
        {"reset",
         BooleanSchema("Clear the sequence's own rules, which is Reset to Defaults. Not the same as storing "
                       "the Latin defaults: it puts a CJK sequence back on the tighter numbers its script asks "
                       "for. Cannot be combined with a value.")},
    }));
}

// One row per tool, 19 in all, in the order the span reports them. Because kChangesState is 0,
// kChangesState | kIdempotent is just 2. transcribe_status is kReadOnly | kIdempotent = 3, and
// speech_engine_remove, the only destructive row, is 2 | 4 = 6. A row stores its builder function,
// not a built schema; four rows share EmptyObjectSchema because they take no arguments. The
// string_views point at literals, so the table needs no storage beyond the program image.
constexpr ToolEntry kTools[] = {
    {.name = "add_captions",
     .title = "Add Captions",
     .hints = kChangesState | kIdempotent,
     .schema = AddCaptionsSchema,
     .description =
         "Add live Captions effects to video clips with output=effect, target_clip_ids, and source_track_id. "
         "Each effect owns its appearance and reads the complete parallel Transcript track. Captions transform "
         "with the host and follow normal effect order. Use a transparent Blank host for independent placement. "
         "The reply identifies the target clip and effect IDs; inspect them through sequence_state. One atomic "
         "undo step. For compatibility, omitted output still creates a legacy Caption clip, while "
         "output=title_clips creates independent titles. Legacy outputs accept transcript_clip_id and retain "
         "their existing behavior."},
    {.name = "convert_caption_effect_to_titles",
     .title = "Convert Captions Effect to Titles",
     .hints = kChangesState | kIdempotent,
     .schema = ConvertCaptionEffectToTitlesSchema,
     .description =
         "Bake a supported static Captions effect into independent title clips covering its visible range. "
         "Creates a new video track immediately above the host, or uses an empty unlocked adjacent track_id. "
         "Bypasses the originating effect in the same undo step. The titles no longer follow transcript "
         "corrections. Refuses unsupported motion, partial opacity, masks, framing, or compositing without "
         "changing the document. Returns title_clip_ids, track_id, and the bypassed effect identity for "
         "sequence_state readback."},
    {.name = "convert_caption_to_effect",
     .title = "Convert Caption to Effect",
     .hints = kChangesState | kIdempotent,
     .schema = ConvertCaptionToEffectSchema,
     .description =
         "Convert a supported legacy Caption clip in place to a transparent Blank with a Captions effect. Keeps "
         "clip identity, range, and appearance, and binds the parallel Transcript track. Refuses unsupported "
         "formatting, rotation, animation, effects, masks, transitions, or source scope without changing the "
         "document. One undo step. The reply identifies the clip, effect, and source track."},
    {.name = "set_caption_clip",
     .title = "Set Caption Clip",
     .hints = kChangesState | kIdempotent,
     .schema = SetCaptionClipSchema,
     .description =
         "Point a Caption clip at another caption style row, a shipped look copied in as a row, or another "
         "transcript clip. Every field is optional and keeps its value when omitted. The reply reads the clip's "
         "caption fields back."},
    {.name = "transcribe",
     .title = "Transcribe",
     .hints = kChangesState,
     .schema = TranscribeSchema,
     .description =
         "Recognize speech on the named audio clip or every audio clip on the named track. Starts the job and "
         "returns. Poll transcribe_status for progress and last_result. If a scripted or already-finished run "
         "completed inside this call, last_result is on the reply. A running job, missing or non-audio clip, and "
         "an empty audio track are refused without replacing current work. Either half of a nested sequence clip "
         "is accepted: the words are recognized from the nested sequence's mix over the clip's source range, the "
         "transcript lands in this sequence, and the nested sequence is not changed. Needs an OS speech engine "
         "or Zorvane Offline Speech. If neither is ready it fails with speech_unavailable and writes nothing. "
         "Nothing here invents transcript text."},
    {.name = "transcribe_status",
     .title = "Transcribe Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Running, idle, or unavailable, plus the selected engine, per-clip progress, and included offline "
         "speech status. After a job finishes, last_result names the committed and failed counts, cue count, "
         "destination track, created clip_ids, and the first failure. Absent until a job has finished."},
    {.name = "transcribe_cancel",
     .title = "Cancel Transcription",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description = "Discards uncommitted batch output. No-op when no job is running."},
    {.name = "transcribe_resolve",
     .title = "Resolve Prepared Transcription",
     .hints = kChangesState,
     .schema = TranscribeResolveSchema,
     .description =
         "Apply a complete prepared transcript with Captions, keep recognized words without captions, or "
         "discard. Prepared results expire after 30 minutes and never overwrite intervening source or transcript "
         "edits."},
    {.name = "speech_engine_install",
     .title = "Check Offline Speech",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description =
         "Check the included Zorvane Offline Speech files when no speech recognizer is available. No download is "
         "performed. Poll transcribe_status for progress."},
    {.name = "speech_engine_install_cancel",
     .title = "Cancel Offline Speech Check",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description = "Cancel an active check of the included offline speech files."},
    {.name = "speech_engine_remove",
     .title = "Remove Offline Speech",
     .hints = kChangesState | kIdempotent | kDestructive,
     .schema = SpeechEngineRemoveSchema,
     .description =
         "Remove only the model, runtime, archives, and partial downloads installed by Zorvane. Omit confirm or "
         "pass false to get the confirmation requirement without changing anything. Pass confirm=true to start "
         "removal, then poll transcribe_status."},
    {.name = "set_transcript",
     .title = "Set Transcript",
     .hints = kChangesState,
     .schema = SetTranscriptSchema,
     .description =
         "Replace the words of a transcript clip. Sets user-edited. A clip that is not a transcript and a locked "
         "row are refused by name. The reply names clip_id and word_count."},
    {.name = "edit_transcript_cue",
     .title = "Edit Transcript Cue",
     .hints = kChangesState,
     .schema = EditTranscriptCueSchema,
     .description =
         "Edit one derived transcript cue with the same operations as the Transcript panel. Cue indices are "
         "zero-based and times are in the transcript clip's source ticks. Every operation is one undoable edit. "
         "The reply includes the resulting cue_count."},
    {.name = "apply_caption_style",
     .title = "Apply Caption Style",
     .hints = kChangesState,
     .schema = ApplyCaptionStyleSchema,
     .description = "Give title clips the sequence's caption look, keeping each clip's own text. Every title in the "
                    "sequence without clip_ids, or exactly the named clips with them. This is how titles made by "
                    "make_titles pick up a caption style edited since. A named clip that is not a title is refused as "
                    "clip_not_title, and a sequence with no titles as no_titles. One undo step. The reply names the "
                    "clip_ids it restyled and the style they now carry."},
    {.name = "export_transcript",
     .title = "Export Transcript",
     .hints = kChangesState,
     .schema = ExportTranscriptSchema,
     .description =
         "Write a SubRip file in sequence time from a transcript clip. A clip that is not a transcript is "
         "refused as clip_not_transcript. Without clip_id, track_id scopes the search to one transcript row. "
         "Supply rules_clip_id and rules_effect_id to use a Captions effect's reading rules at the sequence "
         "playhead. The effect must read this transcript track. The reply names the path, clip_id, track_id, and "
         "explicit rule context it wrote."},
    {.name = "import_transcript",
     .title = "Import Transcript",
     .hints = kChangesState,
     .schema = ImportTranscriptSchema,
     .description =
         "Read a SubRip file onto a transcript track. A .vtt file, a WEBVTT header, a locked or occupied "
         "destination, and a file with no cues are refused by name. The reply names clip_id, track_id, "
         "cue_count, skipped_cue_count, and first_skipped_line (1-based, or 0 when no cues were skipped). Valid "
         "cues still import when malformed cues are skipped."},
    {.name = "set_captions",
     .title = "Set the Legacy Caption Channel",
     .hints = kChangesState | kIdempotent,
     .schema = SetCaptionsSchema,
     .description =
         "Edit the legacy sequence caption overlay: enable it, choose its Transcript track, or select its style. "
         "Every field is optional and keeps its current value when omitted. For new live captions, use "
         "add_captions with output=effect, target_clip_ids, and source_track_id. Each Captions effect owns its "
         "appearance and source; this tool does not change those effects. Picture burn-in is export_settings "
         "burn_in_captions and still needs this on; a sidecar or an embedded track is export_settings "
         "subtitle_format and is written whether or not this is on. sequence_state reports the channel back."},
    {.name = "set_caption_style",
     .title = "Set Legacy Caption Style",
     .hints = kChangesState | kIdempotent,
     .schema = SetCaptionStyleSchema,
     .description =
         "Edit the legacy caption style this sequence draws with: font, size as a fraction of frame height, "
         "fill, outline width and color, the shadow's offset, blur, and opacity, tracking, Spoken Word, Caption "
         "Window, capitalization, and Caption Motion. One edit restyles legacy captions that use this style. "
         "Clip Captions effects own their appearance; edit them with set_effect_parameter or add_captions with "
         "output=effect and effect_id. set_captions still chooses which style and whether the channel is on. The "
         "shadow arguments are the same names set_title_style takes, because one rasterizer draws both. A "
         "font_family this machine cannot resolve is refused unless allow_font_substitution is true. "
         "sequence_state.captions reads the fields back."},
    {.name = "set_caption_rules",
     .title = "Set Legacy Caption Reading Rules",
     .hints = kChangesState | kIdempotent,
     .schema = SetCaptionRulesSchema,
     .description =
         "Set the sequence's Reading Rules: line length, line count, the shortest and longest a caption holds, "
         "the gap between two, and the reading-speed budget. Cues are derived rather than stored, so this "
         "changes legacy captions using the sequence rules. Captions effects own their rules; use "
         "set_effect_parameter for those. Exported subtitles follow export_settings source and rule selection. A "
         "sequence with no rules of its own takes them from the transcript's script; setting any one field pins "
         "all of them at the values then in effect, and reset clears them back to the script's. sequence_state "
         "reports the rules and whether they are the sequence's own."},
};

}  // namespace

// Hands back a view over the whole table, with the length of 19 deduced from the array. The array
// is constexpr with static storage, so the span stays valid for the life of the program, and
// callers read the rows without copying them.
std::span<const ToolEntry> TranscriptCaptionTools() {
    return kTools;
}

}  // namespace wn::catalog
