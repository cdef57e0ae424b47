#include "catalog/tools/capture_narration_teleprompter_tools.h"

#include "catalog/schema_builders.h"
#include "catalog/tools/interim_schema.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json NarrationSettingsSchema() {
    return InterimSchema({
        {"audio_input", Interim::String},
        {"audio_track", Interim::String},
        {"video_input", Interim::String},
        {"video_track", Interim::String},
        {"mute", Interim::Boolean},
        {"count_in_seconds", Interim::Integer},
        {"alignment_offset_ms", Interim::Integer},
    });
}

Json NarrateStopSchema() {
    return InterimSchema({
        {"result", Interim::String},
    });
}

Json NarrateFinishSchema() {
    return InterimSchema(
        {
            {"result", Interim::String},
        },
        {"result"});
}

Json TeleprompterConfigureSchema() {
    return InterimSchema({
        {"script", Interim::String},
        {"words_per_minute", Interim::Number},
        {"font_size", Interim::Number},
        {"font_family", Interim::String},
        {"mirrored", Interim::Boolean},
    });
}

Json TeleprompterControlSchema() {
    return InterimSchema(
        {
            {"action", Interim::String},
            {"word_index", Interim::Number},
            {"start", Interim::Boolean},
        },
        {"action"});
}

Json CaptureDevicesSchema() {
    return InterimSchema({
        {"kind", Interim::String},
    });
}

Json CaptureAddSourceSchema() {
    return InterimSchema(
        {
            {"kind", Interim::String},
            {"device_id", Interim::String},
        },
        {"kind"});
}

Json CaptureRemoveSourceSchema() {
    return InterimSchema(
        {
            {"id", Interim::Integer},
        },
        {"id"});
}

Json CaptureMoveSourceSchema() {
    return InterimSchema(
        {
            {"id", Interim::Integer},
            {"new_index", Interim::Integer},
        },
        {"id", "new_index"});
}

Json CaptureConfigureSourceSchema() {
    return InterimSchema(
        {
            {"id", Interim::Integer},
            {"enabled", Interim::Boolean},
            {"gain_db", Interim::Number},
            {"capture_cursor", Interim::Boolean},
            {"width", Interim::Integer},
            {"height", Interim::Integer},
            {"frame_rate", Interim::Integer},
            {"track", Interim::String},
            {"scale_mode", Interim::String},
            {"box_x", Interim::Number},
            {"box_y", Interim::Number},
            {"box_width", Interim::Number},
            {"box_height", Interim::Number},
            {"crop_left", Interim::Number},
            {"crop_top", Interim::Number},
            {"crop_right", Interim::Number},
            {"crop_bottom", Interim::Number},
        },
        {"id"});
}

Json CaptureSetDestinationSchema() {
    return InterimSchema({
        {"destination", Interim::String},
        {"name", Interim::String},
        {"width", Interim::Integer},
        {"height", Interim::Integer},
        {"frame_rate", Interim::Number},
    });
}

Json CaptureStartSchema() {
    return InterimSchema({
        {"destination", Interim::String},
    });
}

Json CaptureFinishSchema() {
    return InterimSchema(
        {
            {"result", Interim::String},
        },
        {"result"});
}

