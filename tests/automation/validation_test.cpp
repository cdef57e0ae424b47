/*
 * Checks ValidateArguments, which tests tool arguments against a subset of JSON Schema and states
 * the first violation as a plain sentence. It also checks WholeNumbersAsIntegers, which turns
 * whole doubles into Int64 values where the schema asks for an integer. The shared kToolSchema
 * exercises each keyword the validator reads: type, required, closed objects, integer and number
 * bounds, enums, and arrays with item schemas, sizes and uniqueness. The message tests fix both
 * the exact wording and which check wins when several fail. Other tests show which schema shapes
 * are ignored and so accept anything, and DescribeJsonKind supplies the "got ..." half of type
 * errors.
 */
#include "automation/argument_validation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace wn::automation {
namespace {

using platform::Json;

// A parse error fails the current test but still returns a value, so a loop keeps going and
// reports every broken case.
Json Parsed(const char* text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &value, &error)) << text << ": " << error;
    return value;
}

// count allows 1 to 10 and level allows 0.5 to 1.0. ids takes 1 to 3 distinct integers of at least
// 1, and words takes any number of distinct strings. box is a closed object that requires w of at
// least 0. big has bounds larger than 2^53, beyond which doubles stop holding every whole number,
// so its checks need exact integers.
constexpr const char* kToolSchema = R"({
  "type": "object", "additionalProperties": false, "required": ["name", "count"],
  "properties": {
    "name": {"type": "string"},
    "count": {"type": "integer", "minimum": 1, "maximum": 10},
    "level": {"type": "number", "minimum": 0.5, "maximum": 1.0},
    "side": {"type": "string", "enum": ["left", "right"]},
    "on": {"type": "boolean"},
    "ids": {"type": "array", "items": {"type": "integer", "minimum": 1}, "minItems": 1, "maxItems": 3, "uniqueItems": true},
    "words": {"type": "array", "items": {"type": "string"}, "minItems": 0, "uniqueItems": true},
    "box": {"type": "object", "additionalProperties": false, "required": ["w"],
            "properties": {"w": {"type": "integer", "minimum": 0}}},
    "big": {"type": "integer", "minimum": -4611686018427387904, "maximum": 4611686018427387904}
  }
})";

// Pairs an argument text with the exact reason it must give.
struct MessageCase {
    const char* arguments;
    const char* message;
};

