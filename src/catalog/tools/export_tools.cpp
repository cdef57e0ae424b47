/*
 * Builds the catalog entries for the export tools as a table that pairs each tool's name, title,
 * behavior hints, schema builder and caller-facing description, and exposes it as a span. Three
 * schemas share one helper that appends the same block of export options after their own leading
 * properties, so an option added there reaches all three at once. Each schema builder gathers its
 * properties, runs the shared helper where it applies, and wraps the result in an object schema.
 * The table stores the builder functions themselves, so a schema is only constructed when it is
 * asked for.
 */
#include "catalog/tools/export_tools.h"

#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The forty export options that export_sequence, validate_export and export_settings carry identically,
// added after each tool's own leading properties.
void ExportOptionsProperties(Json& properties) {
    // The preset acts as a base layer. Per the description, any other option in the same call is
    // applied over it, so preset_id sent together with width keeps the preset's other values, uses
    // the new width, and is relabeled Custom.
    properties.Set("preset_id",
                   StringSchema("Start from a built-in preset by its id, from list_export_presets. Anything else this "
                                "call names is applied over it, which relabels the result to Custom, and an id the "
                                "catalog does not hold is refused with the ids it does."));
    // This is a plain string rather than an enum, so the schema itself does not list the valid
    // ids. The description sends callers to export_capabilities to find them.
    properties.Set("format_id",
                   StringSchema("The delivery, by its catalog id, from export_capabilities. A format Zorvane does not "
                                "ship is refused with the ones it does rather than quietly producing something else."));
    // These three tokens are the whole accepted set at schema level. By the text, automatic and
    // hardware differ only when a hardware encoder cannot be used: automatic falls back to the
    // compatibility path, and hardware refuses.
    properties.Set("encoder",
                   StringEnumSchema(
                       {"automatic", "hardware", "software"},
                       "Which encoder to ask for. Automatic asks for hardware and takes the compatibility path rather "
                       "than failing, and export_status says so afterwards. Hardware fails instead of falling back, "
                       "which is what makes it worth asking for. The stable software token selects the "
                       "compatibility encoder path. On Windows that path is Media Foundation and is not a claim that "
                       "only the CPU is used. Software also draws Graphics and titles on the processor reference, "
                       "which makes the same picture more slowly; automatic and hardware draw them on the GPU."));
    // The schema declares no default value; the default of fastest is stated only in the text.
    properties.Set("encoder_speed", StringEnumSchema({"fastest", "balanced", "highest_quality"},
                                                     "How much time the encoder spends per frame. Fastest is the "
                                                     "default."));
    // The schema bounds each dimension to 16 through 16384. It cannot express evenness, or that
    // width and height must be sent together; those rules live only in the descriptions of this
    // pair.
    properties.Set("width", IntegerSchema({.minimum = 16,
                                           .maximum = 16384,
                                           .text = "Output width in pixels, even. Set with height or not at all; "
                                                   "omitting both matches the sequence."}));
    // The bounds match width, so a portrait 1080 by 1920 and a landscape 1920 by 1080 both fall
    // inside them.
    properties.Set("height", IntegerSchema({.minimum = 16,
                                            .maximum = 16384,
                                            .text = "Output height in pixels, even. Set with width or not at all."}));
    // The range 1 to 240 admits any number, such as 27. The shorter lists of accepted rates for
    // standard video and for GIF exist only in the text, so a value inside the range can still be
    // outside the format's list.
    properties.Set("frame_rate",
                   NumberSchema({.minimum = 1.0,
                                 .maximum = 240.0,
                                 .text = "Output frames per second. Standard video accepts 23.976, 24, 25, 29.97, 30, "
                                         "50, 59.94, or 60. Animated GIF accepts 8, 10, 12, 15, 20, 24, or 30. Omit it "
                                         "to keep the saved rate."}));
    // Zero lies within the range, but the text gives zero no special meaning. Only omitting the
    // field is described as leaving the target to be derived from size and rate.
    properties.Set("video_bit_rate_mbps",
                   NumberSchema({.minimum = 0.0,
                                 .maximum = 800.0,
                                 .text = "Target video bit rate in megabits per second. The size estimate includes the "
                                         "encoder's measured short-term peak above it. Omitted lets Zorvane derive the "
                                         "target from the size and rate."}));
    // vbr_2_pass is offered for every format at schema level. The restriction to codecs that
    // analyze the whole file first is carried only by the text.
    properties.Set("video_rate_control",
                   StringEnumSchema({"automatic", "vbr", "vbr_2_pass", "cbr"},
                                    "Rate-control mode. Automatic keeps Zorvane's platform default. VBR 2 Pass is "
                                    "offered only by codecs that can analyze the full file before writing it."));
    // Worked example of the text's rule, with video_bit_rate_mbps at 20: a peak of 30 under vbr is
    // acceptable. A peak of 15 is not, and neither is any nonzero peak under automatic or cbr.
    properties.Set("video_maximum_bit_rate_mbps",
                   NumberSchema({.minimum = 0.0,
                                 .maximum = 800.0,
                                 .text = "VBR peak in megabits per second. Zero lets the encoder choose. A nonzero "
                                         "value requires an explicit VBR mode and cannot be below "
                                         "video_bit_rate_mbps."}));
    // The enum gathers profiles from several codecs. By the text, a given codec and encoder path
    // accepts only the profiles it supports.
    properties.Set("video_profile",
                   StringEnumSchema({"automatic", "baseline", "main", "main10", "high"},
                                    "Codec profile. The selected codec and encoder path must support it."));
    // level_idc follows each codec's own standard coding. H.264 multiplies the level by ten, so
    // 4.1 gives 41, and HEVC multiplies it by thirty, so 4.1 gives 123; that is why the same level
    // yields two different numbers.
    properties.Set("video_level", IntegerSchema({.minimum = 0,
                                                 .maximum = 186,
                                                 .text = "Codec level_idc, or zero for Automatic. H.264 4.1 is 41; "
                                                         "HEVC 4.1 is 123."}));
    // The range 0 to 10 also admits values such as 9, but the text names only 0, 8 and 10.
    properties.Set("video_bit_depth",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 10,
                                  .text = "Output bit depth: 0 for Automatic, 8, or 10. Only codecs and encoder paths "
                                          "that support the requested depth accept it."}));
    // By the text, automatic is the only token that does not depend on the encoder path applying
    // it.
    properties.Set("video_chroma_subsampling",
                   StringEnumSchema({"automatic", "4:2:0", "4:2:2", "4:4:4"},
                                    "Output chroma sampling. Explicit values are accepted only by encoder paths that "
                                    "apply them."));
    // key_frame_distance counts frames while keyframe_interval_seconds counts time. Zero means
    // something different in each: a two-second cadence here, and the encoder default in the other
    // field.
    properties.Set("key_frame_distance",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 10000,
                                  .text = "Legacy frames between keyframes, or zero for Zorvane's two-second automatic "
                                          "cadence. Prefer keyframe_interval_seconds."}));
    // Following the conversion the text describes, 2 seconds at 30 frames per second gives 60
    // frames. 600 seconds at 30 would give 18000 frames, which the cap brings down to 10000.
    properties.Set("keyframe_interval_seconds",
                   NumberSchema({.minimum = 0.0,
                                 .maximum = 10000.0,
                                 .text = "Keyframe Interval in seconds. Zero is the encoder default. Converted to "
                                         "frames at the output frame rate, capped at 10000 frames."}));
    // Only clip starts count when they sit on an enabled, unmuted video track inside the export
    // range. A cut on a muted track, or one outside the range, forces no keyframe.
    properties.Set("keyframes_at_cuts", BooleanSchema("Force a keyframe at each clip start on an enabled, unmuted "
                                                      "video track in the export range."));
    // This is a boolean with no declared default. By its text it concerns only exports whose size
    // is changed.
    properties.Set("use_maximum_render_quality",
                   BooleanSchema("Use the highest-quality scaling path for resized exports."));
    // It is declared separately from export_audio, as an older name for the same setting.
    properties.Set("include_audio", BooleanSchema("Compatibility name for export_audio."));
    // export_video and export_audio are independent booleans, so switching one off still leaves
    // the other stream to be written.
    properties.Set("export_video", BooleanSchema("Write the selected video stream."));
    properties.Set("export_audio", BooleanSchema("Write the selected audio stream."));
    // Zero stands for matching the sequence, which is why the minimum is 0 rather than a real
    // sample rate.
    properties.Set("audio_sample_rate",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 192000,
                                  .text = "Audio sample rate in Hz, or zero to match the sequence. The selected codec "
                                          "must accept it."}));
    // The range 0 to 6 also admits 3, 4 and 5. Only 0, 1, 2 and 6 are given meanings in the text.
    properties.Set("audio_channel_count",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 6,
                                  .text = "Audio channels: zero to match the sequence, 1 for mono, 2 for stereo, or 6 "
                                          "for 5.1."}));
    // Unlike the other audio fields, the minimum here is 8, so there is no zero value that means
    // automatic.
    properties.Set("audio_bit_rate_kbps",
                   IntegerSchema({.minimum = 8,
                                  .maximum = 1536,
                                  .text = "Compressed-audio target in kilobits per second. Uncompressed PCM ignores "
                                          "this value."}));
    // None, embedded and the two sidecar formats are a single choice, so one export cannot select
    // both an embedded stream and a sidecar. Because cue times are quantized, a cue at 1.01 s in a
    // 25 fps export lands on a frame boundary, such as 1.00 or 1.04 s.
    properties.Set(
        "subtitle_format",
        StringEnumSchema({"none", "embedded", "subrip", "webvtt"},
                         "Export sequence transcript clips as an embedded subtitle stream, or as a range-trimmed "
                         "sidecar file beside the media: subrip writes .srt and webvtt writes .vtt, which is what an "
                         "HTML track element takes. Cue times are quantized to the export frame rate, so the file "
                         "names the frame the picture changes on. export_capabilities reports which deliveries each "
                         "format can carry. Independent of burn_in_captions."));
    // This flag covers only the legacy caption channel. Captions effects render whatever its value
    // is, so the two caption paths stay separate.
    properties.Set("burn_in_captions",
                   BooleanSchema("Burn the legacy sequence caption channel into the video. Independent of "
                                 "subtitle_format, so a burned file can still carry an SRT or WebVTT sidecar. False "
                                 "(the default) excludes that channel. Enabled Captions effects always render."));
    // Zero keeps the older, automatic choice of source. Any positive id is an explicit choice, and
    // by the text it must name a track that is present and enabled.
    properties.Set("subtitle_source_track_id",
                   IntegerSchema({.minimum = 0,
                                  .text = "Transcript track supplying subtitle files. An explicit missing or disabled "
                                          "source refuses export; zero retains legacy source selection. This does not "
                                          "change Captions effects."}));
    // Omitting this field keeps the saved rules, so leaving it out is not the same as choosing
    // transcript.
    properties.Set("subtitle_rules_source",
                   StringEnumSchema({"transcript", "caption_effect"},
                                    "Use transcript grouping, or snapshot a Captions effect's rules at the sequence "
                                    "playhead. Omission retains saved export rules."));
    // This reuses the shared clip id property, so the clip id is described here the same way as in
    // other tools.
    properties.Set("rules_clip_id", ClipIdProperty());
    // rules_effect_id depends on two other fields. rules_clip_id must accompany it, and when
    // subtitle_source_track_id is also given, the effect must read that track.
    properties.Set(
        "rules_effect_id",
        IntegerSchema({.minimum = 1,
                       .text = "Captions effect supplying subtitle reading rules. Requires rules_clip_id and "
                               "must read subtitle_source_track_id when supplied. Its rules apply to the "
                               "whole source track; appearance is not exported."}));
    // These four modes are the canonical way to choose the range. The two booleans that follow are
    // older aliases, and by this text they are not to be combined with it.
    properties.Set("range_mode",
                   StringEnumSchema({"whole_sequence", "work_area", "in_out", "custom"},
                                    "The export range used by the UI: the whole sequence, Preview Range, sequence "
                                    "In/Out marks, or a custom range. Custom uses range_in_ticks and range_out_ticks. "
                                    "Do not combine this canonical field with use_work_area or use_in_out."));
    // The alias maps true to work_area and false to whole_sequence. Sending false therefore
    // actively selects the whole sequence; it does not mean "leave unchanged".
    properties.Set("use_work_area",
                   BooleanSchema("Compatibility alias for range_mode. True selects work_area and false selects "
                                 "whole_sequence. Ignored when the sequence has no work area, which is what the export "
                                 "itself does with it; export_settings reports whether it was honored."));
    // As with use_work_area, false explicitly selects whole_sequence. True is ignored when either
    // mark is unset.
    properties.Set("use_in_out", BooleanSchema("Compatibility alias for range_mode. True selects in_out and false "
                                               "selects whole_sequence. Ignored when either mark is unset."));
    // Both ends declare only a minimum. The rule that Out comes after In appears only in
    // range_out_ticks's text.
    properties.Set("range_in_ticks",
                   IntegerSchema({.minimum = 0,
                                  .text = "Custom export In, in sequence ticks. Set with range_out_ticks to render "
                                          "that span."}));
    // Out is exclusive, so In 1000 and Out 2000 covers ticks 1000 through 1999. Equal values would
    // make an empty span, which the text's rule of "later than" excludes.
    properties.Set("range_out_ticks",
                   IntegerSchema({.minimum = 0,
                                  .text = "Custom export Out, exclusive, in sequence ticks. Must be later than "
                                          "range_in_ticks."}));
    // The range 0 to 270 admits any integer, but only multiples of 90 are named. A 1920 by 1080
    // picture turned 90 degrees is delivered as 1080 by 1920.
    properties.Set("rotation_degrees",
                   IntegerSchema({.minimum = 0,
                                  .maximum = 270,
                                  .text = "Clockwise quarter turns of the delivered picture: 0, 90, 180, or 270. 90 "
                                          "and 270 also exchange width and height."}));
    // Under this convention, -1 plays once, 0 loops forever, and 3 plays four times in all: the
    // first play plus three repeats.
    properties.Set("gif_loop",
                   IntegerSchema({.minimum = -1,
                                  .maximum = 65535,
                                  .text = "Animated GIF Netscape loop count. -1 plays once, 0 loops forever, and a "
                                          "positive N repeats N times after the first play. Used when format_id is "
                                          "gif."}));
    // Like the other gif fields, this one is declared for every call, but by its text it is used
    // only when format_id is gif.
    properties.Set("gif_colors", IntegerSchema({.minimum = 2,
                                                .maximum = 256,
                                                .text = "Animated GIF palette size, 2 through 256. Used when format_id "
                                                        "is gif."}));
    // Floyd-Steinberg is the default only according to the text; the schema declares no default
    // value.
    properties.Set("gif_dither", StringEnumSchema({"none", "bayer", "floyd_steinberg"},
                                                  "Animated GIF dither. Floyd-Steinberg is the default. Used when "
                                                  "format_id is gif."));
    // Import happens only when the export succeeds, so a failed or canceled export adds nothing to
    // the project.
    properties.Set("import_to_project",
                   BooleanSchema("When the export succeeds, add the output file to the open project. Use this to "
                                 "preprocess a sequence (stabilize, transcode) and keep editing the result. False (the "
                                 "default) leaves the file on disk only."));
}

