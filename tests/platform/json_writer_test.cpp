#include "platform/json_writer.h"
#include "platform/json.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using wn::platform::AppendJsonString;
using wn::platform::Json;

TEST(JsonWriter, Numbers) {
    const std::pair<Json, std::string> cases[] = {
        {Json(std::numeric_limits<double>::quiet_NaN()), "0"},
        {Json(std::numeric_limits<double>::infinity()), "0"},
        {Json(-std::numeric_limits<double>::infinity()), "0"},
        {Json(3.0), "3"},
        {Json(2.5), "2.5"},
        {Json(1.0), "1"},
        {Json(0.1), "0.10000000000000001"},
        {Json(1e-05), "1.0000000000000001e-05"},
        {Json(1e+17), "1e+17"},
        {Json(1e16), "10000000000000000"},
        {Json(1e300), "1.0000000000000001e+300"},
        {Json(-0.0), "-0"},
        {Json(5e-324), "4.9406564584124654e-324"},
        {Json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Json(0), "0"},
        {Json(true), "true"},
        {Json(false), "false"},
        {Json(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Dump(), text);
}

// The double form must be printf "%.17g" in the C locale, for every double.
TEST(JsonWriter, DoublesMatchPrintf) {
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        if (i % 2 == 1) value = static_cast<double>(static_cast<std::int64_t>(bits >> 20)) / 1000.0;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.17g", value);
        ASSERT_EQ(Json(value).Dump(), expected);
    }
}

// A decimal comma in the user's locale must reach neither the writer nor the parser.
TEST(JsonWriter, LocaleDoesNotChangeNumbers) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252", "de-DE"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string written = Json(1.5).Dump();
    Json parsed;
    const bool ok = Json::Parse("1.25", &parsed);
    std::setlocale(LC_ALL, "C");
    ASSERT_STREQ(probe, "1,5") << chosen;
    EXPECT_EQ(written, "1.5");
    EXPECT_TRUE(ok);
    EXPECT_EQ(parsed.AsDouble(), 1.25);
}

TEST(JsonWriter, StringEscapes) {
    std::string all;
    for (int c = 0; c < 0x20; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(Json(all).Dump(),
              "\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r\\u000e\\u000f"
              "\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001a\\u001b\\u001c\\u001d"
              "\\u001e\\u001f\"");
    EXPECT_EQ(Json(std::string("\0\t\x7F", 3)).Dump(), "\"\\u0000\\t\x7F\"");
    EXPECT_EQ(Json("\xC3\xA9").Dump(), "\"\xC3\xA9\"");
    EXPECT_EQ(Json("a/b\"c\\d").Dump(), "\"a/b\\\"c\\\\d\"");
    // Bytes that are not UTF-8: one U+FFFD for each, so the document stays UTF-8.
    EXPECT_EQ(Json("\xFF\xC3(\x80").Dump(), "\"\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\"");
    // An encoded surrogate, an overlong form, a value beyond U+10FFFF and a cut sequence: one each per byte.
    auto replaced = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "\xEF\xBF\xBD";
        return text;
    };
    EXPECT_EQ(Json("\xF0\x9F\x98\x80 \xED\xA0\x80 \xC0\x80 \xF4\x90\x80\x80 \xE2\x82").Dump(),
              "\"\xF0\x9F\x98\x80 " + replaced(3) + " " + replaced(2) + " " + replaced(4) + " " + replaced(2) + "\"");
    std::string out = "x";
    AppendJsonString(out, "");
    EXPECT_EQ(out, "x\"\"");
}

// The byte-at-a-time rule of string escapes, quotes included, applied to the text as the two text
// conversions see it: each byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::string EscapedByTheRule(const std::string& bytes) {
    const std::string text = wn::platform::WideToUtf8(wn::platform::Utf8ToWide(bytes));
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char kNamed[] = "\b\f\n\r\t";
            const char* named = c != 0 ? std::strchr(kNamed, c) : nullptr;
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += named ? std::string{'\\', "bfnrt"[named - kNamed]} : std::string(escape);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The writer skips clean stretches many bytes at a time: every byte value, at every offset of texts
// long enough to cross those strides, must come out as the byte-at-a-time rule says.
TEST(JsonWriter, EscapesAtEveryOffsetOfLongTexts) {
    for (std::size_t length : {7u, 8u, 15u, 16u, 17u, 31u, 33u, 40u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(byte);
                if (at + 1 < length) text[length - 1] = '\xE9';  // a lone lead byte at the end: U+FFFD
                std::string out;
                AppendJsonString(out, text);
                ASSERT_EQ(out, EscapedByTheRule(text)) << "length " << length << ", byte " << byte << " at " << at;
            }
        }
    }
}

