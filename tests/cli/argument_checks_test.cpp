/*
 * Tests the argument checks a CLI tool call goes through: CheckRequired, CheckEnums, CheckRanges
 * and the single-value CheckRange. Each case builds its arguments from JSON text and asserts both
 * the boolean result and the exact error text, so message wording and ordering are pinned too.
 * Most cases share kTool, whose schema mixes bounded and unbounded numbers, lists with and without
 * minItems, and enums, so one fixture reaches each branch.
 */
#include "cli/argument_checks.h"
#include "automation/tool_types.h"

#include <gtest/gtest.h>

#include <limits>

namespace wn::cli {
namespace {

using automation::ToolDefinition;
using platform::Json;

// A parse failure is reported against the offending text, but the default Json is still returned
// so the test carries on.
Json ParsedJson(std::string_view text) {
    Json value;
    EXPECT_TRUE(Json::Parse(text, &value)) << text;
    return value;
}

ToolDefinition Fixture(std::string_view name, std::string_view schema) {
    ToolDefinition tool;
    tool.name = std::string(name);
    tool.inputSchema = ParsedJson(schema);
    return tool;
}

// add_markers has option rows for sequence_id (--sequence-id) and seconds (--second); "label" has none.
const ToolDefinition kTool = Fixture("add_markers", R"({
  "type": "object", "additionalProperties": false,
  "properties": {
    "sequence_id": {"type": "integer", "minimum": 1},
    "seconds": {"type": "array", "items": {"type": "number", "minimum": 0}, "minItems": 1},
    "ticks": {"type": "array", "items": {"type": "integer", "minimum": 0}},
    "clips": {"type": "array", "items": {"type": "integer"}, "minItems": 0},
    "label": {"type": "string"},
    "mode": {"type": "string", "enum": ["left", "right"]},
    "blank": {"type": "string", "enum": ["", "x"]},
    "level": {"type": "number", "minimum": 0.5, "maximum": 100},
    "cap": {"type": "number", "maximum": 100},
    "tiny": {"type": "number", "minimum": 0.1},
    "huge": {"type": "integer", "minimum": 1, "maximum": 100000000000000000},
    "free": {"type": "integer"}
  },
  "required": ["sequence_id", "ticks", "clips", "label", "seconds"]
})");

// Missing keys are listed in the order of the schema's "required" list. Each is shown by its flag
// when it has an option row, else by its bare name, which is why "label" appears unprefixed. ticks
// has no minItems and clips has minItems 0, so both are filled with empty arrays instead of being
// reported; seconds has minItems 1, so it is reported.
TEST(CheckRequired, NamesMissingFlagsInSchemaOrderAndFillsEmptyLists) {
    Json arguments = Json::MakeObject();
    std::string error;
    ASSERT_FALSE(CheckRequired(kTool, &arguments, &error));
    EXPECT_EQ(error, "add_markers requires --sequence-id, label, --second");
    // Lists that may be empty are completed, not reported.
    EXPECT_EQ(arguments.Get("ticks"), Json::MakeArray());
    EXPECT_EQ(arguments.Get("clips"), Json::MakeArray());

    // On success the error string is left as it was, which the "untouched" sentinel proves.
    arguments = ParsedJson(R"({"sequence_id": 1, "label": "a", "seconds": [1.0]})");
    error = "untouched";
    EXPECT_TRUE(CheckRequired(kTool, &arguments, &error));
    EXPECT_EQ(error, "untouched");
    // A schema without "required" passes, and a null error pointer is accepted on both the passing
    // and the failing path.
    EXPECT_TRUE(CheckRequired(Fixture("t", R"({"type":"object"})"), &arguments, nullptr));
    Json empty = Json::MakeObject();
    EXPECT_FALSE(CheckRequired(kTool, &empty, nullptr));
}

// Matching is exact and case-sensitive. The message joins the allowed values with ", " in schema
// order, and keys that are absent from the schema or have no enum are ignored.
TEST(CheckEnums, ListsEveryAllowedValue) {
    struct Case {
        const char* arguments;
        const char* message;  // empty: passes
    };
    const Case cases[] = {
        {R"({"mode": "left"})", ""},
        {R"({"mode": "up"})", "add_markers: mode must be left, right"},
        {R"({"mode": 3})", "add_markers: mode must be left, right"},
        {R"({"mode": "Left"})", "add_markers: mode must be left, right"},
        {R"({"blank": 3})", ""},  // a non-text value reads as empty text, which the list allows
        {R"({"blank": "y"})", "add_markers: blank must be , x"},
        {R"({"unknown": "y", "label": "z"})", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        // A case passes exactly when its expected message is empty, and a passing case must leave
        // error empty.
        EXPECT_EQ(CheckEnums(kTool, ParsedJson(c.arguments), &error), *c.message == '\0') << c.arguments;
        EXPECT_EQ(error, c.message) << c.arguments;
    }
}

// Number entries compare by value, so 24 and 24.0 both match the entry 24.0 while 23.97 does not
// match 23.976; the message writes 24.0 as "24".
TEST(CheckEnums, ComparesNumberEntriesByValue) {
    const ToolDefinition tool = Fixture("import_image_sequence", R"({"type": "object", "properties": {
      "frame_rate": {"type": "number", "minimum": 1, "maximum": 240, "enum": [23.976, 24.0, 29.97]}}})");
    const char* const message = "import_image_sequence: frame_rate must be 23.976, 24, 29.97";
    struct Case {
        const char* arguments;
        const char* message;  // empty: passes
    };
    const Case cases[] = {
        {R"({"frame_rate": 23.976})", ""},    {R"({"frame_rate": 24})", ""},
        {R"({"frame_rate": 24.0})", ""},      {R"({"frame_rate": 26})", message},
        {R"({"frame_rate": 24.5})", message}, {R"({"frame_rate": 23.97})", message},
        {R"({"frame_rate": "24"})", message},  // text is not the number it spells
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CheckEnums(tool, ParsedJson(c.arguments), &error), *c.message == '\0') << c.arguments;
        EXPECT_EQ(error, c.message) << c.arguments;
    }
}