// The schema for export_sequence: its own two properties first, then the shared options.
Json ExportSequenceSchema() {
    // output_path is the only property this builder later passes as required; sequence_id is
    // optional, and the tool's description says it defaults to the active sequence.
    Json properties = Properties({
        {"output_path", StringSchema("Absolute path to write. Its extension must match the container selected by "
                                     "format_id; a mismatch is refused before rendering.")},
        {"sequence_id", SequenceIdProperty()},
    });
    // The helper adds to properties in place, so it must run before properties is moved into
    // ObjectSchema.
    ExportOptionsProperties(properties);
    // Moving the properties hands the built object to ObjectSchema; properties is not used after
    // this line.
    return ObjectSchema(std::move(properties), {"output_path"});
}

// The layout matches ExportSequenceSchema and differs only in the output_path text, so a
// validation accepts exactly the arguments the export call would take.
Json ValidateExportSchema() {
    Json properties = Properties({
        {"output_path", StringSchema("Absolute path the export would write. Checked for a folder that exists, a "
                                     "folder this process can write to, a file that can be replaced, and whether it "
                                     "names media the sequence reads.")},
        {"sequence_id", SequenceIdProperty()},
    });
    // Using the shared helper keeps this tool's options identical to those of export_sequence.
    ExportOptionsProperties(properties);
    return ObjectSchema(std::move(properties), {"output_path"});
}