TEST(ValidateArguments, GivesTheExactMessageOfTheFirstViolation) {
    const Json schema = Parsed(kToolSchema);
    // Item positions count from 1, so in [2.0,0.0] the second entry is reported as item 2. Unknown
    // names are checked before required ones, so in {"z":1,"y":2} y is named. Duplicates compare
    // by value, so 1 and 1.0 clash. A duplicated string is shown in double quotes and a number
    // bare. Enum matching is case-sensitive. Reported values are written compactly: 1e2 shows as
    // 100, -0.0 as 0, and the largest uint64 in full.
    const MessageCase cases[] = {
        // Object expected, for the arguments themselves and for a nested object.
        {R"([1])", "arguments takes an object, and got a list."},
        {R"("x")", "arguments takes an object, and got text."},
        {R"({"name":"a","count":1,"box":7})", "`box` takes an object, and got a whole number."},
        // Unknown names, in byte-wise key order, before missing required ones.
        {R"({"z":1,"y":2})",
         "There is no argument named `y`. It takes: big, box, count, ids, level, name, on, side, words."},
        {R"({"name":"a","count":1,"box":{"w":1,"h":2}})", "There is no argument named `h`. It takes: w."},
        // Required, in the order of the list; the path of a nested object is not prefixed.
        {R"({})", "`name` is required."},
        {R"({"name":"a"})", "`count` is required."},
        {R"({"name":"a","count":1,"box":{}})", "`w` is required."},
        // Kinds of numbers.
        {R"({"name":"a","count":2.5})", "`count` takes a whole number, and got a number."},
        // A whole number written as a double is one up to 2^53, checked and named as the integer it is.
        {R"({"name":"a","count":1e2})", "`count` takes a whole number no larger than 10, and got 100."},
        {R"({"name":"a","count":-0.0})", "`count` takes a whole number no smaller than 1, and got 0."},
        {R"({"name":"a","count":1,"big":9007199254740994.0})", "`big` takes a whole number, and got a number."},
        {R"({"name":"a","count":1,"ids":[2.0,0.0]})",
         "`ids` item 2 takes a whole number no smaller than 1, and got 0."},
        {R"({"name":"a","count":"3"})", "`count` takes a whole number, and got text."},
        {R"({"name":"a","count":null})", "`count` takes a whole number, and got nothing."},
        {R"({"name":"a","count":1,"level":true})", "`level` takes a number, and got true or false."},
        {R"({"name":"a","count":1,"level":{}})", "`level` takes a number, and got an object."},
        // Bounds, written as compact JSON.
        {R"({"name":"a","count":0})", "`count` takes a whole number no smaller than 1, and got 0."},
        {R"({"name":"a","count":11})", "`count` takes a whole number no larger than 10, and got 11."},
        {R"({"name":"a","count":18446744073709551615})",
         "`count` takes a whole number no larger than 10, and got 18446744073709551615."},
        {R"({"name":"a","count":1,"level":0.25})", "`level` takes a number no smaller than 0.5, and got 0.25."},
        {R"({"name":"a","count":1,"level":2})", "`level` takes a number no larger than 1, and got 2."},
        {R"({"name":"a","count":1,"big":4611686018427387905})",
         "`big` takes a whole number no larger than 4611686018427387904, and got 4611686018427387905."},
        {R"({"name":"a","count":1,"big":-4611686018427387905})",
         "`big` takes a whole number no smaller than -4611686018427387904, and got -4611686018427387905."},
        // Booleans and strings.
        {R"({"name":"a","count":1,"on":1})", "`on` takes true or false, and got a whole number."},
        {R"({"name":5,"count":1})", "`name` takes text, and got a whole number."},
        {R"({"name":"a","count":1,"side":"up"})", "`side` takes one of left, right, and got `up`."},
        {R"({"name":"a","count":1,"side":"Left"})", "`side` takes one of left, right, and got `Left`."},
        // Arrays.
        {R"({"name":"a","count":1,"ids":{}})", "`ids` takes a list, and got an object."},
        {R"({"name":"a","count":1,"ids":[]})", "`ids` needs at least 1 and got 0."},
        {R"({"name":"a","count":1,"ids":[1,2,3,4]})", "`ids` takes at most 3 and got 4."},
        {R"({"name":"a","count":1,"ids":[3,4,3]})", "`ids` lists 3 more than once."},
        {R"({"name":"a","count":1,"ids":[1,1.0]})", "`ids` lists 1 more than once."},
        {R"({"name":"a","count":1,"words":["a","b","a"]})", R"(`words` lists "a" more than once.)"},
        {R"({"name":"a","count":1,"ids":[1,"2"]})", "`ids` item 2 takes a whole number, and got text."},
        {R"({"name":"a","count":1,"ids":[1,0]})", "`ids` item 2 takes a whole number no smaller than 1, and got 0."},
    };
    for (const MessageCase& c : cases) {
        std::string reason;
        EXPECT_FALSE(ValidateArguments(schema, Parsed(c.arguments), &reason)) << c.arguments;
        EXPECT_EQ(reason, c.message) << c.arguments;
    }
}

TEST(ValidateArguments, AcceptsBoundsAndLeavesTheReasonAlone) {
    const Json schema = Parsed(kToolSchema);
    // Bounds are inclusive. Whole doubles pass as integers up to 2^53 in size, including at the
    // big field's exact limits.
    const char* valid[] = {
        R"({"name":"","count":1})",
        R"({"name":"a","count":10,"level":0.5})",
        R"({"name":"a","count":1,"level":1})",
        R"({"name":"a","count":1,"side":"right","on":false,"ids":[1,2,3],"words":[],"box":{"w":0}})",
        R"({"name":"a","count":1,"big":4611686018427387904})",
        R"({"name":"a","count":1,"big":-4611686018427387904})",
        R"({"name":"a","count":3.0,"ids":[1.0,2e0],"box":{"w":0.0},"big":9007199254740992.0})",
        R"({"name":"a","count":1,"big":-9007199254740992.0})",
    };
    for (const char* arguments : valid) {
        // The sentinel shows that a successful check never writes the reason.
        std::string reason = "untouched";
        EXPECT_TRUE(ValidateArguments(schema, Parsed(arguments), &reason)) << arguments << ": " << reason;
        EXPECT_EQ(reason, "untouched");
    }
    // The reason pointer may be null. The call still fails, because name and count are missing.
    EXPECT_FALSE(ValidateArguments(schema, Parsed("{}")));  // no reason pointer
}

