/*
 * Defines the catalog entries for narration recording, the teleprompter window and the
 * multi-source capture rack. Each entry pairs a name, a title, hint flags and a description with a
 * function that builds its input schema. The helpers at the top keep the value lists and bounds
 * that several schemas share, each in one order. narrate_configure and narrate_start use one
 * settings schema, the stop and finish tools share the keep/discard list, and the capture tools
 * address sources by the integer id that capture_add_source returns.
 * CaptureNarrationTeleprompterTools hands the table out as a span.
 */
#include "catalog/tools/capture_narration_teleprompter_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The value lists that more than one tool of the group offers, each in one order everywhere.
Json CaptureKindSchema(std::string text) {
    // Seven kinds are used both to filter capture_devices and to choose what capture_add_source
    // adds. A kind that the device listing reports can therefore be passed back unchanged.
    return StringEnumSchema({"screen", "window", "camera", "microphone", "system_audio", "application_audio", "stream"},
                            std::move(text));
}

// Used by narrate_stop, where result is optional, and by narrate_finish and capture_finish, where
// it is required. Only keep and discard are accepted; any other string fails the schema.
Json TakeResultSchema(std::string text) {
    return StringEnumSchema({"keep", "discard"}, std::move(text));
}

// Shared by capture_set_destination and capture_start. Neither schema lists destination as
// required, and capture_start's text says that omitting it keeps the current choice.
Json CaptureDestinationSchema(std::string text) {
    return StringEnumSchema({"active_sequence", "new_sequence"}, std::move(text));
}

// narrate_configure sets these sticky values; narrate_start overrides them for one take.
Json NarrationSettingsSchema() {
    // No property is required, so either tool can change just one setting. The input and track
    // fields are plain strings rather than enums because they mix keywords such as new or none
    // with ids read from other tools. count_in_seconds is a whole number from 0 to 3, and
    // alignment_offset_ms runs from -500 to 500; for example, -40 moves the take 40 ms earlier.
    return ObjectSchema(Properties({
        {"audio_input", StringSchema("Audio endpoint id from narrate_devices, default to follow the system default, "
                                     "or none to disable audio capture.")},
        {"audio_track", StringSchema("new for a new audio track, or a decimal audio track id from sequence_state.")},
        {"video_input", StringSchema("Camera id from narrate_devices, or none to disable video capture.")},
        {"video_track", StringSchema("new for a new video track, or a decimal video track id from sequence_state.")},
        {"mute", BooleanSchema("Silence Program audio only while recording. This never changes track mute or the "
                               "project.")},
        {"count_in_seconds", IntegerSchema({.minimum = 0,
                                            .maximum = 3,
                                            .text = "How long the count-in runs before recording starts, in "
                                                    "seconds. 0 starts immediately."})},
        {"alignment_offset_ms",
         IntegerSchema({.minimum = -500,
                        .maximum = 500,
                        .text = "Shifts the recorded take against the timeline, in milliseconds, to compensate for "
                                "the round trip through the machine's own audio path. Negative pulls the take "
                                "earlier."})},
    }));
}

// result is optional here. Without it the take goes to Review and must be resolved later with
// narrate_finish; with it, stopping and resolving happen in one call.
Json NarrateStopSchema() {
    return ObjectSchema(Properties({
        {"result", TakeResultSchema("Optional immediate resolution after stop. Without one, the take enters Review.")},
    }));
}

// Unlike NarrateStopSchema, result is required, since finishing a take in Review means choosing
// keep or discard.
Json NarrateFinishSchema() {
    return ObjectSchema(Properties({
                            {"result", TakeResultSchema("Keep leaves the placed Narration history entry. Discard "
                                                        "reverts and removes it, then deletes the take files.")},
                        }),
                        {"result"});
}

// Nothing is required, and script and font_family keep their current values when left out, so a
// call may change just the pace. words_per_minute runs from 30 to 400 and font_size from 20 to 120
// points. For example, at the default 150 words a minute a 600-word script takes four minutes to
// read through.
Json TeleprompterConfigureSchema() {
    return ObjectSchema(Properties({
        {"script", StringSchema("Plain text to show. Omit to keep the current script.")},
        {"words_per_minute",
         NumberSchema({.minimum = 30.0, .maximum = 400.0, .text = "Reading pace. Defaults to 150."})},
        {"font_size",
         NumberSchema({.minimum = 20.0, .maximum = 120.0, .text = "Prompt type size in points. Defaults to 48."})},
        {"font_family", StringSchema("Installed or included reading font family from list_fonts. Empty uses the "
                                     "interface font. Omit to keep the current choice.")},
        {"mirrored", BooleanSchema("Flip only the reading display for teleprompter glass.")},
    }));
}