// Bounds are printed as the JSON writer prints numbers, so 0.1 shows its full round-trip digits
// and 1e17 is in exponent form. Both bounds give "between", one gives "or more" or "or less". Text
// fails a numeric bound but a boolean passes, and array items are checked one by one. When several
// properties fail, only the first in byte-wise key order is reported, so "cap" wins over "level".
TEST(CheckRanges, WritesTheBoundsAsTheJsonWriterDoes) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {R"({"level": 0.5, "cap": -5, "sequence_id": 1})", ""},
        {R"({"level": 100.5})", "add_markers: level must be between 0.5 and 100"},
        {R"({"level": "text"})", "add_markers: level must be between 0.5 and 100"},
        {R"({"level": true})", ""},
        {R"({"cap": 101})", "add_markers: cap must be 100 or less"},
        {R"({"sequence_id": 0})", "add_markers: sequence_id must be 1 or more"},
        {R"({"tiny": 0})", "add_markers: tiny must be 0.10000000000000001 or more"},
        {R"({"huge": 0})", "add_markers: huge must be between 1 and 1e+17"},
        {R"({"seconds": [1, 2, -1]})", "add_markers: every entry in seconds must be 0 or more"},
        {R"({"clips": [-5]})", ""},
        {R"({"free": -99999})", ""},
        {R"({"level": 200, "cap": 200})", "add_markers: cap must be 100 or less"},  // byte-wise order
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CheckRanges(kTool, ParsedJson(c.arguments), &error), *c.message == '\0') << c.arguments;
        EXPECT_EQ(error, c.message) << c.arguments;
    }
}

// NaN satisfies no bound, so it fails whenever a minimum or maximum exists and passes only when
// none does. A minimum on a string-typed schema is ignored, so the integer 1 passes minimum 5.
TEST(CheckRange, NotANumberIsOutOfRangeWheneverABoundApplies) {
    const Json bounded = ParsedJson(R"({"type": "number", "minimum": 0})");
    const Json unbounded = ParsedJson(R"({"type": "number"})");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string error;
    EXPECT_FALSE(CheckRange(bounded, Json(nan), "t: x", &error));
    EXPECT_EQ(error, "t: x must be 0 or more");
    EXPECT_TRUE(CheckRange(unbounded, Json(nan), "t: x", nullptr));
    EXPECT_TRUE(CheckRange(ParsedJson(R"({"type": "string", "minimum": 5})"), Json(1), "t: x", nullptr));
}

}  // namespace
}  // namespace wn::cli