TEST(WholeNumbersAsIntegers, RewritesWholeDoublesWhereTheSchemaAsksForIntegers) {
    const Json schema = Parsed(kToolSchema);
    struct Row {
        const char* given;
        const char* rewritten;
    };
    // Dump writes a whole double without a fraction, so level 1.0 and unknown 2.0 print as 1 and 2
    // whether or not their kind changed. The kind checks below show which values were really
    // rewritten. 1e15 is below 2^53 and becomes an integer, while 5.5, 1.5 and the text "5.0" stay
    // as they are.
    const Row rows[] = {
        {R"({"count":5.0,"level":1.0,"ids":[1,2.0,3e0],"box":{"w":4.0},"big":1e15})",
         R"({"big":1000000000000000,"box":{"w":4},"count":5,"ids":[1,2,3],"level":1})"},
        {R"({"count":5.5,"big":9007199254740994.0,"ids":[1.5],"name":"5.0"})",
         R"({"big":9007199254740994,"count":5.5,"ids":[1.5],"name":"5.0"})"},
        {R"({"count":-0.0,"unknown":2.0})", R"({"count":0,"unknown":2})"},
        {R"([1.0])", R"([1])"},
    };
    for (const Row& row : rows) {
        Json arguments = Parsed(row.given);
        WholeNumbersAsIntegers(schema, &arguments);
        EXPECT_EQ(arguments.Dump(), row.rewritten) << row.given;
    }
    Json arguments = Parsed(R"({"count":5.0,"level":1.0,"ids":[2.0],"big":9007199254740994.0})");
    WholeNumbersAsIntegers(schema, &arguments);
    // count and the ids entry are integer fields, so they become Int64. level is a number field,
    // so it stays a double even though its value is whole.
    EXPECT_EQ(arguments.Get("count").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(arguments.Get("ids").At(0).GetKind(), Json::Kind::Int64);
    EXPECT_EQ(arguments.Get("level").GetKind(), Json::Kind::Double);
    EXPECT_EQ(arguments.Get("big").GetKind(), Json::Kind::Double);  // beyond 2^53: left for validation to refuse
}

TEST(ValidateArguments, NonObjectSchemaAcceptsAnything) {
    for (const char* arguments : {"[1]", "null", "{\"x\":1}"}) {
        // A missing schema, or one that is a bare string, imposes nothing.
        EXPECT_TRUE(ValidateArguments(Json(), Parsed(arguments)));
        EXPECT_TRUE(ValidateArguments(Json("object"), Parsed(arguments)));
    }
}

TEST(ValidateArguments, ClosedObjectWithoutPropertiesTakesNone) {
    std::string reason;
    // With no properties, or an empty set of them, a closed object names the unknown argument and
    // says the tool takes none.
    EXPECT_FALSE(
        ValidateArguments(Parsed(R"({"type":"object","additionalProperties":false})"), Parsed(R"({"c":1})"), &reason));
    EXPECT_EQ(reason, "There is no argument named `c`. This tool takes none.");
    EXPECT_FALSE(ValidateArguments(Parsed(R"({"type":"object","additionalProperties":false,"properties":{}})"),
                                   Parsed(R"({"c":1})"), &reason));
    EXPECT_EQ(reason, "There is no argument named `c`. This tool takes none.");
}

TEST(ValidateArguments, OpenObjectsSkipUnknownNames) {
    // "additionalProperties" absent, or read as true (a non-zero integer, a double, a string).
    for (const char* schema :
         {R"({"type":"object","properties":{"a":{"type":"integer","minimum":0}}})",
          R"({"type":"object","additionalProperties":1,"properties":{"a":{"type":"integer","minimum":0}}})",
          R"({"type":"object","additionalProperties":0.0,"properties":{"a":{"type":"integer","minimum":0}}})",
          R"({"type":"object","additionalProperties":"no","properties":{"a":{"type":"integer","minimum":0}}})"}) {
        std::string reason;
        EXPECT_TRUE(ValidateArguments(Parsed(schema), Parsed(R"({"zz":"anything","a":0})"), &reason))
            << schema << reason;
        EXPECT_FALSE(ValidateArguments(Parsed(schema), Parsed(R"({"zz":"anything","a":-1})"), &reason)) << schema;
    }
    std::string reason;
    // The integer 0 closes the object just like false, unlike 0.0 above.
    EXPECT_FALSE(ValidateArguments(Parsed(R"({"type":"object","additionalProperties":0,"properties":{}})"),
                                   Parsed(R"({"q":1})"), &reason));
    EXPECT_EQ(reason, "There is no argument named `q`. This tool takes none.");
}

TEST(ValidateArguments, NonFiniteNumbersAreRefused) {
    // JSON text cannot hold infinity or NaN, so the arguments are built with Set. These values are
    // refused before any bound is checked, and the message has no "got" part.
    const Json schema = Parsed(
        R"({"type":"object","properties":{"x":{"type":"number","minimum":0},"n":{"type":"integer","minimum":0}}})");
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        Json arguments = Json::MakeObject();
        arguments.Set("x", bad);
        std::string reason;
        EXPECT_FALSE(ValidateArguments(schema, arguments, &reason));
        EXPECT_EQ(reason, "`x` takes a finite number.");
    }
}

