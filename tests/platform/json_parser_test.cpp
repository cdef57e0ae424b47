/*
 * Tests Json::Parse against exact error messages with byte offsets, the kinds chosen for numbers,
 * string escapes and raw bytes, long strings across scan chunks, the byte order mark, the nesting
 * limit, the cancel and admission hooks, duplicate keys and a round trip of a written document.
 * ParseError calls the full overload with no hooks, so a failure is seen as its message and a
 * success as ok: followed by the compact dump. Doc uses the short overload for text that must
 * parse.
 */
#include "json_print.h"
#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using wn::platform::Json;
using Kind = Json::Kind;

Json Doc(std::string_view text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &value, &error)) << error;
    return value;
}

// Returns depth opening brackets then as many closing ones, so Nested(2) is [[]].
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

std::string ParseError(std::string_view text, bool rejectDuplicates = false) {
    Json out;
    std::string error;
    if (Json::Parse(text, &out, {}, {}, rejectDuplicates, &error)) return "ok: " + out.Dump();
    return error;
}

struct MalformedCase {
    std::string text;
    std::string error;
};

TEST(JsonParser, MalformedTextGivesMessageAndOffset) {
    // Offsets count from after a leading byte order mark: with one, the 2 in [1 2] is still at
    // byte 3. A missing value, as in [1,] or {"a":}, is reported as an invalid number where the
    // value should start.
    const MalformedCase cases[] = {
        {"", "unexpected end of input at byte 0"},
        {"   ", "unexpected end of input at byte 3"},
        {"\xEF\xBB\xBF", "unexpected end of input at byte 0"},
        {"\xEF\xBB\xBF[1 2]", "expected , or ] in array at byte 3"},
        {"1 2", "trailing content at byte 2"},
        {"truex", "trailing content at byte 4"},
        {"tru", "expected true at byte 0"},
        {"fals", "expected false at byte 0"},
        {"nul", "expected null at byte 0"},
        {"[nulL]", "expected null at byte 1"},
        {"[1,]", "invalid number at byte 3"},
        {"[1 2]", "expected , or ] in array at byte 3"},
        {"[1", "unterminated array at byte 2"},
        {"[", "unexpected end of input at byte 1"},
        {"{", "expected a quoted key at byte 1"},
        {"{\"a\" 1}", "expected : after key at byte 5"},
        {"{\"a\":1", "unterminated object at byte 6"},
        {"{\"a\":1,}", "expected a quoted key at byte 7"},
        {"{\"a\":1 \"b\"}", "expected , or } in object at byte 7"},
        {"{\"a\":}", "invalid number at byte 5"},
        {"01", "invalid number at byte 1"},
        {"-", "invalid number at byte 1"},
        {"1.", "invalid number at byte 2"},
        {"1e", "invalid number at byte 2"},
        {"1e+", "invalid number at byte 3"},
        {"+1", "invalid number at byte 0"},
        {".5", "invalid number at byte 0"},
        {"1e400", "number out of range at byte 5"},
        {"-1e400", "number out of range at byte 6"},
        {"\"abc", "unterminated string at byte 4"},
        {"\"abc\\", "unterminated escape at byte 5"},
        {"\"\\x\"", "unknown escape at byte 2"},
        {"\"\\u12\"", "bad \\u escape at byte 3"},
        {"\"\\uD83D\\u00G1\"", "bad \\u escape at byte 9"},
        {"\"\\u", "bad \\u escape at byte 3"},
        {"{\"a\":1,\"a\":2}", "ok: {\"a\":2}"},
        {"\f1", "invalid number at byte 0"},
        {"\xC2\xA0"
         "1",
         "invalid number at byte 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseError(c.text), c.error) << "text: " << c.text;
    }
    // With rejectDuplicates the offset is the colon after the repeated key: in {"a":1,"a":2} that
    // colon is byte 10.
    EXPECT_EQ(ParseError("{\"a\":1,\"a\":2}", true), "duplicate object key at byte 10");
}

TEST(JsonParser, NumberKinds) {
    struct Case {
        const char* text;
        Kind kind;
        std::string dump;
    };
    // Integers stay Int64 while they fit, move to Uint64 above its maximum, and become Double
    // beyond 18446744073709551615 or below the Int64 minimum. Any fraction or exponent makes a
    // Double even for a whole value, so -0 is Int64 0 but -0.0 keeps its sign. Doubles dump with
    // 17 significant digits, as 0.1 shows.
    const Case cases[] = {
        {"0", Kind::Int64, "0"},
        {"-0", Kind::Int64, "0"},
        {"9223372036854775807", Kind::Int64, "9223372036854775807"},
        {"9223372036854775808", Kind::Uint64, "9223372036854775808"},
        {"18446744073709551615", Kind::Uint64, "18446744073709551615"},
        {"18446744073709551616", Kind::Double, "1.8446744073709552e+19"},
        {"99999999999999999999999", Kind::Double, "9.9999999999999992e+22"},
        {"-9223372036854775808", Kind::Int64, "-9223372036854775808"},
        {"-9223372036854775809", Kind::Double, "-9.2233720368547758e+18"},
        {"-18446744073709551616", Kind::Double, "-1.8446744073709552e+19"},
        {"1.0", Kind::Double, "1"},
        {"1e2", Kind::Double, "100"},
        {"1E+2", Kind::Double, "100"},
        {"-0.0", Kind::Double, "-0"},
        {"0.1", Kind::Double, "0.10000000000000001"},
        {"1.7976931348623157e308", Kind::Double, "1.7976931348623157e+308"},
        {"2.2250738585072011e-308", Kind::Double, "2.2250738585072009e-308"},
        {"123456789012345678901234567890e-10", Kind::Double, "1.2345678901234567e+19"},
    };
    for (const auto& c : cases) {
        const Json value = Doc(c.text);
        EXPECT_EQ(value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(value.Dump(), c.dump) << c.text;
    }
    EXPECT_EQ(Doc("-9223372036854775808").AsInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Doc("18446744073709551615").AsUint64(), std::numeric_limits<std::uint64_t>::max());
    // An underflowing token may be read as 0 or refused; it must not be anything else.
    Json tiny;
    std::string error;
    if (Json::Parse("1e-400", &tiny, &error)) {
        EXPECT_EQ(tiny.AsDouble(1.0), 0.0);
    } else {
        EXPECT_EQ(error, "number out of range at byte 6");
    }
}

TEST(JsonParser, StringEscapesAndRawBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\uD83D")", "\xEF\xBF\xBD"},
        {R"("\uDE00")", "\xEF\xBF\xBD"},
        {R"("\uD83D\u0041")", "\xEF\xBF\xBD"},
        {R"("\uD83Dx")", "\xEF\xBF\xBDx"},
        {R"("\uD83D\n")", "\xEF\xBF\xBD\n"},
        {R"("\uD83D\uD83D\uDE00")", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {R"("\u00e9\u20AC\u0041")",
         "\xC3\xA9\xE2\x82\xAC"
         "A"},
        {R"("\u0000")", std::string(1, '\0')},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"\"a\nb\tc\x01\"", "a\nb\tc\x01"},
        {"\"\xFF\xC0\x80\xED\xA0\x80\"", "\xFF\xC0\x80\xED\xA0\x80"},
        {"\"\xEF\xBB\xBF\"", "\xEF\xBB\xBF"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Doc(text).AsString("failed"), bytes) << text;
    }
    EXPECT_EQ(Doc("{\"\\u0041\\u0000\":1}").AsObject().begin()->first, std::string("A\0", 2));
}

