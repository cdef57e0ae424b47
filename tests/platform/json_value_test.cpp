/*
 * Unit tests of the Json value type, covering kinds, lookups that miss, conversions with
 * fallbacks, mutators, deep copies, moves, assignment from inside the target, and equality. Each
 * test builds its own values, mostly through Doc, and checks them through Dump, kinds and
 * addresses. The included PrintTo lets failed comparisons show a Json as its dumped text.
 */
#include "json_print.h"
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using wn::platform::Json;
using Kind = Json::Kind;

// The value AsInt64 is expected to give both for the real minimum and for doubles it cannot
// represent, such as NaN, infinities and anything beyond int64 range.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// A parse failure is recorded as a test failure with the parser's error, but the test goes on with
// whatever value holds, which starts as a null.
Json Doc(std::string_view text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &value, &error)) << error;
    return value;
}

TEST(JsonValue, KindsAndSizes) {
    EXPECT_EQ(Json().GetKind(), Kind::Null);
    EXPECT_EQ(Json(true).GetKind(), Kind::Bool);
    // The integer kind follows the argument's type, not its value: a negative short gives Int64,
    // while any unsigned argument gives Uint64.
    EXPECT_EQ(Json(static_cast<short>(-3)).GetKind(), Kind::Int64);
    EXPECT_EQ(Json(7u).GetKind(), Kind::Uint64);
    EXPECT_EQ(Json(std::uint64_t{7}).GetKind(), Kind::Uint64);
    EXPECT_EQ(Json(2.5).GetKind(), Kind::Double);
    EXPECT_EQ(Json("abc").GetKind(), Kind::String);
    // Size counts only array elements and object members, so a string reports 0.
    EXPECT_EQ(Json("abc").Size(), 0u);
    EXPECT_EQ(Json::MakeObject().Size(), 0u);
    EXPECT_EQ(Json::MakeArray().GetKind(), Kind::Array);
    EXPECT_EQ(Doc("[1,2,3]").Size(), 3u);
    EXPECT_EQ(Doc("{\"a\":1,\"b\":2}").Size(), 2u);
    // A string may hold any bytes, NUL included.
    EXPECT_EQ(Json(std::string("a\0b", 3)).StringView().size(), 3u);
}

TEST(JsonValue, LookupsThatMissGiveSharedNullAndFallbacks) {
    const Json doc = Doc(R"({"a":{"b":[10,{"c":5}]},"s":"text"})");
    EXPECT_EQ(doc.Get("a").Get("b").At(1).Get("c").AsInt64(7), 5);
    // The start points are an object, a string, an array and the shared null. Every chain through
    // a missing key, a wrong kind or an index out of range must end at the fallback 7.
    for (const Json* start : {&doc, &doc.Get("s"), &doc.Get("a").Get("b"), &Json::SharedNull()}) {
        EXPECT_EQ(start->Get("a").Get("x").At(0).Get("c").AsInt64(7), 7);
        EXPECT_EQ(start->Get("nope").At(5).AsInt64(7), 7);
    }
    // A miss returns a reference to one shared null, so the addresses compare equal.
    EXPECT_EQ(&doc.Get("zz"), &Json::SharedNull());
    EXPECT_EQ(&doc.Get("a").Get("b").At(2), &Json::SharedNull());
    EXPECT_EQ(&doc.Get("s").Get("a"), &Json::SharedNull());
    // AsArray and AsObject on the wrong kind hand back shared empty containers rather than
    // failing.
    EXPECT_EQ(&doc.Get("s").AsArray(), &Json::SharedEmptyArray());
    EXPECT_EQ(&doc.AsArray(), &Json::SharedEmptyArray());
    EXPECT_EQ(&doc.Get("s").AsObject(), &Json::SharedEmptyObject());
    EXPECT_TRUE(doc.Contains("a"));
    EXPECT_FALSE(doc.Contains("c"));
    EXPECT_FALSE(doc.Get("a").Get("b").Contains("c"));
    EXPECT_EQ(doc.Get("s").AsString("fb"), "text");
    EXPECT_EQ(Json(5).AsString("fb"), "fb");
    EXPECT_EQ(Json(true).AsString("fb"), "fb");
    EXPECT_EQ(doc.Get("s").StringView(), "text");
    EXPECT_TRUE(Json(5).StringView().empty());
}

// Only Bool and the integer kinds convert, with any nonzero integer giving true. Doubles and
// strings give the fallback.
TEST(JsonValue, BoolConversion) {
    EXPECT_TRUE(Json(0.0).AsBool(true));  // doubles never convert
    EXPECT_FALSE(Json(1.0).AsBool(false));
    EXPECT_FALSE(Json(0).AsBool(true));
    EXPECT_TRUE(Json(std::uint64_t{5}).AsBool(false));
    EXPECT_TRUE(Json(-1).AsBool(false));
    EXPECT_TRUE(Json("true").AsBool(true));
    EXPECT_FALSE(Json("true").AsBool(false));
    EXPECT_TRUE(Json(true).AsBool(false));
}

