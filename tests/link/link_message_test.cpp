/*
 * Checks the link message codec against hand-written wire lines. Serializing writes keys in sorted
 * order at every depth, adds protocol and version, and ends with a newline. Parsing accepts any
 * key order and ignores extra fields. Each malformed line is refused with a fixed error text and
 * leaves the output message untouched. It also checks that kind names round-trip exactly, and
 * checks the shape of instance tokens and capability lists.
 */
#include <gtest/gtest.h>

#include "link/link_message.h"

namespace wn::link {
namespace {

using platform::Json;

// Parses the text into a Json value; if it does not parse, the current test fails but keeps
// running.
Json Object(std::string_view text) {
    Json value;
    EXPECT_TRUE(Json::Parse(text, &value));
    return value;
}

// The wire lines below are written out by hand from the link format, not produced by the codec.
TEST(LinkMessageCodec, WritesTheExactWireLine) {
    LinkMessage request;
    request.id = "zorvane-client-0a1b2c3d-1";
    request.kind = LinkMessageKind::AutomationRequest;
    request.sender = "zorvane-client";
    request.payload = Object(
        R"({"tool":"frame_image","request_id":"zorvane-client-0a1b2c3d-1","arguments":{"z":1,"a":[true,null]}})");
    // Nested keys come out sorted too (arguments before request_id, a before z), while array order
    // is kept.
    EXPECT_EQ(SerializeLinkMessage(request),
              "{\"id\":\"zorvane-client-0a1b2c3d-1\",\"payload\":{\"arguments\":{\"a\":[true,null],\"z\":1},"
              "\"request_id\":\"zorvane-client-0a1b2c3d-1\",\"tool\":\"frame_image\"},\"protocol\":\"wn-link\","
              "\"sender\":\"zorvane-client\",\"type\":\"AutomationRequest\",\"version\":1}\n");

    LinkMessage hello{"a-1", LinkMessageKind::Hello, "zorvane", Json::MakeObject()};
    EXPECT_EQ(SerializeLinkMessage(hello),
              "{\"id\":\"a-1\",\"payload\":{},\"protocol\":\"wn-link\",\"sender\":\"zorvane\",\"type\":\"Hello\","
              "\"version\":1}\n");

    // A value outside the enum is written under the Unknown type name instead of failing.
    LinkMessage odd{"a-2", static_cast<LinkMessageKind>(42), "s", Json::MakeObject()};
    EXPECT_NE(SerializeLinkMessage(odd).find("\"type\":\"Unknown\""), std::string::npos);
}

TEST(LinkMessageCodec, ReadsAResponseLine) {
    LinkMessage message;
    std::string error;
    // The keys arrive out of order along with an unknown extra field, which parsing ignores.
    ASSERT_TRUE(ParseLinkMessage(
        R"({"version":1,"type":"AutomationResponse","sender":"zorvane","protocol":"wn-link","payload":{"ok":true,"request_id":"r-1","result":{}},"id":"e-7","extra":[1]})",
        &message, &error))
        << error;
    EXPECT_EQ(message.id, "e-7");
    EXPECT_EQ(message.kind, LinkMessageKind::AutomationResponse);
    EXPECT_EQ(message.sender, "zorvane");
    EXPECT_EQ(message.payload.Get("request_id").AsString(), "r-1");
    // A version of 1.0 is 1.
    EXPECT_TRUE(ParseLinkMessage(
        R"({"id":"i","payload":{},"protocol":"wn-link","sender":"s","type":"Heartbeat","version":1.0})", &message,
        &error));
    EXPECT_EQ(message.kind, LinkMessageKind::Heartbeat);
}

TEST(LinkMessageCodec, RefusesBadLinesWithTheirTexts) {
    const std::string invalid = "link message has invalid required fields";
    const std::string mismatch = "link protocol or version does not match";
    // Each row pairs a line with its expected text. Mismatch covers a wrong version, a version
    // given as a string, a differently cased protocol and a missing protocol. Invalid covers a
    // kind name in the wrong case, the Unknown kind, a missing or non-object payload, a non-string
    // id or sender, and an empty id.
    const struct {
        const char* line;
        std::string error;
    } cases[] = {
        {"[]", "link message is not an object"},
        {R"({"id":"i","payload":{},"protocol":"wn-link","sender":"s","type":"Hello","version":2})", mismatch},
        {R"({"id":"i","payload":{},"protocol":"wn-link","sender":"s","type":"Hello","version":"1"})", mismatch},
        {R"({"id":"i","payload":{},"protocol":"WN-LINK","sender":"s","type":"Hello","version":1})", mismatch},
        {R"({"id":"i","payload":{},"sender":"s","type":"Hello","version":1})", mismatch},
        {R"({"id":"i","payload":{},"protocol":"wn-link","sender":"s","type":"hello","version":1})", invalid},
        {R"({"id":"i","payload":{},"protocol":"wn-link","sender":"s","type":"Unknown","version":1})", invalid},
        {R"({"id":"i","payload":[],"protocol":"wn-link","sender":"s","type":"Hello","version":1})", invalid},
        {R"({"id":"i","payload":"x","protocol":"wn-link","sender":"s","type":"Hello","version":1})", invalid},
        {R"({"id":"i","protocol":"wn-link","sender":"s","type":"Hello","version":1})", invalid},
        {R"({"id":7,"payload":{},"protocol":"wn-link","sender":"s","type":"Hello","version":1})", invalid},
        {R"({"id":"i","payload":{},"protocol":"wn-link","sender":7,"type":"Hello","version":1})", invalid},
        {R"({"id":"","payload":{},"protocol":"wn-link","sender":"s","type":"Hello","version":1})", invalid},
    };
    for (const auto& c : cases) {
        // Prefilled so the check below shows that a refused line leaves the output as it was.
        LinkMessage message{"untouched", LinkMessageKind::Hello, "untouched", Json::MakeObject()};
        std::string error;
        EXPECT_FALSE(ParseLinkMessage(c.line, &message, &error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
        EXPECT_EQ(message.id, "untouched");
    }
    std::string error;
    LinkMessage message;
    // A line that is not JSON reports the parser's own error, which names a byte position.
    EXPECT_FALSE(ParseLinkMessage("\x01garbage", &message, &error));
    EXPECT_NE(error.find(" at byte "), std::string::npos) << error;
    EXPECT_FALSE(ParseLinkMessage("{}", nullptr, &error));
}

TEST(LinkMessageCodec, KindNamesAreExact) {
    // Each of the enum values 0 to 7 has a name that parses back to the same kind.
    for (int value = 0; value < 8; ++value) {
        const auto kind = static_cast<LinkMessageKind>(value);
        EXPECT_EQ(ParseLinkMessageKind(LinkMessageKindName(kind)), kind);
    }
    EXPECT_EQ(LinkMessageKindName(LinkMessageKind::MarkersChanged), "MarkersChanged");
    EXPECT_EQ(ParseLinkMessageKind("Unknown"), LinkMessageKind::Unknown);
    // Matching is exact: a trailing space turns the name into Unknown.
    EXPECT_EQ(ParseLinkMessageKind("Hello "), LinkMessageKind::Unknown);
}

// Tokens are 32 lowercase hex characters, and the second half of a later token is never smaller
// than an earlier one's, so that half orders tokens by when they were made.
TEST(LinkMessageCodec, InstanceTokensAreFixedWidthAndOrderedByClock) {
    const std::string first = MakeInstanceToken();
    const std::string second = MakeInstanceToken();
    ASSERT_EQ(first.size(), 32u);
    ASSERT_EQ(second.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_LE(first.substr(16), second.substr(16));
    // CapabilitiesJson keeps the given order instead of sorting it.
    EXPECT_EQ(CapabilitiesJson({"b", "a"}).Dump(), "[\"b\",\"a\"]");
}

}  // namespace
}  // namespace wn::link