// Only action is required. The texts read word_index for seek and start for restart, yet the
// schema accepts either with any action. word_index is a number rather than an integer, bounded
// from 0 to 1048576, so a fractional index passes the schema.
Json TeleprompterControlSchema() {
    return ObjectSchema(
        Properties({
            {"action", StringEnumSchema(
                           {"open", "close", "toggle_edit", "toggle_fullscreen", "start", "pause", "restart", "seek"},
                           "Open or close the separate window, toggle its editing or fullscreen view, "
                           "or control reading. Presentation toggles require an open window.")},
            {"word_index", NumberSchema({.minimum = 0.0,
                                         .maximum = 1048576.0,
                                         .text = "For seek, the zero-based word position. Seeking pauses the "
                                                 "prompt."})},
            {"start", BooleanSchema("For restart only, resume immediately after returning to the beginning.")},
        }),
        {"action"});
}

// kind is optional; leaving it out asks for every kind at once.
Json CaptureDevicesSchema() {
    return ObjectSchema(Properties({
        {"kind", CaptureKindSchema("Limit the answer to one kind. Omit for every kind this build offers.")},
    }));
}

// Only kind is required. device_id is one string for every kind, so it carries an input id, a
// stream URL or an executable name depending on kind. Leaving it out follows the default input.
Json CaptureAddSourceSchema() {
    return ObjectSchema(
        Properties({
            {"kind", CaptureKindSchema("Which class of input to add.")},
            {"device_id",
             StringSchema("Input id from capture_devices. Omit or pass default to follow the system's default, or "
                          "the first listed input if none is marked default. For stream, pass the URL. For "
                          "application_audio, the executable name (chrome.exe on Windows or Google Chrome on macOS) "
                          "is accepted even when that application is not in the picker. Refused when that kind has "
                          "no input.")},
        }),
        {"kind"});
}

// id must be at least 1, so 0 and negative ids fail the schema.
Json CaptureRemoveSourceSchema() {
    return ObjectSchema(Properties({
                            {"id", IntegerSchema({.minimum = 1, .text = "The source to act on, from capture_status."})},
                        }),
                        {"id"});
}

// new_index has a lower bound of 0 but no upper bound, since the text clamps any index past the
// end to the back of the rack. For example, with three sources, new_index 10 places the source
// last, and 0 puts it in front, where it draws over the others.
Json CaptureMoveSourceSchema() {
    return ObjectSchema(Properties({
                            {"id", IntegerSchema({.minimum = 1, .text = "The source to move, from capture_status."})},
                            {"new_index", IntegerSchema({.minimum = 0,
                                                         .text = "0 is the front of the rack: it draws over the "
                                                                 "sources after it and takes the topmost track. Past "
                                                                 "the end clamps to the back."})},
                        }),
                        {"id", "new_index"});
}

// The four edges of a source's crop share their bounds.
Json CropProperty(std::string text) {
    // Each edge may trim from 0 up to 0.9 of the source's width (left and right) or height (top
    // and bottom).
    return NumberSchema({.minimum = 0.0, .maximum = 0.9, .text = std::move(text)});
}