// One row of the conversion table: a value and its expected AsInt64 and AsUint64 results.
struct IntCase {
    Json value;
    std::int64_t asInt64;
    std::uint64_t asUint64;  // both with fallback 7
};

// Doubles round half away from zero, so 2.5 gives 3 and -2.5 gives -3. Negative values fall back
// to 7 in AsUint64. 9223372036854775808.0 is 2^63, which is too big for int64 but fits uint64.
// 18446744073709551616.0 is 2^64, too big for both. Strings, null and containers give the
// fallback.
TEST(JsonValue, IntegerConversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const IntCase cases[] = {
        {Json(true), 1, 1},
        {Json(false), 0, 0},
        {Json(-1), -1, 7},
        {Json(kInt64Min), kInt64Min, 7},
        {Json(std::uint64_t{9223372036854775807u}), 9223372036854775807, 9223372036854775807u},
        {Json(std::uint64_t{9223372036854775808u}), 7, 9223372036854775808u},
        {Json(2.5), 3, 3},
        {Json(-2.5), -3, 7},
        {Json(2.4), 2, 2},
        {Json(1.5), 2, 2},
        {Json(0.2), 0, 0},
        {Json(-0.2), 0, 7},
        {Json(-0.0), 0, 0},
        {Json(0.49999999999999994), 1, 1},  // x + 0.5 is done in double arithmetic
        // Out of range for int64: the minimum, never undefined behaviour.
        {Json(1e300), kInt64Min, 7},
        {Json(-1e300), kInt64Min, 7},
        {Json(9223372036854775808.0), kInt64Min, 9223372036854775808u},
        {Json(9223372036854774784.0), 9223372036854774784, 9223372036854774784u},
        {Json(-9223372036854775808.0), kInt64Min, 7},
        {Json(18446744073709549568.0), kInt64Min, 18446744073709549568u},
        {Json(18446744073709551616.0), kInt64Min, 7},
        {Json(nan), kInt64Min, 7},
        {Json(inf), kInt64Min, 7},
        {Json(-inf), kInt64Min, 7},
        {Json(), 7, 7},
        {Json("1"), 7, 7},
        {Json::MakeArray(), 7, 7},
        {Json::MakeObject(), 7, 7},
    };
    for (const auto& c : cases) {
        // The kind is printed as a number so a failing row can be told apart from one whose Dump
        // looks the same.
        EXPECT_EQ(c.value.AsInt64(7), c.asInt64) << c.value.Dump() << " kind " << static_cast<int>(c.value.GetKind());
        EXPECT_EQ(c.value.AsUint64(7), c.asUint64) << c.value.Dump() << " kind " << static_cast<int>(c.value.GetKind());
    }
}

TEST(JsonValue, DoubleConversion) {
    EXPECT_EQ(Json(true).AsDouble(9.0), 1.0);
    EXPECT_EQ(Json(false).AsDouble(9.0), 0.0);
    EXPECT_EQ(Json("1").AsDouble(9.0), 9.0);
    EXPECT_EQ(Json().AsDouble(9.0), 9.0);
    EXPECT_EQ(Json(-3).AsDouble(), -3.0);
    // The uint64 maximum has no exact double and becomes 2^64. Likewise 2^53+1 rounds to 2^53.
    EXPECT_EQ(Json(std::numeric_limits<std::uint64_t>::max()).AsDouble(), 18446744073709551616.0);
    EXPECT_EQ(Json(std::int64_t{9007199254740993}).AsDouble(), 9007199254740992.0);
    EXPECT_TRUE(std::isnan(Json(std::nan("")).AsDouble()));
}

// Keys are ordered by bytes: "B" (0x42) comes before "a" (0x61), which comes before the lead byte
// 0xC3 of "é". Setting a key that exists replaces its value, so Size stays 2. Set returns the
// object, so calls chain.
TEST(JsonValue, SetKeepsKeysSortedAndReplaces) {
    Json object = Json::MakeObject();
    object.Set("b", 1).Set("a", 2);
    EXPECT_EQ(object.Dump(), R"({"a":2,"b":1})");
    object.Set("a", 3);
    EXPECT_EQ(object.Size(), 2u);
    EXPECT_EQ(object.Get("a").AsInt64(), 3);

    Json keys;
    keys.Set("\xC3\xA9", 1).Set("a", 2).Set("B", 3);
    std::string order;
    for (const auto& [key, value] : keys.AsObject()) order += key + ",";
    EXPECT_EQ(order, "B,a,\xC3\xA9,");
}

