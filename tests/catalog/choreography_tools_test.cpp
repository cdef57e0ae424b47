/*
 * Checks the eleven choreography and interface tools as they sit at the end of the tool catalog:
 * names, titles, flags, exact input schemas and how ValidateArguments answers sample calls.
 * Choreography() slices that tail off the catalog using the size of the group's own table. Tool()
 * looks entries up by name. Parsed() turns case text into Json. Each case in the last test pairs
 * arguments with either an empty message, meaning accepted, or the exact refusal text.
 */
#include "catalog/choreography_tools.h"

#include <gtest/gtest.h>

#include <string>

#include "automation/argument_validation.h"
#include "catalog/tool_catalog.h"

namespace wn::catalog {
namespace {

using automation::ToolDefinition;
using automation::ValidateArguments;
using platform::Json;

// A missing name records a failure and returns a shared empty definition. Later field reads in the
// same test then stay valid instead of dereferencing null.
const ToolDefinition& Tool(const std::vector<ToolDefinition>& tools, const char* name) {
    const ToolDefinition* tool = automation::FindTool(tools, name);
    EXPECT_NE(tool, nullptr) << name;
    static const ToolDefinition none;
    return tool ? *tool : none;
}

// The eleven as clients see them: the last entries of the catalog, which this group's table fills.
std::vector<ToolDefinition> Choreography() {
    const std::vector<ToolDefinition>& all = ToolCatalog();
    const std::size_t count = ChoreographyTools().size();
    // Copies the last count entries, so the result has exactly as many tools as the group's table,
    // whatever the catalog's total size.
    return {all.end() - static_cast<std::ptrdiff_t>(count), all.end()};
}

// A parse failure is reported, and a default-constructed Json is returned so the caller can carry
// on.
Json Parsed(const char* text) {
    Json value;
    EXPECT_TRUE(Json::Parse(text, &value)) << text;
    return value;
}

TEST(ChoreographyTools, ElevenInOrderWithTheirHints) {
    const std::vector<ToolDefinition> tools = Choreography();
    struct Expected {
        const char* name;
        const char* title;
        bool readOnly;
    };
    const Expected expected[] = {
        {"choreo_schema", "Choreography Schema", true},
        {"choreo_load", "Load Choreography", false},
        {"choreo_play", "Play Choreography", false},
        {"choreo_pause", "Pause Choreography", false},
        {"choreo_seek", "Seek Choreography", false},
        {"choreo_step", "Step Choreography", false},
        {"choreo_stop", "Stop Choreography", false},
        {"choreo_status", "Choreography Status", true},
        {"choreo_record", "Record Choreography", false},
        {"ui_find", "Find Interface Element", true},
        {"ui_tree", "Interface Tree", true},
    };
    // ASSERT guards the indexed loop so expected is never read past its eleven entries.
    ASSERT_EQ(tools.size(), std::size(expected));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].name, expected[i].name);
        EXPECT_EQ(tools[i].title, expected[i].title);
        EXPECT_EQ(tools[i].readOnly, expected[i].readOnly) << tools[i].name;
        // Every one of the eleven must be idempotent, non-destructive and image-free, and must
        // have a non-empty description; only readOnly varies.
        EXPECT_TRUE(tools[i].idempotent) << tools[i].name;
        EXPECT_FALSE(tools[i].destructive) << tools[i].name;
        EXPECT_FALSE(tools[i].returnsImages) << tools[i].name;
        EXPECT_FALSE(tools[i].description.empty()) << tools[i].name;
    }
    EXPECT_EQ(Tool(tools, "choreo_status").description,
              "Where the performance is, what it is holding up, and what went wrong.");
    EXPECT_EQ(Tool(tools, "ui_find").description,
              "The bounds and visibility of one target, by the same name a choreography would use.");
}

