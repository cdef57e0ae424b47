#include "catalog/tools/audio_editing_output_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json DenoiseSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {"enabled", BooleanSchema("Enable De-noise. Defaults to true.")},
                        }),
                        {"sequence_id", "clip_ids"});
}

Json PreviewSoundEffectSchema() {
    return ObjectSchema(
        Properties({{"sound_id", StringSchema("Built-in sound id to hear, or empty to stop preview.")}}), {"sound_id"});
}

Json AddSoundEffectSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"sound_id", StringSchema("Built-in sound id from visual_catalog.graphic_sounds.")},
            {"time_seconds",
             NumberSchema({.minimum = 0.0, .maximum = 86400.0, .text = "Timeline accent time in seconds."})},
        }),
        {"sequence_id", "sound_id", "time_seconds"});
}

Json ListAudioOutputsSchema() {
    return InterimSchema({
        {"refresh", Interim::Boolean},
    });
}

Json SetAudioOutputSchema() {
    return InterimSchema(
        {
            {"device_id", Interim::String},
        },
        {"device_id"});
}

Json TextToSpeechSchema() {
    return InterimSchema(
        {
            {"text", Interim::String},
            {"voice", Interim::String},
            {"speed", Interim::Number},
            {"sentence_pause_ms", Interim::Number},
            {"timing", Interim::String},
            {"duration_seconds", Interim::Number},
            {"gain_db", Interim::Number},
            {"sequence_id", Interim::Integer},
            {"track_id", Interim::Integer},
            {"place", Interim::Boolean},
        },
        {"text"});
}

Json NormalizeLoudnessSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"target_lufs", Interim::Number},
            {"true_peak_ceiling_dbtp", Interim::Number},
            {"apply", Interim::Boolean},
        },
        {"sequence_id"});
}

Json DuckUnderSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"voice_track_id", Interim::Integer},
            {"amount_db", Interim::Number},
            {"attack_ms", Interim::Integer},
            {"hold_ms", Interim::Integer},
            {"release_ms", Interim::Integer},
            {"detect", Interim::String},
            {"apply", Interim::Boolean},
        },
        {"sequence_id"});
}

Json AnimateFromAudioSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_id", Interim::Integer},
            {"parameter", Interim::String},
            {"effect_id", Interim::Integer},
            {"source_clip_ids", Interim::IntegerList},
            {"source_track_id", Interim::Integer},
            {"drive", Interim::String},
            {"range_min", Interim::Number},
            {"range_max", Interim::Number},
            {"pulse_decay_ms", Interim::Integer},
            {"keys_per_second", Interim::Number},
            {"smoothing_ms", Interim::Integer},
            {"apply", Interim::Boolean},
        },
        {"sequence_id", "clip_id", "parameter", "range_min", "range_max"});
}

Json SetClipChannelLevelSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"channel", Interim::Integer},
            {"level", Interim::Number},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "channel", "level"});
}

Json SetClipChannelMuteSchema() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"clip_ids", Interim::IntegerList},
            {"channel", Interim::String},
            {"muted", Interim::Boolean},
            {"include_linked", Interim::Boolean},
        },
        {"sequence_id", "clip_ids", "channel", "muted"});
}

