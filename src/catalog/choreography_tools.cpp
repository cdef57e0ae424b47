/*
 * Declares the catalog entries for the choreography and interface-inspection tools: each entry
 * pairs a name, title, behaviour hints, the function that builds its input schema, and a
 * description. The file-local schema builders compose the shared helpers into object schemas with
 * bounded numbers, enums and required keys. Four entries are marked read-only and idempotent, the
 * rest use kActing. ChoreographyTools is the only exported function and hands out a view over the
 * fixed table.
 */
#include "catalog/choreography_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"

namespace wn::catalog {

using platform::Json;

namespace {

// Shared by load and record: an array of strings each described as name=value, with minItems 0 so
// an empty list is accepted.
Json PlaceholderValues(const char* description) {
    return ArraySchema(StringSchema("name=value"), {.minItems = 0, .text = description});
}

// Only path is required; props may be omitted when the file needs no placeholder values.
Json ChoreoLoadSchema() {
    return ObjectSchema(
        Properties({
            {"path", StringSchema("Path to a .choreo.json file.")},
            {"props", PlaceholderValues("Values the file's own placeholders take, each written name=value. This is "
                                        "what renders one file once per theme.")},
        }),
        {"path"});
}

// No key is required, so an empty object is valid and play resumes from the current position;
// from_seconds must not be negative.
Json ChoreoPlaySchema() {
    return ObjectSchema(Properties({
        {"from_seconds",
         NumberSchema({.minimum = 0.0,
                       .text = "Where to start, in seconds from the file's own beginning. Without it, play "
                               "continues from where the choreography already is."})},
    }));
}

// Neither frame nor seconds is listed as required, and the schema does not itself forbid giving
// both; the one-or-the-other rule exists only in the frame description.
Json ChoreoSeekSchema() {
    return ObjectSchema(Properties({
        {"frame",
         IntegerSchema({.minimum = 0,
                        .text = "Where to move to, in whole frames of the file's own rate. Give this or seconds, not "
                                "both."})},
        {"seconds",
         NumberSchema({.minimum = 0.0, .text = "Where to move to, in seconds from the file's own beginning."})},
    }));
}

// frames is bounded to -100000..100000 so a single call can step either way, and negative values
// move backward.
Json ChoreoStepSchema() {
    return ObjectSchema(Properties({
        {"frames",
         IntegerSchema({.minimum = -100000,
                        .maximum = 100000,
                        .text = "How far to advance, in whole frames of the file's own rate. Negative steps back."})},
    }));
}

// out_dir is the only required key; samples 1..32, scale 0.5..4.0 and settle_ticks 0..600 are
// bounded, and sink accepts only png or pipe.
Json ChoreoRecordSchema() {
    return ObjectSchema(
        Properties({
            {"hold_canvas", BooleanSchema("Hold the window at the file's canvas size and scale, and put it back "
                                          "afterwards. False records at whatever size the window already is.")},
            {"out_dir", StringSchema("A folder for the png sink, or the pipe or file path for the pipe sink.")},
            {"path", StringSchema("Choreography file to record. Omit to record the one already loaded.")},
            {"props", PlaceholderValues("Values the file's own placeholders take, each written name=value.")},
            {"samples",
             IntegerSchema({.minimum = 1,
                            .maximum = 32,
                            .text = "Sub-frames averaged across the shutter, which is what makes motion blur. "
                                    "Without it, the file's own count is used, and it is ignored when the file's "
                                    "shutter is zero."})},
            {"scale",
             NumberSchema({.minimum = 0.5,
                           .maximum = 4.0,
                           .text = "Interface scale to record at, so a take can be larger than the display. Without "
                                   "it, the file's own canvas scale is used."})},
            {"settle_ticks",
             IntegerSchema({.minimum = 0,
                            .maximum = 600,
                            .text = "How long one frame may wait for the application before it is captured "
                                    "anyway and counted late. Settle ticks advance no motion, so how many a "
                                    "frame needs cannot change the picture."})},
            {"sink", StringEnumSchema({"png", "pipe"},
                                      "png writes NNNNN.png into out_dir. pipe writes tightly packed BGRA for an "
                                      "encoder reading -f rawvideo -pix_fmt bgra.")},
        }),
        {"out_dir"});
}

// target is required and is a single string in either the panel:<id> or the element:<name> form.
Json UiFindSchema() {
    return ObjectSchema(Properties({{"target", StringSchema("panel:<id> or element:<name>.")}}), {"target"});
}

// depth is bounded 1..64, where 1 returns just the root; neither key is required.
Json UiTreeSchema() {
    return ObjectSchema(Properties({
        {"depth",
         IntegerSchema({.minimum = 1,
                        .maximum = 64,
                        .text = "How many levels of the element tree to return, counting the root as one. A shallow "
                                "read is the cheap way to find a panel; a deep one is how a control inside it is "
                                "reached."})},
        {"named_only", BooleanSchema("Omit elements with no name.")},
    }));
}

// These move the interface, so they are not read-only; repeating any of them changes nothing more.
constexpr unsigned kActing = kIdempotent;

// Eleven entries; choreo_schema, choreo_status, ui_find and ui_tree carry kReadOnly | kIdempotent,
// and every other entry carries kActing. Tools with no arguments use EmptyObjectSchema.
constexpr ToolEntry kTools[] = {
    {.name = "choreo_schema",
     .title = "Choreography Schema",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "The verbs, channels, easings, presets, and placement rules a choreography file may use. "
                    "Read this before writing one."},
    {.name = "choreo_load",
     .title = "Load Choreography",
     .hints = kActing,
     .schema = ChoreoLoadSchema,
     .description = "Reads a choreography file, resolves every target against the running interface, and "
                    "reports its length and what it will move. Refuses and names the targets it could not find."},
    {.name = "choreo_play",
     .title = "Play Choreography",
     .hints = kActing,
     .schema = ChoreoPlaySchema,
     .description = "Plays the loaded choreography on the wall clock, for looking at it. A recording uses "
                    "choreo_record instead, which steps a fixed clock."},
    {.name = "choreo_pause",
     .title = "Pause Choreography",
     .hints = kActing,
     .schema = EmptyObjectSchema,
     .description = "Stops advancing without putting the interface back."},
    {.name = "choreo_seek",
     .title = "Seek Choreography",
     .hints = kActing,
     .schema = ChoreoSeekSchema,
     .description = "Moves to a position and re-applies what is drawn there. Does not re-run the cues that "
                    "changed the application, and reports how many it passed over."},
    {.name = "choreo_step",
     .title = "Step Choreography",
     .hints = kActing,
     .schema = ChoreoStepSchema,
     .description = "Advances by whole frames of the file's own rate."},
    {.name = "choreo_stop",
     .title = "Stop Choreography",
     .hints = kActing,
     .schema = EmptyObjectSchema,
     .description = "Ends the performance and puts the interface back exactly as it was: every lifted panel "
                    "returned, the scrim cleared, the camera reset."},
    {.name = "choreo_status",
     .title = "Choreography Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "Where the performance is, what it is holding up, and what went wrong."},
    {.name = "choreo_record",
     .title = "Record Choreography",
     .hints = kActing,
     .schema = ChoreoRecordSchema,
     .description = "Steps the choreography on a fixed frame clock and captures every frame before it is "
                    "presented, so two takes of the same file are the same frames and a take can render larger "
                    "than the display. Returns as soon as the take starts; ask choreo_status for its progress, "
                    "and choreo_stop to cancel it."},
    {.name = "ui_find",
     .title = "Find Interface Element",
     .hints = kReadOnly | kIdempotent,
     .schema = UiFindSchema,
     .description = "The bounds and visibility of one target, by the same name a choreography would use."},
    {.name = "ui_tree",
     .title = "Interface Tree",
     .hints = kReadOnly | kIdempotent,
     .schema = UiTreeSchema,
     .description = "The named elements of the running interface with their bounds, so a choreography is "
                    "written against names that exist."},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole program and needs
// no ownership handling by callers.
std::span<const ToolEntry> ChoreographyTools() {
    return kTools;
}

}  // namespace wn::catalog