TEST(ChoreographyTools, SchemasAreExact) {
    const std::vector<ToolDefinition> tools = Choreography();
    // These four take no arguments, so their schema is an object that allows no properties at all.
    for (const char* name : {"choreo_schema", "choreo_pause", "choreo_stop", "choreo_status"}) {
        EXPECT_EQ(Tool(tools, name).inputSchema.Dump(), R"({"additionalProperties":false,"type":"object"})") << name;
    }
    EXPECT_EQ(
        Tool(tools, "choreo_load").inputSchema.Dump(),
        R"({"additionalProperties":false,"properties":{"path":{"description":"Path to a .choreo.json file.","type":"string"},)"
        R"("props":{"description":"Values the file's own placeholders take, each written name=value. This is what renders one file once per theme.",)"
        R"("items":{"description":"name=value","type":"string"},"minItems":0,"type":"array"}},"required":["path"],"type":"object"})");
    EXPECT_EQ(
        Tool(tools, "choreo_step").inputSchema.Dump(),
        R"({"additionalProperties":false,"properties":{"frames":{"description":"How far to advance, in whole frames of the file's own rate. Negative steps back.",)"
        R"("maximum":100000,"minimum":-100000,"type":"integer"}},"type":"object"})");
    EXPECT_EQ(
        Tool(tools, "ui_find").inputSchema.Dump(),
        R"({"additionalProperties":false,"properties":{"target":{"description":"panel:<id> or element:<name>.","type":"string"}},"required":["target"],"type":"object"})");
    const Json& record = Tool(tools, "choreo_record").inputSchema;
    EXPECT_EQ(
        record.Get("properties").Get("sink").Dump(),
        R"({"description":"png writes NNNNN.png into out_dir. pipe writes tightly packed BGRA for an encoder reading -f rawvideo -pix_fmt bgra.","enum":["png","pipe"],"type":"string"})");
    // The bound kinds are checked directly: the scale minimum must be a double and the samples
    // maximum a signed integer.
    EXPECT_EQ(record.Get("properties").Get("scale").Get("minimum").GetKind(), Json::Kind::Double);
    EXPECT_EQ(record.Get("properties").Get("samples").Get("maximum").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(record.Get("required").Dump(), R"(["out_dir"])");
    // ui_tree has two optional properties and no required list, so an empty call is allowed.
    EXPECT_EQ(Tool(tools, "ui_tree").inputSchema.Get("properties").Size(), 2u);
    EXPECT_FALSE(Tool(tools, "ui_tree").inputSchema.Contains("required"));
}

struct CallCase {
    const char* tool;
    const char* arguments;
    const char* message;  // empty: accepted
};

TEST(ChoreographyTools, SchemasAcceptAndRefuseTheirArguments) {
    const std::vector<ToolDefinition> tools = Choreography();
    // Cases sit on both sides of each bound: ±100000 pass and ±100001 fail for frames, 64 passes
    // and 65 fails for depth, and scale 4 passes while 4.5 fails. Array items are counted from 1,
    // so the number 3 in props is item 2. Refusing an unknown argument lists the accepted names,
    // or says the tool takes none.
    const CallCase cases[] = {
        {"choreo_step", R"({})", ""},
        {"choreo_step", R"({"frames":-100000})", ""},
        {"choreo_step", R"({"frames":100000})", ""},
        {"choreo_step", R"({"frames":100001})", "`frames` takes a whole number no larger than 100000, and got 100001."},
        {"choreo_step", R"({"frames":-100001})",
         "`frames` takes a whole number no smaller than -100000, and got -100001."},
        {"choreo_seek", R"({"frame":3,"seconds":1.5})", ""},
        {"choreo_record", R"({"sink":"png"})", "`out_dir` is required."},
        {"choreo_record", R"({"out_dir":"o","sink":"gif"})", "`sink` takes one of png, pipe, and got `gif`."},
        {"choreo_record", R"({"out_dir":"o","samples":0})",
         "`samples` takes a whole number no smaller than 1, and got 0."},
        {"choreo_record", R"({"out_dir":"o","samples":33})",
         "`samples` takes a whole number no larger than 32, and got 33."},
        {"choreo_record",
         R"({"out_dir":"o","scale":0.5,"settle_ticks":600,"sink":"pipe","hold_canvas":true,"props":["a=b"]})", ""},
        {"choreo_record", R"({"out_dir":"o","scale":4})", ""},
        {"choreo_record", R"({"out_dir":"o","scale":4.5})", "`scale` takes a number no larger than 4, and got 4.5."},
        {"choreo_load", R"({"path":"a.choreo.json","props":[]})", ""},
        {"choreo_load", R"({"props":[]})", "`path` is required."},
        {"choreo_load", R"({"path":"p","props":["a=b",3]})", "`props` item 2 takes text, and got a whole number."},
        {"ui_tree", R"({"depth":0})", "`depth` takes a whole number no smaller than 1, and got 0."},
        {"ui_tree", R"({"depth":65})", "`depth` takes a whole number no larger than 64, and got 65."},
        {"ui_tree", R"({"depth":1,"named_only":true})", ""},
        {"ui_tree", R"({"depth":64})", ""},
        {"ui_find", R"({"target":"panel:timeline","depth":1})",
         "There is no argument named `depth`. It takes: target."},
        {"choreo_status", R"({"verbose":true})", "There is no argument named `verbose`. This tool takes none."},
        {"choreo_play", R"({"from_seconds":-1})", "`from_seconds` takes a number no smaller than 0, and got -1."},
    };
    for (const CallCase& c : cases) {
        std::string reason;
        const bool valid = ValidateArguments(Tool(tools, c.tool).inputSchema, Parsed(c.arguments), &reason);
        // Validity must match whether a message is expected, and the reason text is compared only
        // for refused calls.
        EXPECT_EQ(valid, std::string(c.message).empty()) << c.tool << " " << c.arguments;
        if (!valid) {
            EXPECT_EQ(reason, c.message) << c.tool << " " << c.arguments;
        }
    }
}

}  // namespace
}  // namespace wn::catalog