// Strings are scanned in chunks; quotes and escapes right at a chunk's edge must not be missed.
TEST(JsonParser, LongStringsAcrossChunks) {
    for (std::size_t length : {4094u, 4095u, 4096u, 4097u, 8191u, 8192u, 8193u, 20000u}) {
        // Puts a quote and a backslash at the end, on either side of 4096 and at the start, so the
        // escapes Dump writes land on chunk edges.
        for (std::size_t special : {length - 1, length - 2, std::size_t{4095}, std::size_t{4096}, std::size_t{0}}) {
            if (special >= length) continue;
            std::string text(length, 'x');
            text[special] = '"';
            if (special + 1 < length) text[special + 1] = '\\';
            const std::string dumped = Json(text).Dump();
            Json back;
            std::string error;
            ASSERT_TRUE(Json::Parse(dumped, &back, &error)) << error;
            ASSERT_EQ(back.AsString(), text) << length << " " << special;
        }
    }
    std::string unterminated = "\"" + std::string(5000, 'y');
    // One opening quote plus 5000 bytes ends the input at byte 5001.
    EXPECT_EQ(ParseError(unterminated), "unterminated string at byte 5001");
}

TEST(JsonParser, ByteOrderMark) {
    EXPECT_EQ(Doc("\xEF\xBB\xBF{}").Dump(), "{}");
    EXPECT_EQ(ParseError("\xEF\xBB\xBF{\"a\" 1}"), "expected : after key at byte 5");
    // A partial mark is not skipped and fails as a value at byte 0.
    EXPECT_EQ(ParseError("\xEF\xBB"), "invalid number at byte 0");
    EXPECT_EQ(ParseError(" \xEF\xBB\xBF{}"), "invalid number at byte 1");  // only at the very start
}

