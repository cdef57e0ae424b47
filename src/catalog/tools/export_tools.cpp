#include "catalog/tools/export_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The forty export options that export_sequence, validate_export and export_settings carry identically,
// after each tool's own leading properties.
std::vector<InterimProperty> WithExportOptions(std::vector<InterimProperty> properties) {
    properties.insert(properties.end(), {
                                            {"audio_bit_rate_kbps", Interim::Integer},
                                            {"audio_channel_count", Interim::Integer},
                                            {"audio_sample_rate", Interim::Integer},
                                            {"burn_in_captions", Interim::Boolean},
                                            {"encoder", Interim::String},
                                            {"encoder_speed", Interim::String},
                                            {"export_audio", Interim::Boolean},
                                            {"export_video", Interim::Boolean},
                                            {"format_id", Interim::String},
                                            {"frame_rate", Interim::Number},
                                            {"gif_colors", Interim::Integer},
                                            {"gif_dither", Interim::String},
                                            {"gif_loop", Interim::Integer},
                                            {"height", Interim::Integer},
                                            {"import_to_project", Interim::Boolean},
                                            {"include_audio", Interim::Boolean},
                                            {"key_frame_distance", Interim::Integer},
                                            {"keyframe_interval_seconds", Interim::Number},
                                            {"keyframes_at_cuts", Interim::Boolean},
                                            {"preset_id", Interim::String},
                                            {"range_in_ticks", Interim::Integer},
                                            {"range_mode", Interim::String},
                                            {"range_out_ticks", Interim::Integer},
                                            {"rotation_degrees", Interim::Integer},
                                            {"rules_clip_id", Interim::Integer},
                                            {"rules_effect_id", Interim::Integer},
                                            {"subtitle_format", Interim::String},
                                            {"subtitle_rules_source", Interim::String},
                                            {"subtitle_source_track_id", Interim::Integer},
                                            {"use_in_out", Interim::Boolean},
                                            {"use_maximum_render_quality", Interim::Boolean},
                                            {"use_work_area", Interim::Boolean},
                                            {"video_bit_depth", Interim::Integer},
                                            {"video_bit_rate_mbps", Interim::Number},
                                            {"video_chroma_subsampling", Interim::String},
                                            {"video_level", Interim::Integer},
                                            {"video_maximum_bit_rate_mbps", Interim::Number},
                                            {"video_profile", Interim::String},
                                            {"video_rate_control", Interim::String},
                                            {"width", Interim::Integer},
                                        });
    return properties;
}

Json ExportSequenceSchema() {
    return InterimSchema(WithExportOptions({
                             {"output_path", Interim::String},
                             {"sequence_id", Interim::Integer},
                         }),
                         {"output_path"});
}

Json ValidateExportSchema() {
    return InterimSchema(WithExportOptions({
                             {"output_path", Interim::String},
                             {"sequence_id", Interim::Integer},
                         }),
                         {"output_path"});
}

Json ExportFrameSchema() {
    return InterimSchema(
        {
            {"path", Interim::String},
            {"sequence_id", Interim::Integer},
            {"at_seconds", Interim::Number},
            {"at_ticks", Interim::Integer},
        },
        {"path"});
}

Json ExportSettingsSchema() {
    return InterimSchema(WithExportOptions({
        {"sequence_id", Interim::Integer},
    }));
}

Json ExportCapabilitiesSchema() {
    return InterimSchema({
        {"format_id", Interim::String},
    });
}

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

std::span<const ToolEntry> ExportTools() {
    return kTools;
}

}  // namespace wn::catalog