// export_frame does not use the shared options. The frame is written as PNG, so it has no format,
// encoder or range fields.
Json ExportFrameSchema() {
    // path is the only required field. at_seconds and at_ticks are both optional ways to choose
    // the instant, and by the text, leaving them out uses the playhead.
    return ObjectSchema(
        Properties({
            {"path", StringSchema("Absolute path to write. Zorvane writes PNG, so an extension that is not .png is "
                                  "replaced rather than refused, and the reply names the file that will be written.")},
            {"sequence_id", SequenceIdProperty()},
            {"at_seconds", NumberSchema({.minimum = 0.0,
                                         .maximum = 86400.0,
                                         .text = "Which timeline instant to render, in seconds. Without it, the "
                                                 "playhead is used."})},
            {"at_ticks", TicksProperty("The timeline instant to act at.")},
        }),
        {"path"});
}

// export_settings takes the shared options but has no output_path, since it reports settings
// without writing anything.
Json ExportSettingsSchema() {
    Json properties = Properties({
        {"sequence_id", SequenceIdProperty()},
    });
    ExportOptionsProperties(properties);
    // No required list is passed, so an empty call is valid. That is what lets the tool report the
    // Export dialog's opening settings when called with nothing.
    return ObjectSchema(std::move(properties));
}

// The schema holds one optional string; when it is absent, the tool reports every delivery in the
// catalog.
Json ExportCapabilitiesSchema() {
    return ObjectSchema(Properties({
        {"format_id", StringSchema("Report one delivery rather than all of them, by its catalog id, for example "
                                   "h264-mp4. An id the catalog does not hold is refused with the ids it does.")},
    }));
}

