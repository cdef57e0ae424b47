#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using wn::platform::Json;

std::string ParseError(std::string_view text, bool rejectDuplicates = false) {
    Json out;
    std::string error;
    if (Json::Parse(text, &out, &error, {}, {}, rejectDuplicates)) return "ok: " + out.Dump();
    return error;
}

struct MalformedCase {
    std::string text;
    std::string error;
};

TEST(JsonParser, MalformedTextGivesMessageAndOffset) {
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
        {"\xC2\xA0""1", "invalid number at byte 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseError(c.text), c.error) << "text: " << c.text;
    }
    EXPECT_EQ(ParseError("{\"a\":1,\"a\":2}", true), "duplicate object key at byte 10");
}

}  // namespace