TEST(JsonParser, NestingLimit) {
    // 101 levels parse and dump back as 202 brackets; a 102nd opening bracket, at byte 101, is
    // refused.
    EXPECT_EQ(Doc(Nested(101)).Dump().size(), 202u);
    EXPECT_EQ(ParseError(Nested(102)), "nesting too deep at byte 101");
    std::string objects;
    for (int i = 0; i < 100; ++i) objects += "{\"k\":";
    EXPECT_EQ(ParseError(objects + "1" + std::string(100, '}')).substr(0, 3), "ok:");
    // Each {"k": opener is five bytes, so the array's [ sits at byte 500 and the refusal is
    // reported at 501.
    EXPECT_EQ(ParseError(objects + "[1]" + std::string(100, '}')), "nesting too deep at byte 501");
    // Far deeper input is refused without exhausting the stack.
    EXPECT_EQ(ParseError(std::string(1000000, '[')), "nesting too deep at byte 101");
}

TEST(JsonParser, FailureLeavesOutputAndSuccessLeavesError) {
    Json out("keep");
    std::string error = "untouched";
    EXPECT_FALSE(Json::Parse("[1,2,{\"a\":", &out, &error));
    EXPECT_EQ(out.AsString(), "keep");
    EXPECT_EQ(error, "unexpected end of input at byte 10");
    error = "untouched";
    EXPECT_TRUE(Json::Parse("[1]", &out, &error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(out.Dump(), "[1]");
    // A null output fails even for valid text, while a null error pointer is allowed.
    EXPECT_FALSE(Json::Parse("[1]", nullptr, &error));
    EXPECT_FALSE(Json::Parse("[", &out, nullptr));
    // The target may be replaced by a document parsed from its own text.
    Json self("[\"a\"]");
    EXPECT_TRUE(Json::Parse(self.StringView(), &self));  // text is copied into the parse before out changes
    EXPECT_EQ(self.Dump(), "[\"a\"]");
}

TEST(JsonParser, CancelHook) {
    int calls = 0;
    const Json::CancelHook now = [&] {
        ++calls;
        return true;
    };
    Json out;
    std::string error;
    // The hook is asked before any input is read, so returning true stops at byte 0 after a single
    // call.
    EXPECT_FALSE(Json::Parse("[1,2]", &out, now, {}, false, &error));
    EXPECT_EQ(error, "canceled at byte 0");
    EXPECT_EQ(calls, 1);

    // Polled at most once per 4096 bytes of progress.
    const std::string big = "[\"" + std::string(100000, 'a') + "\"," + std::string(50000, ' ') + "1]";
    // The text is 150004 bytes, so at most 150004 / 4096 + 2 = 38 polls are allowed, and at least
    // 30 are required.
    calls = 0;
    const Json::CancelHook count = [&] {
        ++calls;
        return false;
    };
    EXPECT_TRUE(Json::Parse(big, &out, count, {}, false, &error));
    EXPECT_GE(calls, 30);
    EXPECT_LE(calls, static_cast<int>(big.size() / 4096) + 2);

    calls = 0;
    // Returns true on its third call, which the expected message places at byte 8194; the call
    // count then proves no poll follows the cancel.
    const Json::CancelHook second = [&] { return ++calls == 3; };
    EXPECT_FALSE(Json::Parse(big, &out, second, {}, false, &error));
    EXPECT_EQ(error, "canceled at byte 8194");
    EXPECT_EQ(calls, 3);  // never asked again once canceled
}

TEST(JsonParser, AdmissionHook) {
    std::vector<std::uint64_t> asked;
    const Json::AdmissionHook record = [&](std::uint64_t bytes) {
        asked.push_back(bytes);
        return true;
    };
    Json out;
    std::string error;
    ASSERT_TRUE(Json::Parse("[1,2,3]", &out, {}, record, false, &error));
    // The requested sizes are compared in call order: two requests per array element, two per
    // object member, and a single one for a lone number.
    EXPECT_EQ(asked, (std::vector<std::uint64_t>{72, 32, 144, 32, 216, 32}));
    asked.clear();
    ASSERT_TRUE(Json::Parse(R"({"a":1,"b":{}})", &out, {}, record, false, &error));
    EXPECT_EQ(asked, (std::vector<std::uint64_t>{64, 136, 64, 136}));
    asked.clear();
    ASSERT_TRUE(Json::Parse("1.5", &out, {}, record, false, &error));
    EXPECT_EQ(asked, std::vector<std::uint64_t>{8});
    asked.clear();
    ASSERT_TRUE(Json::Parse("\"" + std::string(100, 'x') + "\"", &out, {}, record, false, &error));
    ASSERT_FALSE(asked.empty());
    // A 100-character string ends with a request for 101 bytes.
    EXPECT_EQ(asked.back(), 101u);
    EXPECT_EQ(out.AsString().size(), 100u);

    const Json::AdmissionHook refuse = [](std::uint64_t) { return false; };
    // A refusing hook fails at the first container that needs storage, {} at byte 1 and [1] at
    // byte 2, while [] and a short string still parse.
    EXPECT_FALSE(Json::Parse("{}", &out, {}, refuse, false, &error));
    EXPECT_EQ(error, "storage admission refused at byte 1");
    EXPECT_FALSE(Json::Parse("[1]", &out, {}, refuse, false, &error));
    EXPECT_EQ(error, "storage admission refused at byte 2");
    EXPECT_TRUE(Json::Parse("[]", &out, {}, refuse, false, &error));
    EXPECT_TRUE(Json::Parse("\"short\"", &out, {}, refuse, false, &error));  // fits the string's own buffer
    EXPECT_EQ(out.AsString(), "short");
}

TEST(JsonParser, DuplicateKeys) {
    EXPECT_EQ(Doc(R"({"a":1,"b":[2],"a":{"c":3}})").Dump(), R"({"a":{"c":3},"b":[2]})");
    EXPECT_EQ(Doc(R"({"b":1,"a":2})").Dump(), R"({"a":2,"b":1})");
    // Duplicate detection reaches nested objects; offset 15 is the colon after the second x.
    EXPECT_EQ(ParseError(R"({"a":{"x":1,"x":2}})", true), "duplicate object key at byte 15");
    EXPECT_EQ(ParseError(R"({"a":1,"b":2})", true), R"(ok: {"a":1,"b":2})");
    // Keys in order, then one out of order or repeated: the rest is sorted and the last value still wins.
    EXPECT_EQ(Doc(R"({"a":1,"c":2,"c":3,"b":4,"a":5,"d":6})").Dump(), R"({"a":5,"b":4,"c":3,"d":6})");
    EXPECT_EQ(Doc(R"({"c":1,"b":2,"a":3,"b":4})").Dump(), R"({"a":3,"b":4,"c":1})");
    // Repeats are caught even after keys come out of order: the second c is reported at its colon,
    // byte 22.
    EXPECT_EQ(ParseError(R"({"a":1,"c":2,"b":3,"c":4})", true), "duplicate object key at byte 22");
    EXPECT_EQ(ParseError(R"({"a":1,"c":2,"c":3})", true), "duplicate object key at byte 16");
    EXPECT_EQ(ParseError(R"({"c":1,"b":2,"a":3})", true), R"(ok: {"a":3,"b":2,"c":1})");
    // The same through the admission path, which stores each value after it is parsed.
    Json out;
    const Json::AdmissionHook admit = [](std::uint64_t) { return true; };
    // Through the admission path the later b replaces the earlier number with an object, and its
    // nested value is reachable by Get.
    ASSERT_TRUE(Json::Parse(R"({"b":1,"a":2,"b":{"x":3},"c":4})", &out, {}, admit, false, nullptr));
    EXPECT_EQ(out.Dump(), R"({"a":2,"b":{"x":3},"c":4})");
    EXPECT_EQ(out.Get("b").Get("x").AsInt64(), 3);
}

TEST(JsonParser, RoundTripOfAWrittenDocument) {
    Json doc;
    // Each of 200 items mixes a string with escapes, a control byte and non-ASCII bytes, an int, a
    // fractional double, a negative and a uint64 near its maximum. It is stored under its own key
    // and appended to a growing list.
    for (int i = 0; i < 200; ++i) {
        // Appended rather than `"k" + std::to_string(i)`, which GCC 12 at -O3 flags with a false -Wrestrict.
        const std::string number = std::to_string(i);
        std::string name = "tool_", key = "k";
        name += number;
        key += number;
        Json item;
        item.Set("name", name)
            .Set("n", i * 1000003)
            .Set("x", (i + 0.5) / 7.0)
            .Set("neg", -i)
            .Set("big", std::uint64_t{18446744073709551615u} - static_cast<std::uint64_t>(i))
            .Set("text",
                 std::string("line\n\"quoted\"\t\\ \x01 \xC3\xA9 ") + std::string(static_cast<std::size_t>(i), 'z'));
        doc.Set(key, item);
        doc.Set("list", Json(doc.Get("list")).PushBack(item));
    }
    // Both compact and indented dumps must parse back equal to the document and dump to the same
    // text again.
    for (int indent : {0, 2}) {
        Json back;
        std::string error;
        ASSERT_TRUE(Json::Parse(doc.Dump(indent), &back, &error)) << error;
        EXPECT_EQ(back, doc);
        EXPECT_EQ(back.Dump(indent), doc.Dump(indent));
    }
}

}  // namespace