// Only id is required, so a call changes just the fields it sends. width, height and frame_rate
// treat 0 as keeping the source's own value, which is why their minimum is 0; frame_rate is an
// integer capped at 240. box_width and box_height start at 0.05, so a sent size cannot be under a
// twentieth of the frame. For example, box_x 0.5 with box_width 0.5 covers the right half of the
// width.
Json CaptureConfigureSourceSchema() {
    return ObjectSchema(
        Properties({
            {"id", IntegerSchema({.minimum = 1, .text = "The source to configure, from capture_status."})},
            {"enabled", BooleanSchema("Record this source in the next take.")},
            {"gain_db", NumberSchema({.minimum = -96.0,
                                      .maximum = 24.0,
                                      .text = "Input trim for an audio source, in decibels. 0 leaves the level as "
                                              "the device delivers it."})},
            {"capture_cursor", BooleanSchema("Record the pointer. Screens and windows.")},
            {"width",
             IntegerSchema({.minimum = 0, .text = "Recorded width in pixels. 0 keeps the source's own size."})},
            {"height",
             IntegerSchema({.minimum = 0, .text = "Recorded height in pixels. 0 keeps the source's own size."})},
            {"frame_rate",
             IntegerSchema(
                 {.minimum = 0, .maximum = 240, .text = "Recorded frames per second. 0 keeps the source's own rate."})},
            {"track", StringSchema("new for a track of the right kind created inside the same undo step, or a "
                                   "decimal track id from sequence_state.")},
            {"scale_mode",
             StringEnumSchema({"fit", "fill", "stretch"}, "How this source fills its dest box in the sequence frame.")},
            {"box_x", NumberSchema({.minimum = 0.0,
                                    .maximum = 1.0,
                                    .text = "Where this source sits in the recorded frame, as a fraction of the "
                                            "width from the left edge."})},
            {"box_y", NumberSchema({.minimum = 0.0,
                                    .maximum = 1.0,
                                    .text = "Where this source sits in the recorded frame, as a fraction of the "
                                            "height from the top edge."})},
            {"box_width", NumberSchema({.minimum = 0.05,
                                        .maximum = 1.0,
                                        .text = "How wide this source is drawn, as a fraction of the recorded "
                                                "frame."})},
            {"box_height", NumberSchema({.minimum = 0.05,
                                         .maximum = 1.0,
                                         .text = "How tall this source is drawn, as a fraction of the recorded "
                                                 "frame."})},
            {"crop_left",
             CropProperty(
                 "How much of the source's own picture to trim from its left edge, as a fraction of its width.")},
            {"crop_top",
             CropProperty(
                 "How much of the source's own picture to trim from its top edge, as a fraction of its height.")},
            {"crop_right",
             CropProperty(
                 "How much of the source's own picture to trim from its right edge, as a fraction of its width.")},
            {"crop_bottom",
             CropProperty(
                 "How much of the source's own picture to trim from its bottom edge, as a fraction of its height.")},
        }),
        {"id"});
}

// Nothing is required. width and height run from 16 to 16384 pixels. frame_rate here is a number
// from 1 to 240, so a fractional rate such as 29.97 is accepted, unlike the integer rate of a
// single source in CaptureConfigureSourceSchema. name is accepted with either destination, though
// its text says the active sequence ignores it.
Json CaptureSetDestinationSchema() {
    return ObjectSchema(Properties({
        {"destination", CaptureDestinationSchema("Where the take lands.")},
        {"name", StringSchema("Name of the new sequence. Ignored for the active sequence.")},
        {"width", IntegerSchema({.minimum = 16, .maximum = 16384, .text = "Recorded width in pixels."})},
        {"height", IntegerSchema({.minimum = 16, .maximum = 16384, .text = "Recorded height in pixels."})},
        {"frame_rate",
         NumberSchema({.minimum = 1.0, .maximum = 240.0, .text = "Frames per second of the new sequence."})},
    }));
}

// destination is optional; without it, the choice made by capture_set_destination stays in force.
Json CaptureStartSchema() {
    return ObjectSchema(Properties({
        {"destination", CaptureDestinationSchema("Where the take lands. Omit to keep what is already set.")},
    }));
}

// result is required, as in NarrateFinishSchema, and the same keep/discard list serves both.
Json CaptureFinishSchema() {
    return ObjectSchema(Properties({
                            {"result", TakeResultSchema("Keep accepts the placed take. Discard takes it back out "
                                                        "and deletes its files.")},
                        }),
                        {"result"});
}

// Six entries take EmptyObjectSchema: the three status tools, narrate_devices,
// capture_retry_sources and capture_stop. Read-only tools carry kReadOnly | kIdempotent, and the
// stop and finish tools of both narration and capture add kDestructive, since their discard path
// removes the history entry and files. narrate_configure and narrate_start share
// NarrationSettingsSchema, but only configure is marked kIdempotent; start, which begins a take,
// is not.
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

// The span views kTools, which has static storage, so it stays valid for the program's life. Every
// call yields the same twenty entries, in the order written above.
std::span<const ToolEntry> CaptureNarrationTeleprompterTools() {
    return kTools;
}

}  // namespace wn::catalog
