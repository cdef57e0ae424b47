#include "catalog/tools/transcript_caption_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json ConvertCaptionEffectToTitlesSchema() {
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

Json SpeechEngineRemoveSchema() {
    return ObjectSchema(Properties({
        {"confirm", BooleanSchema("True confirms removal of Zorvane managed Offline Speech files. False changes "
                                  "nothing.")},
    }));
}

Json SetTranscriptSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_id", ClipIdProperty()},
                            {"text", StringSchema("Words joined by spaces.")},
                        }),
                        {"sequence_id", "clip_id", "text"});
}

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

Json AddCaptionsSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"source_track_id", Interim::Integer},
            {"target_clip_ids", Interim::IntegerList},
            {"effect_id", Interim::Integer},
            {"transcript_clip_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"output", Interim::String},
            {"preset", Interim::String},
            {"style_id", Interim::Integer},
            {"video_track_id", Interim::Integer},
            {"new_video_track", Interim::Boolean},
        },
        {"sequence_id"});
}

Json SetCaptionClipSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"style_id", Interim::Integer},
            {"preset", Interim::String},
            {"transcript_clip_id", Interim::Integer},
        },
        {"sequence_id", "clip_id"});
}

Json TranscribeSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"add_captions", Interim::Boolean},
            {"style_preset", Interim::String},
            {"target_clip_ids", Interim::IntegerList},
            {"locale", Interim::String},
        },
        {"sequence_id"});
}

Json TranscribeResolveSchema() {
    return InterimSchema(
        {
            {"action", Interim::String},
            {"target_clip_ids", Interim::IntegerList},
        },
        {"action"});
}

Json ApplyCaptionStyleSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
        },
        {"sequence_id"});
}

Json ExportTranscriptSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"rules_clip_id", Interim::Integer},
            {"rules_effect_id", Interim::Integer},
            {"path", Interim::String},
        },
        {"sequence_id", "path"});
}

Json ImportTranscriptSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"path", Interim::String},
        },
        {"sequence_id", "path"});
}

Json SetCaptionsSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"enabled", Interim::Boolean},
        {"source_track_id", Interim::Integer},
        {"style_preset", Interim::String},
        {"style_id", Interim::Integer},
    });
}

Json SetCaptionStyleSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"style_id", Interim::Integer},
        {"font_family", Interim::String},
        {"font_media_id", Interim::Integer},
        {"font_size", Interim::Number},
        {"bold", Interim::Boolean},
        {"italic", Interim::Boolean},
        {"tracking", Interim::Number},
        {"line_height", Interim::Number},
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
        {"allow_font_substitution", Interim::Boolean},
        {"background_enabled", Interim::Boolean},
        {"background_color", Interim::String},
        {"opacity", Interim::Number},
        {"margin_fraction", Interim::Number},
        {"width_fraction", Interim::Number},
        {"height_fraction", Interim::Number},
        {"spoken_word", Interim::Boolean},
        {"spoken_fill", Interim::String},
        {"said_fill", Interim::String},
        {"coming_opacity", Interim::Number},
        {"spoken_scale", Interim::Number},
        {"window", Interim::String},
        {"run_words", Interim::Integer},
        {"text_case", Interim::String},
        {"animation", Interim::String},
        {"animation_unit", Interim::String},
        {"align", Interim::String},
        {"background_fit", Interim::String},
        {"background_radius", Interim::Number},
        {"padding_horizontal", Interim::Number},
        {"padding_vertical", Interim::Number},
        {"side_margin_fraction", Interim::Number},
        {"animation_duration_ms", Interim::Number},
    });
}

Json SetCaptionRulesSchema() {
    return InterimSchema({
        {"sequence_id", Interim::Integer},
        {"max_chars_per_line", Interim::Integer},
        {"max_lines", Interim::Integer},
        {"min_duration_ms", Interim::Integer},
        {"max_duration_ms", Interim::Integer},
        {"min_gap_ms", Interim::Integer},
        {"max_chars_per_second", Interim::Number},
        {"reset", Interim::Boolean},
    });
}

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

std::span<const ToolEntry> TranscriptCaptionTools() {
    return kTools;
}

}  // namespace wn::catalog