constexpr ToolEntry kTools[] = {
    {.name = "narrate_status",
     .title = "Narrate Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "Inspect the narration state, selected input and track, count-in, mute, elapsed time, take paths, "
                    "current refusal, and available review actions."},
    {.name = "narrate_devices",
     .title = "Narrate Devices",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "List microphone endpoints with stable ids, native formats, default and availability state, plus the "
         "current camera capability."},
    {.name = "narrate_configure",
     .title = "Configure Narration",
     .hints = kChangesState | kIdempotent,
     .schema = NarrationSettingsSchema,
     .description = "Set the sticky narration input, destination track, sequence mute, count-in, and fixed alignment "
                    "correction. Read back with narrate_status."},
    {.name = "narrate_start",
     .title = "Start Narration",
     .hints = kChangesState,
     .schema = NarrationSettingsSchema,
     .description =
         "Open the selected native-format input and start a narration take. Optional properties override the "
         "sticky configuration for this call. Every refusal occurs before count-in begins."},
    {.name = "narrate_stop",
     .title = "Stop Narration",
     .hints = kChangesState | kDestructive,
     .schema = NarrateStopSchema,
     .description =
         "Finalize and place the active take as one Narration undo step, entering Review unless result resolves "
         "it in the same call."},
    {.name = "narrate_finish",
     .title = "Finish Narration",
     .hints = kChangesState | kDestructive,
     .schema = NarrateFinishSchema,
     .description =
         "Resolve the take in Review. Keep accepts the already placed take; discard removes the history entry "
         "and files."},
    {.name = "teleprompter_status",
     .title = "Teleprompter Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "Inspect the saved script, font and availability, reading pace, display size, mirror, position, "
                    "progress, run state, and independent window presentation."},
    {.name = "teleprompter_configure",
     .title = "Configure Teleprompter",
     .hints = kChangesState | kIdempotent,
     .schema = TeleprompterConfigureSchema,
     .description =
         "Set the saved script draft and reading display. The independent Teleprompter window reflects the same "
         "state immediately. A script edit pauses and rewinds."},
    {.name = "teleprompter_control",
     .title = "Control Teleprompter",
     .hints = kChangesState | kIdempotent,
     .schema = TeleprompterControlSchema,
     .description =
         "Open or close the independent window, toggle editing or full screen, and start, pause, restart, or "
         "seek without changing the project or its undo history."},
    {.name = "capture_status",
     .title = "Capture Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Inspect the Capture rack: every source with its kind, input, destination track, gain, size and rate, "
         "plus the take state, elapsed time, file paths, and what the transport will accept. A network source, "
         "camera, or audio device reports reconnecting and reconnects. Network recovery retains each committed "
         "segment; audio recovery preserves elapsed time with measured silence. When a source is refused, "
         "problem and recovery name the action to take; settings_url is included only on platforms that have a "
         "privacy pane Zorvane can open. A take that did not deliver what was asked for reports take_failure, "
         "with what happened, what to do next, which sources stopped, whether the recorded files were kept, and "
         "the folder holding them. It is cleared when the next take starts, so it always describes the take this "
         "reply is about."},
    {.name = "capture_retry_sources",
     .title = "Retry Capture Sources",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Ask every refused source again, the same action as Open Settings. Screens and windows are not retried "
         "on a timer, so this is how a grant takes effect without restarting. Idle and review only."},
    {.name = "capture_devices",
     .title = "Capture Devices",
     .hints = kReadOnly | kIdempotent,
     .schema = CaptureDevicesSchema,
     .description =
         "List the screens, windows, cameras, microphones, system audio outputs, and running applications this "
         "machine offers, with the size each video input reports. Stream URLs are typed rather than enumerated. "
         "A kind with no backend here answers with the reason rather than an empty list."},
    {.name = "capture_add_source",
     .title = "Add Capture Source",
     .hints = kChangesState | kIdempotent,
     .schema = CaptureAddSourceSchema,
     .description = "Put an input in the rack. Returns its id, which every other capture tool addresses it by."},
    {.name = "capture_remove_source",
     .title = "Remove Capture Source",
     .hints = kChangesState | kIdempotent,
     .schema = CaptureRemoveSourceSchema,
     .description =
         "Take an input out of the rack. Refused while a take is running, because the set of sources is what the "
         "take is."},
    {.name = "capture_move_source",
     .title = "Move Capture Source",
     .hints = kChangesState | kIdempotent,
     .schema = CaptureMoveSourceSchema,
     .description =
         "Reorder one input in the rack. The first source draws over the ones after it and takes the topmost "
         "track. Refused while a take is running, because order is what the take is. Read the result back with "
         "capture_status."},
    {.name = "capture_configure_source",
     .title = "Configure Capture Source",
     .hints = kChangesState | kIdempotent,
     .schema = CaptureConfigureSourceSchema,
     .description =
         "Set what one source records and where it lands: armed, size, rate, pointer, destination track, audio "
         "gain, and how it fills its dest box in the sequence frame. Read back with capture_status."},
    {.name = "capture_set_destination",
     .title = "Set Capture Destination",
     .hints = kChangesState | kIdempotent,
     .schema = CaptureSetDestinationSchema,
     .description =
         "Choose the active sequence or a new one, and set the new sequence's name, width, height, and frame "
         "rate. The Capture stage uses that frame before Record creates anything."},
    {.name = "capture_start",
     .title = "Start Capture",
     .hints = kChangesState,
     .schema = CaptureStartSchema,
     .description =
         "Record every armed source, each to its own file. If a Wayland screen or window has not been chosen "
         "yet, this starts the system chooser without blocking and returns sources_loading; poll capture_status "
         "and call capture_start again when can_start is true. Otherwise it returns once recording has begun."},
    {.name = "capture_stop",
     .title = "Stop Capture",
     .hints = kChangesState | kDestructive,
     .schema = EmptyObjectSchema,
     .description =
         "Stop every source and place the take as one Capture undo step, linked and synchronized, then enter "
         "review. Placing is asynchronous, so this returns while the take is still placing and the outcome is "
         "not decided yet: poll capture_status until the state is review, then read placed and take_failure."},
    {.name = "capture_finish",
     .title = "Finish Capture",
     .hints = kChangesState | kDestructive,
     .schema = CaptureFinishSchema,
     .description =
         "Resolve the take in review. Keep accepts the placed clips and is also accepted while the take is still "
         "placing; discard removes the history entry and the files. The reply carries take_failure when this "
         "take did not deliver, because keeping a take that was never placed succeeds and is not the same as a "
         "take that landed."},
};

}  // namespace

std::span<const ToolEntry> CaptureNarrationTeleprompterTools() {
    return kTools;
}

}  // namespace wn::catalog