constexpr ToolEntry kTools[] = {
    {.name = "list_audio_outputs",
     .title = "List Audio Outputs",
     .hints = kReadOnly | kIdempotent,
     .schema = ListAudioOutputsSchema,
     .description =
         "Read the cached playback output devices and selected, active, pending, discovery, and error state. "
         "System Default is always first with an empty device_id. Optional refresh schedules discovery without "
         "waiting or probing a device on the UI thread. This does not start playback."},
    {.name = "set_audio_output",
     .title = "Set Audio Output",
     .hints = kChangesState | kIdempotent,
     .schema = SetAudioOutputSchema,
     .description =
         "Select Zorvane's monitoring output using the status-bar audio selector's service. An accepted request "
         "can remain pending while the worker opens the device; poll list_audio_outputs until pending is false "
         "and inspect error and active_device. Paused playback stays paused. The preference is stored on this "
         "computer and does not edit the project."},
    {.name = "denoise_state",
     .title = "De-noise State",
     .hints = kReadOnly,
     .schema = NoPropertiesSchema,
     .description =
         "Read the current De-noise batch progress, completion, or failure. After success use sequence_state to "
         "read the clips and effect ids."},
    {.name = "cancel_denoise",
     .title = "Cancel De-noise",
     .hints = kChangesState,
     .schema = NoPropertiesSchema,
     .description =
         "Cancel the running De-noise batch. No effect is applied until the whole batch finishes, so canceling "
         "preserves the clips."},
    {.name = "denoise",
     .title = "De-noise",
     .hints = kChangesState,
     .schema = DenoiseSchema,
     .description =
         "Analyze audio clips in the background, then enable non-destructive noise reduction as one undo step. "
         "Returns running=true when started. Poll denoise_state for progress and completion, or use "
         "cancel_denoise. Reuses an existing Denoise effect without stacking duplicates. Set enabled to false to "
         "bypass it while preserving settings. Playback and export use the effect; source files remain "
         "unchanged. Read effects with sequence_state and adjust them with set_effect_parameter. The effect has "
         "three modes, set with parameter mode: reduce_noise (the default), isolate_voice, which also turns down "
         "music and other sound behind a voice with music_rejection, pause_ducking, and center_focus (stereo) "
         "and does not separate stems, and enhance_voice, which adds clarity, warmth, air, de-ess, and leveling. "
         "Every mode takes strength up to 200 percent, reduction_limit, sensitivity, smoothing, rumble_cut, and "
         "output_mix. No model is used."},
    {.name = "text_to_speech",
     .title = "Text to Speech",
     .hints = kChangesState | kReturnsImages,
     .schema = TextToSpeechSchema,
     .description =
         "Generate a spoken WAV from English text with the shipped KittenTTS model, import it, and optionally "
         "place it on an audio track at the playhead. Eight voices. No network. place defaults true when a "
         "sequence is open. The reply names path, voice, sample_rate, duration_seconds, media_id and media_ids "
         "when import has landed, and clip_id and track_id when the clip was placed. Probing is asynchronous, so "
         "a call can return accepted before the clip is on the timeline; poll sequence_state or import_status."},
    {.name = "preview_sound_effect",
     .title = "Preview Sound Effect",
     .hints = kChangesState,
     .schema = PreviewSoundEffectSchema,
     .description =
         "Listen to a built-in sound without changing the project. Opens Sound Effects. A new request replaces "
         "the previous preview."},
    {.name = "add_sound_effect",
     .title = "Add Sound Effect",
     .hints = kChangesState,
     .schema = AddSoundEffectSchema,
     .description =
         "Place a built-in sound as an editable audio clip. Its accent lands at time_seconds. Creates a free "
         "audio row when needed. One undo step."},
    {.name = "normalize_loudness",
     .title = "Normalize Loudness",
     .hints = kChangesState | kReturnsImages,
     .schema = NormalizeLoudnessSchema,
     .description =
         "Measure each selected audio clip's own loudness as it plays: its trimmed source range with its volume "
         "curve applied, no fades, pan, or track levels. The reply carries the integrated LUFS, the true peak, "
         "and the gain that reaches target_lufs, capped so the true peak stays under the ceiling. The default "
         "call changes nothing. Pass apply=true to write the gains as one undo step; a ridden level keeps its "
         "shape. Read the new level back through sequence_state (audio.gain_db). Measures on a worker and "
         "replies when done."},
    {.name = "duck_under",
     .title = "Duck Under",
     .hints = kChangesState | kDestructive,
     .schema = DuckUnderSchema,
     .description =
         "Lower the selected music while a voice track speaks, as volume keyframes baked into the music clip: "
         "four per speech span, down ramp, hold, up ramp, from the cached speech (VAD) or level envelope of the "
         "voice track mapped through its clips. The default call changes nothing and returns the spans and the "
         "key count per clip. Pass apply=true to write them as one undo step; existing volume keyframes on the "
         "music are replaced. Read the curve back through sequence_state (parameters, audio_gain_db). Answers "
         "analyzing while the voice track's envelope is still being built; call again."},
    {.name = "animate_from_audio",
     .title = "Animate from Audio",
     .hints = kChangesState | kDestructive,
     .schema = AnimateFromAudioSchema,
     .description =
         "Drive a clip parameter, or a parameter of one of its effects, from a sound: a pulse on every analyzed "
         "beat, or a level that follows the loudness. The keys are baked into the parameter's curve as ordinary "
         "keyframes, mapped through the source clips' own speed and trims, so a sped or moved sound keeps its "
         "beats where they play. The default call changes nothing and returns the key count; pass apply=true to "
         "write them as one undo step, which replaces any keys the parameter already had. Capped at 4000 keys "
         "per parameter. Read the curve back through sequence_state."},
    {.name = "set_clip_channel_level",
     .title = "Set Clip Channel Level",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipChannelLevelSchema,
     .description =
         "Set any source channel of an audio clip from 0 to 1. Channel is one-based and follows the named order "
         "shown in Inspector Audio. Linked partners follow by default. Clips without that channel are skipped, "
         "identical values do not create an empty undo step, and sequence_state reads channel_levels back."},
    {.name = "set_clip_channel_mute",
     .title = "Mute Clip Channel",
     .hints = kChangesState | kIdempotent,
     .schema = SetClipChannelMuteSchema,
     .description =
         "Compatibility call for older clients. Muting sets the left or right channel level to 0 and restoring "
         "sets it to 1. New clients use set_clip_channel_level for every source channel. Linked partners follow "
         "by default, and sequence_state keeps the old mute_left and mute_right readback beside channel_levels."},
};

}  // namespace

std::span<const ToolEntry> AudioEditingOutputTools() {
    return kTools;
}

}  // namespace wn::catalog