TEST(ValidateArguments, UnknownTypesAndMissingItemsAcceptAnything) {
    const Json schema =
        Parsed(R"({"type":"object","properties":{"a":{"type":"null"},"b":{},"c":{"type":"array"},"d":7}})");
    // A type of null, an empty schema, an array without items, and a property schema that is not
    // an object all accept any value.
    EXPECT_TRUE(ValidateArguments(schema, Parsed(R"({"a":1,"b":[],"c":[1,"x",null],"d":"y"})")));
}

TEST(ValidateArguments, EnumReadsOnlyArraysAndItsEntriesAsText) {
    const Json notArray = Parsed(R"({"type":"object","properties":{"s":{"type":"string","enum":"left"}}})");
    // An enum that is not an array is ignored.
    EXPECT_TRUE(ValidateArguments(notArray, Parsed(R"({"s":"up"})")));
    const Json withEmpty =
        Parsed(R"({"type":"object","properties":{"s":{"type":"string","enum":["", "a", "", "b", ""]}}})");
    std::string reason;
    EXPECT_FALSE(ValidateArguments(withEmpty, Parsed(R"({"s":"c"})"), &reason));
    EXPECT_EQ(reason, "`s` takes one of a, b, and got `c`.");
}

TEST(ValidateArguments, NumberEnumIsComparedByValue) {
    const Json schema = Parsed(
        R"({"type":"object","properties":{"fps":{"type":"number","minimum":1,"maximum":240,"enum":[23.976,24.0,29.97,60]}}})");
    for (const char* accepted : {R"({"fps":23.976})", R"({"fps":24})", R"({"fps":24.0})", R"({"fps":60.0})"}) {
        EXPECT_TRUE(ValidateArguments(schema, Parsed(accepted))) << accepted;
    }
    const MessageCase cases[] = {
        {R"({"fps":26})", "`fps` takes one of 23.976, 24, 29.97, 60, and got 26."},
        {R"({"fps":24.5})", "`fps` takes one of 23.976, 24, 29.97, 60, and got 24.5."},
        {R"({"fps":23.97})", "`fps` takes one of 23.976, 24, 29.97, 60, and got 23.97."},
        // The bounds are tested first, and a value of the wrong kind is named as such.
        {R"({"fps":300})", "`fps` takes a number no larger than 240, and got 300."},
        {R"({"fps":"24"})", "`fps` takes a number, and got text."},
    };
    for (const MessageCase& c : cases) {
        std::string reason;
        EXPECT_FALSE(ValidateArguments(schema, Parsed(c.arguments), &reason)) << c.arguments;
        EXPECT_EQ(reason, c.message) << c.arguments;
    }
}

TEST(DescribeJsonKind, NamesEveryKind) {
    EXPECT_EQ(DescribeJsonKind(Json()), "nothing");
    EXPECT_EQ(DescribeJsonKind(Json(true)), "true or false");
    // Signed and unsigned integers are both "a whole number". Only a double is "a number".
    EXPECT_EQ(DescribeJsonKind(Json(-1)), "a whole number");
    EXPECT_EQ(DescribeJsonKind(Json(std::uint64_t{1})), "a whole number");
    EXPECT_EQ(DescribeJsonKind(Json(1.0)), "a number");
    EXPECT_EQ(DescribeJsonKind(Json("t")), "text");
    EXPECT_EQ(DescribeJsonKind(Json::MakeArray()), "a list");
    EXPECT_EQ(DescribeJsonKind(Json::MakeObject()), "an object");
}

}  // namespace
}  // namespace wn::automation