// Set on anything but an object, and PushBack on anything but an array, drop the old contents and
// start a fresh container of the needed kind.
TEST(JsonValue, MutatorsReplaceOtherKinds) {
    Json array = Doc("[1,2]");
    array.Set("k", true);
    EXPECT_EQ(array.Dump(), R"({"k":true})");

    Json null;
    null.PushBack("x");
    EXPECT_EQ(null.Dump(), R"(["x"])");

    Json object = Doc(R"({"a":1})");
    object.PushBack(1).PushBack(2);
    EXPECT_EQ(object.Dump(), "[1,2]");

    Json text("abc");
    text.Set("a", 1);
    EXPECT_EQ(text.Dump(), R"({"a":1})");
}

// Changing the copy's member must leave the original's nested array and object as they were.
TEST(JsonValue, CopiesAreDeep) {
    Json original = Doc(R"({"a":[1,{"b":"c"}]})");
    Json copy = original;
    copy.Set("a", 5);
    EXPECT_EQ(original.Dump(), R"({"a":[1,{"b":"c"}]})");
    EXPECT_EQ(copy.Dump(), R"({"a":5})");
    Json assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
}

// The string is long enough to leave any small buffer, so the move takes the heap storage. The
// source keeps its kind but is left empty.
TEST(JsonValue, MovedFromKeepsKindAndIsEmpty) {
    Json text("abcdefghijklmnopqrstuvwxyz");
    Json taken(std::move(text));
    EXPECT_EQ(text.GetKind(), Kind::String);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(text.StringView(), "");
    EXPECT_EQ(taken.StringView(), "abcdefghijklmnopqrstuvwxyz");

    Json array = Doc("[1,2,3]");
    Json other;
    other = std::move(array);
    EXPECT_EQ(array.GetKind(), Kind::Array);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_EQ(other.Size(), 3u);

    Json object = Doc(R"({"a":1})");
    Json target = Doc("[5]");
    target = std::move(object);
    EXPECT_EQ(object.GetKind(), Kind::Object);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(object.Size(), 0u);
    EXPECT_EQ(target.Dump(), R"({"a":1})");
}

// Assigning a part of a value to the value itself must copy (or take) the part before the old
// contents are released; run under the sanitizer build this catches use-after-free.
TEST(JsonValue, AssignmentFromInsideTheTarget) {
    // The right side refers into v itself.
    Json v = Doc(R"({"a":{"b":["long enough to live on the heap, not in a small buffer",2]},"z":1})");
    v = v.Get("a");
    EXPECT_EQ(v.Dump(), R"({"b":["long enough to live on the heap, not in a small buffer",2]})");
    v = v.Get("b").At(0);
    EXPECT_EQ(v.AsString(), "long enough to live on the heap, not in a small buffer");

    Json w = Doc(R"([[["deep string that is not small at all"]]])");
    w = w.At(0);
    w = w.At(0).At(0);
    EXPECT_EQ(w.AsString(), "deep string that is not small at all");

    Json self = Doc(R"({"k":["v"]})");
    Json& alias = self;
    self = alias;
    EXPECT_EQ(self.Dump(), R"({"k":["v"]})");
    self = std::move(alias);
    EXPECT_EQ(self.Dump(), R"({"k":["v"]})");

    // Moving a member into its own container.
    Json m = Doc(R"({"a":{"b":"a string long enough for the heap ...."}})");
    // Get returns a const reference, hence the cast. The moved member lives inside the very object
    // it replaces.
    m = std::move(const_cast<Json&>(m.Get("a")));
    EXPECT_EQ(m.Dump(), R"({"b":"a string long enough for the heap ...."})");

    Json set = Doc(R"({"a":[1,2]})");
    // The first Set copies from inside set. The second inserts a copy of set as it stands after
    // "b" was added, giving the nested {"a":[1,2],"b":[1,2]}.
    set.Set("b", set.Get("a")).Set("a", set);
    EXPECT_EQ(set.Dump(), R"({"a":{"a":[1,2],"b":[1,2]},"b":[1,2]})");
    Json push = Doc("[1]");
    // Appending the array to itself adds a copy of its old contents [1], not a growing loop.
    push.PushBack(push);
    EXPECT_EQ(push.Dump(), "[1,[1]]");
}

// Whitespace does not matter, but array order does. Int64 and Uint64 compare by numeric value, so
// -1 differs from the uint64 maximum. An integer never equals a double, and null never equals
// false.
TEST(JsonValue, Equality) {
    EXPECT_EQ(Doc(R"({"a":[1,"x",null,true,2.5]})"), Doc(R"({ "a" : [1, "x", null, true, 2.5] })"));
    EXPECT_NE(Doc("[1,2]"), Doc("[2,1]"));
    EXPECT_EQ(Json(5), Json(5u));  // the integer kinds compare by value
    EXPECT_NE(Json(-1), Json(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_NE(Json(5), Json(5.0));
    EXPECT_NE(Json(), Json(false));
}

}  // namespace
