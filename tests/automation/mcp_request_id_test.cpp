// Request ids: the streaming scan for a line's top-level id, and ids written back as they were sent.

#include <gtest/gtest.h>

#include <string>

#include "automation/mcp_jsonrpc.h"
#include "automation/mcp_request_id.h"

namespace wn::automation {
namespace {

using platform::Json;

std::string Scan(const std::string& text, std::size_t piece) {
    RequestIdScanner scanner;
    for (std::size_t at = 0; at < text.size(); at += piece) scanner.Feed(std::string_view(text).substr(at, piece));
    return scanner.IdText();
}

TEST(RequestIdScanner, FindsTheTopLevelIdWhateverSurroundsIt) {
    const std::string big(20000, 'b');
    struct Row {
        std::string line;
        std::string id;
    };
    const Row rows[] = {
        // Where SDK clients put it: after the params.
        {R"({"method":"tools/call","params":{"name":"x","arguments":{"id":5,"t":"}\"{["}},"jsonrpc":"2.0","id":7})",
         "7"},
        {R"({"jsonrpc":"2.0","id":"a\"b\\","method":"ping"})", R"("a\"b\\")"},
        {" \t{ \"id\" : {\"k\":[1,\"]}\"]} , \"x\":1}", R"({"k":[1,"]}"]})"},
        {R"({"id":-0,"method":"m"})", "-0"},
        {R"({"id":1e2})", "1e2"},
        {R"({"id":18446744073709551616 })", "18446744073709551616"},
        {R"({"id":null})", "null"},
        {R"({"id":[]})", "[]"},
        // The last one wins, as in the parser; an escaped name is read as the parser reads it.
        {R"({"id":1,"x":{},"id":2})", "2"},
        {R"({"i\u0064":3})", "3"},
        {R"({"\u0069\u0064":4})", "4"},
        {"\xEF\xBB\xBF{\"id\":9}", "9"},
        // Not the id: other names, nested members, and text that is not an object.
        {R"({"idx":4,"i":5,"d":6,"":7})", ""},
        {R"({"params":{"id":5}})", ""},
        {R"([{"id":1}])", ""},
        {R"("id")", ""},
        {R"({"x":"\"id\":3"})", ""},
        {"x{\"id\":1}", ""},
        // An id cut off by the end of the line, or too long to keep.
        {R"({"id":12)", ""},
        {R"({"id":")" + std::string(RequestIdScanner::kMaxIdBytes, 'i') + R"("})", ""},
        {R"({"id":")" + std::string(RequestIdScanner::kMaxIdBytes - 2, 'i') + R"("})",
         "\"" + std::string(RequestIdScanner::kMaxIdBytes - 2, 'i') + "\""},
        // A long body before the id.
        {R"({"params":{"text":")" + big + R"(","list":[")" + big + R"("]},"id":"end"})", R"("end")"},
    };
    for (const Row& row : rows) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}, row.line.size() + 1}) {
            EXPECT_EQ(Scan(row.line, piece), row.id) << row.line.substr(0, 80) << " in pieces of " << piece;
        }
    }
}

TEST(RequestIds, NumbersComeBackAsTheTextThatWasSent) {
    const char* exact[] = {"18446744073709551616",          "-9223372036854775809", "1.0", "1e2", "1E+2", "-0", "0.1",
                           "100000000000000000000000000000"};
    for (const char* text : exact) {
        const Json id = RequestIdFromText(text);
        EXPECT_EQ(ExactNumberIdText(id), text);
        std::string line;
        AppendResponseText(line, MakeResultResponse(id, Json::MakeObject()));
        EXPECT_EQ(line, std::string(R"({"id":)") + text + R"(,"jsonrpc":"2.0","result":{}})");
        line.clear();
        AppendResponseText(line, MakeErrorResponse(id, -32601, "x"));
        EXPECT_EQ(line, std::string(R"({"error":{"code":-32601,"message":"x"},"id":)") + text + R"(,"jsonrpc":"2.0"})");
        line.clear();
        AppendResultResponseHead(line, id);
        EXPECT_EQ(line, std::string(R"({"id":)") + text + R"(,"jsonrpc":"2.0","result":)");
        // Cancellations still find the request by its parsed value.
        Json parsed;
        ASSERT_TRUE(Json::Parse(text, &parsed));
        EXPECT_EQ(ParsedRequestId(id), parsed);
    }
    // Ids the writer gives back unchanged stay plain values; text that is no JSON value gives null.
    for (const char* text : {"7", "-1", "18446744073709551615", "1.5", "\"1e2\"", "null", "{\"a\":1}"}) {
        const Json id = RequestIdFromText(text);
        EXPECT_TRUE(ExactNumberIdText(id).empty()) << text;
        EXPECT_EQ(id.Dump(), text);
    }
    EXPECT_TRUE(RequestIdFromText("").IsNull());
    EXPECT_TRUE(RequestIdFromText("12abc").IsNull());
    // A client's own id can never pass for one held as exact text: no parsed value holds a NaN.
    Json lookalike;
    ASSERT_TRUE(Json::Parse(R"([0,"1e2"])", &lookalike));
    EXPECT_TRUE(ExactNumberIdText(lookalike).empty());
}

TEST(RequestIds, KeepExactRequestIdRewritesOnlyNumbersWrittenOtherwise) {
    struct Row {
        const char* line;
        const char* written;
    };
    const Row rows[] = {
        {R"({"jsonrpc":"2.0","method":"ping","id":1.0})", "1.0"},
        {R"({"jsonrpc":"2.0","id":-0,"method":"ping"})", "-0"},
        {R"({"jsonrpc":"2.0","id":0,"method":"ping"})", "0"},
        {R"({"jsonrpc":"2.0","id":7,"method":"ping"})", "7"},
        {R"({"jsonrpc":"2.0","id":"1.0","method":"ping"})", "\"1.0\""},
        {R"({"jsonrpc":"2.0","id":1.0,"params":{"id":2.0},"id":3.50,"method":"ping"})", "3.50"},
    };
    for (const Row& row : rows) {
        Json message;
        ASSERT_TRUE(Json::Parse(row.line, &message));
        KeepExactRequestId(row.line, message);
        std::string line;
        AppendResponseText(line, MakeResultResponse(message.Get("id"), Json::MakeObject()));
        EXPECT_EQ(line, std::string(R"({"id":)") + row.written + R"(,"jsonrpc":"2.0","result":{}})") << row.line;
    }
}

}  // namespace
}  // namespace wn::automation
