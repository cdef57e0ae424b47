/*
 * Defines the catalog entries for the sound tools and for choosing the audio output device. Each
 * entry pairs a name, a title, hint flags and a description with a function that builds its input
 * schema from the shared builders. A few local helpers keep bounds that several tools share in one
 * place, such as the capped clip-id list and the two channel tools' common shape. Entries hold the
 * schema function itself rather than a built schema, so the constant table holds no Json until a
 * caller asks for a tool's schema. AudioEditingOutputTools hands the table out as a span.
 */
#include "catalog/tools/audio_editing_output_tools.h"

#include <cstdint>
#include <string>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Only sequence_id and clip_ids are listed as required, so a call that leaves out enabled still
// passes the schema. Its text makes the default true, so the bare call is the one that turns
// De-noise on.
Json DenoiseSchema() {
    return ObjectSchema(Properties({
                            {"sequence_id", SequenceIdProperty()},
                            {"clip_ids", ClipIdsProperty()},
                            {"enabled", BooleanSchema("Enable De-noise. Defaults to true.")},
                        }),
                        {"sequence_id", "clip_ids"});
}

// sound_id is in the required list even though its text lets it be empty. Stopping a preview is
// therefore an explicit call with an empty id, not a call with the property left out.
Json PreviewSoundEffectSchema() {
    return ObjectSchema(
        Properties({{"sound_id", StringSchema("Built-in sound id to hear, or empty to stop preview.")}}), {"sound_id"});
}

// All three properties are required. time_seconds is bounded from 0 to 86400, so an accent can
// land anywhere in the first 24 hours of a timeline but never before its start, and anything above
// 86400 fails the schema.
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

// The one-argument ObjectSchema form passes no required list, so an empty arguments object is a
// complete call. refresh is the only property and may be left out.
Json ListAudioOutputsSchema() {
    return ObjectSchema(Properties({
        {"refresh", BooleanSchema("Request asynchronous device discovery before reading the cached snapshot. "
                                  "Defaults to false. Poll checked and discovering for completion.")},
    }));
}

// device_id is required, so a caller must name the endpoint it wants even when it wants the system
// default. The property's text reserves the empty string for that case.
Json SetAudioOutputSchema() {
    return ObjectSchema(
        Properties({
            {"device_id", StringSchema("Output endpoint device_id from list_audio_outputs. An empty string selects "
                                       "System Default and follows future system changes. This changes monitoring "
                                       "only, not microphone capture, sequence channels, or exports.")},
        }),
        {"device_id"});
}

// Only text is required; every other property is optional and relies on a default named in its
// text. The number ranges apply whenever a value is sent, whatever timing says, so
// duration_seconds is checked against 0.2 through 600 even when timing is natural. For example,
// speed 2.0 passes and 2.1 is rejected, and gain_db spans 36 dB, from -24 to 12.
Json TextToSpeechSchema() {
    return ObjectSchema(
        Properties({
            {"text", StringSchema("The words to speak. English. Required.")},
            {"voice", StringEnumSchema({"bella", "jasper", "luna", "bruno", "rosie", "hugo", "kiki", "leo"},
                                       "The shipped KittenTTS voice. bella is the default.")},
            {"speed",
             NumberSchema({.minimum = 0.5, .maximum = 2.0, .text = "How quickly the voice speaks. 1.0 is natural."})},
            {"sentence_pause_ms",
             NumberSchema({.minimum = 0.0, .maximum = 2000.0, .text = "Silence between sentences, in milliseconds."})},
            {"timing", StringEnumSchema({"natural", "fit_in_out", "fixed"},
                                        "natural keeps the model length. fit_in_out stretches to the sequence In/Out "
                                        "range. fixed stretches to duration_seconds.")},
            {"duration_seconds",
             NumberSchema({.minimum = 0.2, .maximum = 600.0, .text = "Target length when timing is fixed."})},
            {"gain_db",
             NumberSchema(
                 {.minimum = -24.0, .maximum = 12.0, .text = "Level baked into the WAV. 0 is the model level."})},
            {"sequence_id", SequenceIdProperty()},
            {"track_id", TrackIdProperty("An audio track to overwrite at the playhead. Omit to create a new audio "
                                         "track. Ignored when place is false.")},
            {"place", BooleanSchema("Place the clip on the sequence. Defaults true when a sequence is named or open. "
                                    "False imports the WAV only.")},
        }),
        {"text"});
}

