#include "catalog/choreography_tools.h"

#include <string>
#include <utility>

#include "catalog/schema_builders.h"

namespace wn::catalog {

using automation::ToolDefinition;
using platform::Json;

namespace {

Json PlaceholderValues(const char* description) {
    return ArraySchema(StringSchema("name=value"), 0, std::nullopt, false, description);
}

ToolDefinition Tool(const char* name, const char* title, const char* description, Json schema) {
    ToolDefinition tool;
    tool.name = name;
    tool.title = title;
    tool.description = description;
    tool.inputSchema = std::move(schema);
    return tool;
}

// These move the interface, so they are not read-only; repeating any of them changes nothing more.
ToolDefinition Acting(ToolDefinition tool) {
    tool.readOnly = false;
    return tool;
}

}  // namespace

Json ChoreoLoadSchema() {
    return ObjectSchema(
        Properties({
            {"path", StringSchema("Path to a .choreo.json file.")},
            {"props", PlaceholderValues("Values the file's own placeholders take, each written name=value. This is "
                                        "what renders one file once per theme.")},
        }),
        {"path"});
}

Json ChoreoPlaySchema() {
    return ObjectSchema(Properties({
        {"from_seconds", NumberSchema(0.0, std::nullopt,
                                      "Where to start, in seconds from the file's own beginning. Without it, play "
                                      "continues from where the choreography already is.")},
    }));
}

Json ChoreoSeekSchema() {
    return ObjectSchema(Properties({
        {"frame", IntegerSchema(0, std::nullopt,
                                "Where to move to, in whole frames of the file's own rate. Give this or seconds, not "
                                "both.")},
        {"seconds",
         NumberSchema(0.0, std::nullopt, "Where to move to, in seconds from the file's own beginning.")},
    }));
}

Json ChoreoStepSchema() {
    return ObjectSchema(Properties({
        {"frames", IntegerSchema(-100000, 100000,
                                 "How far to advance, in whole frames of the file's own rate. Negative steps back.")},
    }));
}

Json ChoreoRecordSchema() {
    return ObjectSchema(
        Properties({
            {"hold_canvas", BooleanSchema("Hold the window at the file's canvas size and scale, and put it back "
                                          "afterwards. False records at whatever size the window already is.")},
            {"out_dir", StringSchema("A folder for the png sink, or the pipe or file path for the pipe sink.")},
            {"path", StringSchema("Choreography file to record. Omit to record the one already loaded.")},
            {"props", PlaceholderValues("Values the file's own placeholders take, each written name=value.")},
            {"samples", IntegerSchema(1, 32,
                                      "Sub-frames averaged across the shutter, which is what makes motion blur. "
                                      "Without it, the file's own count is used, and it is ignored when the file's "
                                      "shutter is zero.")},
            {"scale", NumberSchema(0.5, 4.0,
                                   "Interface scale to record at, so a take can be larger than the display. Without "
                                   "it, the file's own canvas scale is used.")},
            {"settle_ticks", IntegerSchema(0, 600,
                                           "How long one frame may wait for the application before it is captured "
                                           "anyway and counted late. Settle ticks advance no motion, so how many a "
                                           "frame needs cannot change the picture.")},
            {"sink", StringEnumSchema({"png", "pipe"},
                                      "png writes NNNNN.png into out_dir. pipe writes tightly packed BGRA for an "
                                      "encoder reading -f rawvideo -pix_fmt bgra.")},
        }),
        {"out_dir"});
}

Json UiFindSchema() {
    return ObjectSchema(Properties({{"target", StringSchema("panel:<id> or element:<name>.")}}), {"target"});
}

Json UiTreeSchema() {
    return ObjectSchema(Properties({
        {"depth", IntegerSchema(1, 64,
                                "How many levels of the element tree to return, counting the root as one. A shallow "
                                "read is the cheap way to find a panel; a deep one is how a control inside it is "
                                "reached.")},
        {"named_only", BooleanSchema("Omit elements with no name.")},
    }));
}

std::vector<ToolDefinition> ChoreographyTools() {
    std::vector<ToolDefinition> tools;
    tools.reserve(11);
    tools.push_back(Tool("choreo_schema", "Choreography Schema",
                         "The verbs, channels, easings, presets, and placement rules a choreography file may use. "
                         "Read this before writing one.",
                         EmptyObjectSchema()));
    tools.push_back(Acting(Tool("choreo_load", "Load Choreography",
                                "Reads a choreography file, resolves every target against the running interface, and "
                                "reports its length and what it will move. Refuses and names the targets it could "
                                "not find.",
                                ChoreoLoadSchema())));
    tools.push_back(Acting(Tool("choreo_play", "Play Choreography",
                                "Plays the loaded choreography on the wall clock, for looking at it. A recording "
                                "uses choreo_record instead, which steps a fixed clock.",
                                ChoreoPlaySchema())));
    tools.push_back(Acting(Tool("choreo_pause", "Pause Choreography",
                                "Stops advancing without putting the interface back.", EmptyObjectSchema())));
    tools.push_back(Acting(Tool("choreo_seek", "Seek Choreography",
                                "Moves to a position and re-applies what is drawn there. Does not re-run the cues "
                                "that changed the application, and reports how many it passed over.",
                                ChoreoSeekSchema())));
    tools.push_back(Acting(Tool("choreo_step", "Step Choreography", "Advances by whole frames of the file's own rate.",
                                ChoreoStepSchema())));
    tools.push_back(Acting(Tool("choreo_stop", "Stop Choreography",
                                "Ends the performance and puts the interface back exactly as it was: every lifted "
                                "panel returned, the scrim cleared, the camera reset.",
                                EmptyObjectSchema())));
    tools.push_back(Tool("choreo_status", "Choreography Status",
                         "Where the performance is, what it is holding up, and what went wrong.",
                         EmptyObjectSchema()));
    tools.push_back(Acting(Tool("choreo_record", "Record Choreography",
                                "Steps the choreography on a fixed frame clock and captures every frame before it is "
                                "presented, so two takes of the same file are the same frames and a take can render "
                                "larger than the display. Returns as soon as the take starts; ask choreo_status for "
                                "its progress, and choreo_stop to cancel it.",
                                ChoreoRecordSchema())));
    tools.push_back(Tool("ui_find", "Find Interface Element",
                         "The bounds and visibility of one target, by the same name a choreography would use.",
                         UiFindSchema()));
    tools.push_back(Tool("ui_tree", "Interface Tree",
                         "The named elements of the running interface with their bounds, so a choreography is "
                         "written against names that exist.",
                         UiTreeSchema()));
    return tools;
}

}  // namespace wn::catalog