// Hints are bit flags combined with |. Every read-only entry is also marked idempotent.
// cancel_export_frame, copy_export and cancel_export change state but are also idempotent, because
// repeating them has no further effect. Each .schema names a builder function rather than calling
// it.
constexpr ToolEntry kTools[] = {
    {.name = "export_sequence",
     .title = "Export Sequence",
     .hints = kChangesState,
     .schema = ExportSequenceSchema,
     .description =
         "Render a sequence to a file. Starts from the export settings the user last chose, which is what the "
         "Export dialog would open with, and takes any of them for this one render: a preset, a format, the "
         "encoder to ask for, speed, size, frame rate, bit rate, audio, the work area, whether to import the "
         "finished file back into the project, and animated GIF loop, colors, and dither when format_id is gif. "
         "What it settles on is reported back under settings, resolved, so a caller sees the size and bit rate "
         "the render will really use rather than the ones it asked for; export_settings reports the same shape "
         "without starting anything. Defaults to the active sequence. Returns once the render has started, not "
         "once it has finished: poll export_status for progress. Every refusal has its own code, so waiting out "
         "an export_busy, correcting export_media_offline, and confirming an export_media_file_changed "
         "replacement are different answers. Call validate_export first to see every finding rather than only "
         "the first."},
    {.name = "validate_export",
     .title = "Validate Export",
     .hints = kReadOnly | kIdempotent,
     .schema = ValidateExportSchema,
     .description =
         "Check what would stop an export of this sequence to this path, without starting one. Reports every "
         "finding with a machine code, what is wrong, and what to do about it: offline, missing, and externally "
         "changed media named individually, a destination folder that is not there or cannot be written, a "
         "destination that names media the sequence reads, free space against the estimated size, and whether an "
         "existing file would be replaced. This is what the Export button asks before it starts, so a clean "
         "result here is the same clean result the editor gets."},
    {.name = "export_frame",
     .title = "Export Frame",
     .hints = kChangesState,
     .schema = ExportFrameSchema,
     .description =
         "Write one frame of a sequence to a PNG at full output resolution, through the same render the Output "
         "Monitor's Export Frame uses. Defaults to the active sequence and the playhead. The frame is rendered "
         "on a worker, so this returns once the work is accepted rather than once the file exists; poll "
         "frame_export_status until its outcome is no longer running, and read error and correction there when "
         "it is failed. Refuses before rendering when the folder cannot be written to, and while another frame "
         "export is running, naming the file that one is writing."},
    {.name = "frame_export_status",
     .title = "Frame Export Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Report how the last frame export ended and whether one is running. outcome is idle, running, "
         "succeeded, failed, or canceled, and a failure carries error and correction. writing says whether the "
         "render is done and the image is being saved, which is the half a cancel can no longer stop. "
         "output_path names the file the last export was for, written or not, so a caller that lost the reply to "
         "export_frame can still find it."},
    {.name = "cancel_export_frame",
     .title = "Cancel Export Frame",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Stop the running frame export. Nothing is written: the render finishes into a result that is "
         "discarded. A frame off a cold long-GOP source is seconds of work and there was no way out of it at "
         "all. Reports whether there was one to stop."},
    {.name = "export_settings",
     .title = "Export Settings",
     .hints = kReadOnly | kIdempotent,
     .schema = ExportSettingsSchema,
     .description =
         "Report what an export asked for right now would really use. Takes the same settings export_sequence "
         "takes and answers for that call without starting anything, so a caller can see what a format, a "
         "preset, or a size would settle on before committing an hour to it. Every value is resolved against the "
         "sequence rather than reported as the draft holds it: a size, a frame rate, and a bit rate the user "
         "left to Zorvane come back as the numbers the render will write, beside flags saying which of them were "
         "inherited. Called with nothing, it reports the settings the Export dialog would open with, which is "
         "how a script reads back what a previous export_sequence left behind."},
    {.name = "export_status",
     .title = "Export Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Report whether an export is running, what file it is writing, how many jobs are waiting in Export "
         "Queue, and how far along it is. Once one has finished it also reports whether it succeeded, whether it "
         "was canceled, and why it failed, so a poller can tell the three apart. A finished export that is still "
         "retained also reports the encoder FFmpeg used, whether that encoder was the hardware one, and, when "
         "the render did something other than what was asked, a fallback sentence naming what was used instead "
         "and what to do about it. A damaged source is reported under source_failure with its media name and "
         "path, exact timeline position, affected clip range, and recovery advice, so a caller never has to "
         "parse decoder English. A render that quietly dropped from the hardware encoder to software is several "
         "times slower and produced a file that looks finished, so an agent that cannot read the fallback cannot "
         "tell a good export from a bad one."},
    {.name = "export_capabilities",
     .title = "Export Capabilities",
     .hints = kReadOnly | kIdempotent,
     .schema = ExportCapabilitiesSchema,
     .description =
         "Report what this computer can actually encode and what Zorvane offers, which are deliberately two "
         "different lists. For every delivery in the catalog it reports whether the encoder is in this build of "
         "FFmpeg, whether the container accepts it, whether a hardware encoder opened on this machine and which "
         "backend it was, and the reason when it did not. Video, audio-only, and container deliveries use the "
         "same catalog the Export Media workspace exposes. Before the startup probe lands every format reads "
         "unprobed, which is not the same as unavailable."},
    {.name = "list_export_presets",
     .title = "List Export Presets",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "List the built-in export presets, filtered against what this computer can deliver: a preset naming a "
         "format this machine cannot write is not listed at all, because offering one would promise a delivery "
         "the workspace cannot make. Each reports its format, size, bit rate, encoder speed, and whether audio "
         "is included. An id listed here is one export_sequence and export_settings take as preset_id."},
    {.name = "retry_export",
     .title = "Retry Export",
     .hints = kChangesState,
     .schema = EmptyObjectSchema,
     .description =
         "Run the last export again exactly as it was: the same sequence, the same file, and the same settings, "
         "checked again from the start because whatever was wrong may have been fixed since. Only a failed "
         "export can be retried; a finished or a canceled one has nothing to correct, and export_sequence is "
         "what runs another. Returns once the retry has been accepted, not once it has started or finished, so "
         "poll export_status. It reports checking until preflight passes. The failed result remains retained "
         "until a new render really starts, and a fresh refusal is reported as start_refusal_code plus "
         "start_refusal. A result remains visible after switching projects, but its sequence id is not reused: "
         "retry_export returns export_project_changed and the caller can reopen that project before using "
         "export_sequence."},
    {.name = "copy_export",
     .title = "Copy Export",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Copy the last finished export file to the clipboard, the same action the Export Finished Copy button "
         "performs. Paste then places the video in another application. Only a successful export that still has "
         "its file on disk can be copied."},
    {.name = "cancel_export",
     .title = "Cancel Export",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Stop the running export. No partial file is kept: the destination is left exactly as it was. Reports "
         "whether there was an export to stop, and export_status then reports the canceled run as canceled "
         "rather than as a failure."},
};

}  // namespace

// The span views a table with static storage duration, so it stays valid for the whole program.
std::span<const ToolEntry> ExportTools() {
    return kTools;
}

}  // namespace wn::catalog