// A list of clip ids, with the item bound every id has and a cap of its own.
Json ClipListProperty(std::uint64_t maxItems, std::string text) {
    // Every item must be an integer of at least 1, and the list must hold at least one item. An
    // empty array is therefore rejected rather than read as no clips, and leaving the property out
    // is how a caller asks for the fallback its text describes. For example, ClipListProperty(256,
    // ...) accepts 1 to 256 ids, and [0] fails on its item bound.
    return ArraySchema(IntegerSchema({.minimum = 1}), {.minItems = 1, .maxItems = maxItems, .text = std::move(text)});
}

// sequence_id is the only required property. clip_ids falls back as its text says, target_lufs and
// the ceiling have defaults, and apply defaults to a dry run. target_lufs runs from -40 to 0 and
// the true-peak ceiling from -20 to 0, so neither can be positive. Up to 4096 clips may be named
// in one call.
Json NormalizeLoudnessSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipListProperty(4096,
                                          "Clips to measure. Without this property, the current timeline "
                                          "selection is used. A picture clip reaches its linked sound.")},
            {"target_lufs", NumberSchema({.minimum = -40.0,
                                          .maximum = 0.0,
                                          .text = "Integrated loudness to reach. Voice is -16, Music -14, Broadcast "
                                                  "-23. Defaults to -16."})},
            {"true_peak_ceiling_dbtp",
             NumberSchema({.minimum = -20.0,
                           .maximum = 0.0,
                           .text = "The gain is capped so the true peak stays at or under this. Defaults to -1."})},
            {"apply", BooleanSchema("Write the planned gains as one undo step, Normalize Loudness. Defaults to false, "
                                    "which measures and plans without changing anything.")},
        }),
        {"sequence_id"});
}

// Shares the 4096-clip list and the sequence-only required list with NormalizeLoudnessSchema. The
// three timing bounds differ: attack stops at 5000 ms, while hold and release go to 10000 ms. With
// the texts' defaults of 150, 300 and 600 ms, the music starts falling 150 ms before a phrase and
// stays down 300 ms after it. It then takes another 600 ms to come back, so a pause shorter than
// 300 ms keeps it down.
Json DuckUnderSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipListProperty(4096,
                                          "The music clips. Without this property, the current timeline "
                                          "selection is used. A picture clip reaches its linked sound.")},
            {"voice_track_id",
             IntegerSchema({.minimum = 1,
                            .text = "The audio track that speaks. Without it, the first audio track other than the "
                                    "music's own whose analysis holds speech, else the first other audio track."})},
            {"amount_db", NumberSchema({.minimum = -60.0,
                                        .maximum = 0.0,
                                        .text = "How far the music drops while the voice speaks. Defaults to -12."})},
            {"attack_ms", IntegerSchema({.minimum = 0,
                                         .maximum = 5000,
                                         .text = "Ramp down before each phrase, in milliseconds. Defaults to 150."})},
            {"hold_ms", IntegerSchema({.minimum = 0,
                                       .maximum = 10000,
                                       .text = "How long the music stays down after a phrase; pauses shorter than "
                                               "this stay down. Defaults to 300."})},
            {"release_ms", IntegerSchema({.minimum = 0,
                                          .maximum = 10000,
                                          .text = "Ramp back up after the hold, in milliseconds. Defaults to 600."})},
            {"detect", StringEnumSchema({"speech", "level"},
                                        "speech listens for a voice through the cached VAD; level gates on the "
                                        "track's RMS under its own loud level. Defaults to speech.")},
            {"apply", BooleanSchema("Write the volume keyframes as one undo step, Duck Under. Defaults to false, "
                                    "which plans and returns the spans.")},
        }),
        {"sequence_id"});
}

// A value of the animated parameter in its own unit; the two ends may come in either order.
Json ParameterValueProperty(std::string text) {
    // The bounds, -1e9 to 1e9, are the same for every parameter whatever its unit, so a value
    // outside a parameter's own range still passes here. Nothing relates the two ends to each
    // other, which is how range_max may sit below range_min.
    return NumberSchema({.minimum = -1000000000.0, .maximum = 1000000000.0, .text = std::move(text)});
}