// Multi-byte sequences, whole or broken, at every offset of short and long texts, alone and in runs.
TEST(JsonWriter, Utf8SequencesAtEveryOffset) {
    const char* pieces[] = {"\xC3\xA9",
                            "\xE2\x82\xAC",
                            "\xF0\x9F\x98\x80",
                            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                            "\xE2\x82",
                            "\xF0\x9F\x98",
                            "\x80",
                            "\xBF\xBF",
                            "\xED\xA0\x80",
                            "\xC1\xBF",
                            "\xF4\x90\x80\x80",
                            "\xF8\x88\x80\x80\x80",
                            "\xC3\xA9\xFF\xC3\xA9",
                            "\xC3\"\xA9"};
    for (std::size_t length : {1u, 7u, 8u, 15u, 16u, 17u, 24u, 25u, 33u, 40u}) {
        for (std::size_t at = 0; at <= length; ++at) {
            for (const char* piece : pieces) {
                std::string text(length, 'a');
                text.insert(at, piece);
                std::string out;
                AppendJsonString(out, text);
                ASSERT_EQ(out, EscapedByTheRule(text)) << "length " << length << ", piece at " << at;
                Json object = Json::MakeObject();
                object.Set(text, text);
                ASSERT_EQ(object.Dump(), "{" + out + ":" + out + "}") << "length " << length << " at " << at;
            }
        }
    }
}

// Object members are written key and value together where both are short: the same rule holds for
// keys and values on both sides of that length, and for every kind of value after a first member.
TEST(JsonWriter, MembersKeepTheRuleOnEveryPath) {
    for (std::size_t length : {0u, 1u, 7u, 8u, 23u, 24u, 25u, 33u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte : {0x00, 0x08, 0x1F, int{'"'}, int{'\\'}, int{'z'}, 0x7F, 0xE9}) {
                std::string text(length, 'k');
                text[at] = static_cast<char>(byte);
                Json object = Json::MakeObject();
                object.Set(text, text);
                const std::string quoted = EscapedByTheRule(text);
                ASSERT_EQ(object.Dump(), "{" + quoted + ":" + quoted + "}") << "length " << length << " at " << at;
            }
        }
    }
    Json members = Json::MakeObject();
    members.Set("a", Json());
    members.Set("b", true);
    members.Set("c", false);
    members.Set("d", std::numeric_limits<std::int64_t>::min());
    members.Set("e", std::numeric_limits<std::uint64_t>::max());
    members.Set("f", 1.5);
    members.Set("g", Json::MakeArray());
    members.Set("h", std::string(30, 'v'));
    members.Set(std::string(30, 'k'), 7);
    EXPECT_EQ(members.Dump(), R"({"a":null,"b":true,"c":false,"d":-9223372036854775808,"e":18446744073709551615,)"
                              R"("f":1.5,"g":[],"h":")" +
                                  std::string(30, 'v') + R"(",")" + std::string(30, 'k') + R"(":7})");
}

TEST(JsonWriter, CompactAndIndentedForms) {
    Json doc;
    ASSERT_TRUE(Json::Parse(R"({"b":[1,{"x":null}],"a":"s p","e":{},"f":[]})", &doc));
    EXPECT_EQ(doc.Dump(), R"({"a":"s p","b":[1,{"x":null}],"e":{},"f":[]})");
    EXPECT_EQ(doc.Dump(-3), doc.Dump(0));
    EXPECT_EQ(doc.Dump(2),
              "{\n"
              "  \"a\": \"s p\",\n"
              "  \"b\": [\n"
              "    1,\n"
              "    {\n"
              "      \"x\": null\n"
              "    }\n"
              "  ],\n"
              "  \"e\": {},\n"
              "  \"f\": []\n"
              "}\n");
    EXPECT_EQ(Json::MakeObject().Dump(2), "{}\n");
    EXPECT_EQ(Json::MakeArray().Dump(4), "[]\n");
    EXPECT_EQ(Json(1).Dump(1), "1\n");
    Json nested;
    ASSERT_TRUE(Json::Parse("[[1]]", &nested));
    EXPECT_EQ(nested.Dump(1), "[\n [\n  1\n ]\n]\n");
}

}  // namespace
