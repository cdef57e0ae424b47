/*
 * Checks InterimSchema, which turns a list of argument names, each with an Interim kind, and an
 * optional list of required names into an object schema. The tests dump its fragments and run
 * automation::ValidateArguments over it. The fixture uses all eight kinds, so together the tests
 * show the loosest bounds each kind gets. They also show that validation then refuses only unknown
 * names, absent required names and values of the wrong JSON kind.
 */
#include "catalog/tools/interim_schema.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "automation/argument_validation.h"
#include "platform/json.h"

namespace wn::catalog {
namespace {

using platform::Json;

// Turns a JSON literal into a Json value or throws, so a typo in a case stops the test instead of
// validating a default-built value.
Json Parse(std::string_view text) {
    Json value;
    std::string error;
    if (!Json::Parse(text, &value, &error)) throw std::runtime_error("bad test JSON: " + error);
    return value;
}

Json Fixture() {
    return InterimSchema(
        {
            {"sequence_id", Interim::Integer},
            {"rate", Interim::Number},
            {"name", Interim::String},
            {"apply", Interim::Boolean},
            {"definition", Interim::Object},
            {"clip_ids", Interim::IntegerList},
            {"points", Interim::ObjectList},
            {"props", Interim::StringList},
        },
        {"sequence_id", "name"});
}

// Integer kinds, alone or as list items, get the lowest 64-bit value as their only bound and no
// maximum. Lists get minItems 0. Every expected text lists keys alphabetically, the order Dump
// writes them in.
TEST(InterimSchema, WritesTheWidestBoundsAndTheNameAsDescription) {
    const Json schema = Fixture();
    EXPECT_EQ(schema.Get("required").Dump(), R"(["sequence_id","name"])");
    const Json& properties = schema.Get("properties");
    EXPECT_EQ(properties.Get("sequence_id").Dump(),
              R"({"description":"sequence_id","minimum":-9223372036854775808,"type":"integer"})");
    EXPECT_EQ(properties.Get("definition").Dump(), R"({"description":"definition","type":"object"})");
    EXPECT_EQ(properties.Get("clip_ids").Dump(),
              R"({"description":"clip_ids","items":{"minimum":-9223372036854775808,"type":"integer"},)"
              R"("minItems":0,"type":"array"})");
    EXPECT_EQ(properties.Get("points").Get("items").Dump(), R"({"type":"object"})");
    // A number kind's minimum is stored as a double, which the text alone would not reveal, so the
    // kind is checked directly.
    EXPECT_EQ(properties.Get("rate").Get("minimum").GetKind(), Json::Kind::Double);
    EXPECT_FALSE(schema.Contains("description"));
    // With no required names given, the key is left out entirely rather than written as an empty
    // array.
    EXPECT_FALSE(InterimSchema({{"x", Interim::Boolean}}).Contains("required"));
}

// A stand-in refuses only unknown or missing arguments and values of the wrong kind.
TEST(InterimSchema, RefusesOnlyUnknownMissingOrWrongKinds) {
    struct Call {
        const char* arguments;
        const char* message;  // empty: valid
    };
    // The first row is valid even though it holds extreme values, an empty name, an empty list and
    // an empty object inside points, so no range or length bound applies beyond the kind.
    const Call calls[] = {
        {R"({"sequence_id":-4611686018427387904,"name":"","rate":-1e300,"apply":false,"definition":{"any":[1]},)"
         R"("clip_ids":[],"points":[{"x":0.5},{}],"props":["a=b"]})",
         ""},
        {R"({"name":"n"})", "`sequence_id` is required."},
        {R"({"sequence_id":1,"name":"n","extra":1})",
         "There is no argument named `extra`. It takes: apply, clip_ids, definition, name, points, props, rate, "
         "sequence_id."},
        {R"({"sequence_id":1.5,"name":"n"})", "`sequence_id` takes a whole number, and got a number."},
        {R"({"sequence_id":1,"name":7})", "`name` takes text, and got a whole number."},
        {R"({"sequence_id":1,"name":"n","definition":[]})", "`definition` takes an object, and got a list."},
        {R"({"sequence_id":1,"name":"n","clip_ids":[1,"2"]})",
         "`clip_ids` item 2 takes a whole number, and got text."},
        {R"({"sequence_id":1,"name":"n","points":[1]})", "`points` item 1 takes an object, and got a whole number."},
    };
    const Json schema = Fixture();
    for (const Call& call : calls) {
        std::string reason;
        // The reason is compared even for valid calls, so success must leave it empty. List items
        // are counted from 1, so the string in clip_ids is reported as item 2.
        const bool valid = automation::ValidateArguments(schema, Parse(call.arguments), &reason);
        EXPECT_EQ(valid, std::string(call.message).empty()) << call.arguments;
        EXPECT_EQ(reason, call.message) << call.arguments;
    }
}

}  // namespace
}  // namespace wn::catalog