// Five properties are required, including both range ends, since neither has a default. The source
// can be named by a clip list of at most 256 clips, a lower cap than the 4096 of the loudness and
// ducking tools, or by a track. The texts tie pulse_decay_ms to beats and keys_per_second and
// smoothing_ms to loudness, but the schema checks each against its range under either drive. For
// example, 60 keys a second over a 70-second source comes to 4200 keys, above the 4000-key cap the
// tool's description states.
Json AnimateFromAudioSchema() {
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_id", IntegerSchema({.minimum = 1, .text = "The clip whose parameter is animated."})},
            {"parameter", StringSchema("An intrinsic parameter name such as scale or opacity, or, with effect_id, "
                                       "the name of a parameter on that effect.")},
            {"effect_id",
             IntegerSchema({.minimum = 1,
                            .text = "Animate a parameter of this effect on the clip instead of an intrinsic one."})},
            {"source_clip_ids", ClipListProperty(256,
                                                 "The audio clips to drive from. Without this and "
                                                 "source_track_id, the clip's own linked audio is used.")},
            {"source_track_id",
             IntegerSchema({.minimum = 1,
                            .text = "Drive from every audio clip on this track that plays under the target clip."})},
            {"drive", StringEnumSchema({"beats", "loudness"},
                                       "beats pulses on each analyzed beat of the sound; loudness follows its RMS "
                                       "envelope. Defaults to beats.")},
            {"range_min", ParameterValueProperty("The value at rest, and at silence, in the parameter's own unit. "
                                                 "Required.")},
            {"range_max", ParameterValueProperty("The value on a beat, and at the loudest, in the parameter's own "
                                                 "unit. Required. It may be below range_min, which makes a dip.")},
            {"pulse_decay_ms",
             IntegerSchema({.minimum = 0,
                            .maximum = 5000,
                            .text = "Beats: how long each pulse takes to fall back to range_min. Defaults to 150."})},
            {"keys_per_second",
             NumberSchema({.minimum = 1.0,
                           .maximum = 60.0,
                           .text = "Loudness: how finely the envelope is sampled. Defaults to 10."})},
            {"smoothing_ms",
             IntegerSchema({.minimum = 0,
                            .maximum = 5000,
                            .text = "Loudness: how much of the envelope is averaged into each key. Defaults to 0."})},
            {"apply", BooleanSchema("Write the keyframes as one undo step named for the parameter. Defaults to "
                                    "false, which plans and returns the key count.")},
        }),
        {"sequence_id", "clip_id", "parameter", "range_min", "range_max"});
}

// Both channel tools name the clips alike and let linked partners follow; only the channel differs.
Json ClipChannelSchema(std::string valueName, Json channel, Json value) {
    // valueName names both the value's property and its required entry, so the value can never be
    // optional. Because valueName is used twice, it is not moved from, while channel and value are
    // moved in since each is consumed once. include_linked is the only optional property.
    return ObjectSchema(
        Properties({
            {"sequence_id", SequenceIdProperty()},
            {"clip_ids", ClipIdsProperty()},
            {"channel", std::move(channel)},
            {valueName, std::move(value)},
            {"include_linked", BooleanSchema("Apply to linked and grouped partners too. Defaults to true.")},
        }),
        {"sequence_id", "clip_ids", "channel", valueName});
}

// The level tool's call needs sequence_id, clip_ids, channel and level, with channel an integer
// from 1 to 8 and level from 0.0 to 1.0. Channel 9 or level 1.5 fall outside the schema.
Json SetClipChannelLevelSchema() {
    return ClipChannelSchema(
        "level",
        IntegerSchema({.minimum = 1,
                       .maximum = 8,
                       .text = "One-based source channel number. Inspector uses the same order as its channel level "
                               "rows."}),
        NumberSchema(
            {.minimum = 0.0, .maximum = 1.0, .text = "Linear channel level. 0 is silent and 1 is unchanged."}));
}

// Here channel is a string enum of left or right rather than a number, and the value property is
// muted. The tool's description maps muting to level 0 and restoring to level 1.
Json SetClipChannelMuteSchema() {
    return ClipChannelSchema("muted", StringEnumSchema({"left", "right"}, "Which mix channel to silence."),
                             BooleanSchema("True silences that channel. False restores it."));
}

// Each entry's schema member names a function without calling it, so a schema is built only when
// something invokes that function. hints combine flags with bitwise or, for example kReadOnly |
// kIdempotent for list_audio_outputs. duck_under and animate_from_audio, whose apply replaces
// existing keyframes by their descriptions, also carry kDestructive, while normalize_loudness does
// not. denoise_state and cancel_denoise take NoPropertiesSchema, which this group takes from
// elsewhere.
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

// The span views kTools, which has static storage, so it stays valid for the whole program. Every
// call sees the same thirteen entries, in the order written above.
std::span<const ToolEntry> AudioEditingOutputTools() {
    return kTools;
}

}  // namespace wn::catalog
