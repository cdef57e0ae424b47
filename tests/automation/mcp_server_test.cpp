// The MCP server in process: handler plumbing, result shapes and the bounded line reader.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/mcp_server.h"

namespace wn::automation {
namespace {

using platform::Json;

Json Parse(const std::string& text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &value, &error)) << error << " in " << text;
    return value;
}

std::vector<ToolDefinition> FakeTools() {
    ToolDefinition open;
    open.name = "open_thing";
    open.title = "Open";
    open.description = "Opens a thing.";
    open.inputSchema = Parse(
        R"({"type":"object","additionalProperties":false,"required":["path"],)"
        R"("properties":{"path":{"type":"string","description":"Path."}}})");
    open.readOnly = false;
    ToolDefinition snap;
    snap.name = "snap";
    snap.inputSchema = Parse(R"({"type":"object","additionalProperties":false,"properties":{}})");
    return {open, snap};
}

std::vector<ResourceDefinition> FakeResources() {
    ResourceDefinition a;
    a.uri = "zorv://a";
    a.name = "a";
    ResourceDefinition b;
    b.uri = "zorv://b";
    b.name = "b";
    return {a, b};
}

struct Call {
    std::string name;
    Json arguments;
};

class McpServerTest : public ::testing::Test {
protected:
    std::vector<ToolDefinition> tools = FakeTools();
    std::vector<ResourceDefinition> resources = FakeResources();
    std::vector<Call> calls;
    ToolCallResult next = ToolCallResult::Success(Json::MakeObject());
    ResourceReadResult nextRead = ResourceReadResult::Success(ResourceContents::Text("", "{}", "application/json"));

    McpServer MakeServer(bool withResources = true) {
        return McpServer(
            tools,
            [this](std::string_view name, const Json& arguments, const CallCancellation*) {
                calls.push_back({std::string(name), arguments});
                return next;
            },
            withResources ? &resources : nullptr,
            [this](std::string_view, const CallCancellation*) { return nextRead; });
    }

    static void Handshake(McpServer& server) {
        ASSERT_TRUE(server.HandleMessage(Parse(
            R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
            R"("clientInfo":{"name":"t","version":"1"}}})")));
        ASSERT_FALSE(server.HandleMessage(Parse(R"({"jsonrpc":"2.0","method":"notifications/initialized"})")));
        ASSERT_TRUE(server.IsReady());
    }

    static std::string Answer(McpServer& server, const std::string& request) {
        auto response = server.HandleMessage(Parse(request));
        return response ? response->Dump() : std::string("(none)");
    }
};

TEST_F(McpServerTest, ToolCallValidatesBeforeTheHandlerAndShapesBothOutcomes) {
    McpServer server = MakeServer();
    Handshake(server);

    // Missing required argument: the handler is never reached, and the model sees why.
    Json refused = Parse(Answer(server, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"open_thing"}})"));
    const std::string reason = refused.Get("result").Get("structuredContent").Get("error").Get("message").AsString();
    EXPECT_EQ(reason.rfind("open_thing: ", 0), 0u) << reason;
    EXPECT_NE(reason.find("`path`"), std::string::npos) << reason;
    Json invalid = Json::MakeObject();
    invalid.Set("code", "invalid_arguments");
    invalid.Set("message", reason);
    EXPECT_EQ(refused.Get("result").Get("structuredContent").Get("error"), invalid);
    EXPECT_EQ(refused.Get("result").Get("content").Dump(), R"([{"text":)" + Json(reason).Dump() + R"(,"type":"text"}])");
    EXPECT_TRUE(refused.Get("result").Get("isError").AsBool());
    EXPECT_TRUE(calls.empty());

    next = ToolCallResult::Success(Parse(R"({"b":2,"a":[1]})"));
    next.images.push_back({"image/png", {0x89, 'P', 'N', 'G'}});
    next.images.push_back({"image/gif", {'G'}});
    Json ok = Parse(Answer(server,
        R"({"jsonrpc":"2.0","id":"k","method":"tools/call","params":{"name":"open_thing","arguments":{"path":"x"}}})"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "open_thing");
    EXPECT_EQ(calls[0].arguments.Dump(), R"({"path":"x"})");
    EXPECT_EQ(ok.Get("result").Dump(),
              R"({"content":[{"text":"{\"a\":[1],\"b\":2}","type":"text"},)"
              R"({"data":"iVBORw==","mimeType":"image/png","type":"image"},{"data":"Rw==","mimeType":"image/gif","type":"image"}],)"
              R"("isError":false,"structuredContent":{"a":[1],"b":2}})");

    next = ToolCallResult::Failure("timeout", "the application did not answer within the call timeout");
    next.images.push_back({"image/png", {1}});
    Json failed = Parse(Answer(server, R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"snap"}})"));
    EXPECT_EQ(failed.Get("result").Dump(),
              R"({"content":[{"text":"timeout: the application did not answer within the call timeout","type":"text"}],)"
              R"("isError":true,"structuredContent":{"error":{"code":"timeout",)"
              R"("message":"the application did not answer within the call timeout"}}})");
    EXPECT_EQ(calls.back().arguments.Dump(), "{}");

    next = ToolCallResult::Failure("", "bare");
    EXPECT_EQ(Parse(Answer(server, R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"snap"}})"))
                  .Get("result").Get("content").At(0).Get("text").AsString(),
              ": bare");
}

TEST_F(McpServerTest, EmptyHandlersAnswerUnavailable) {
    McpServer server(tools, ToolCallHandler{}, &resources, ResourceReader{});
    Handshake(server);
    EXPECT_EQ(Parse(Answer(server, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"snap"}})"))
                  .Get("result").Get("content").At(0).Get("text").AsString(),
              "app_unavailable: this application's automation is unavailable");
    EXPECT_EQ(Answer(server, R"({"jsonrpc":"2.0","id":2,"method":"resources/read","params":{"uri":"zorv://a"}})"),
              R"({"error":{"code":-32002,"message":"app_unavailable: this application's resources are unavailable"},)"
              R"("id":2,"jsonrpc":"2.0"})");
}

TEST_F(McpServerTest, ResourceReadShapes) {
    McpServer server = MakeServer();
    Handshake(server);
    const std::string read = R"({"jsonrpc":"2.0","id":1,"method":"resources/read","params":{"uri":"zorv://b"}})";

    // An entry without a uri reports the requested one; blob wins over text; an empty mime type is left out.
    ResourceContents blob{"", "", "ignored", "AAEC"};
    ResourceContents text{"zorv://other", "text/plain", "hi", ""};
    nextRead = ResourceReadResult::FromContents({blob, text});
    EXPECT_EQ(Answer(server, read),
              R"({"id":1,"jsonrpc":"2.0","result":{"contents":[{"blob":"AAEC","uri":"zorv://b"},)"
              R"({"mimeType":"text/plain","text":"hi","uri":"zorv://other"}]}})");

    nextRead = ResourceReadResult::Failure("", "only the message");
    EXPECT_EQ(Parse(Answer(server, read)).Get("error").Get("message").AsString(), "only the message");
    nextRead = ResourceReadResult::Failure("app_unavailable", "closed");
    EXPECT_EQ(Parse(Answer(server, read)).Get("error").Get("message").AsString(), "app_unavailable: closed");
}

TEST_F(McpServerTest, WithoutResourcesTheMethodsDoNotExist) {
    McpServer server = MakeServer(false);
    auto init = server.HandleMessage(Parse(
        R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
        R"("clientInfo":{"name":"t","version":"1"}}})"));
    ASSERT_TRUE(init);
    EXPECT_EQ(init->Get("result").Get("capabilities").Dump(), R"({"tools":{}})");
    server.HandleMessage(Parse(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    for (const char* method : {"resources/list", "resources/read"}) {
        EXPECT_EQ(Answer(server, std::string(R"({"jsonrpc":"2.0","id":5,"method":")") + method + R"("})"),
                  std::string(R"({"error":{"code":-32601,"message":"Method not found: )") + method +
                      R"("},"id":5,"jsonrpc":"2.0"})");
    }
}

TEST_F(McpServerTest, ToolListingFromTheLoopMatchesTheMessageHandler) {
    McpServer direct = MakeServer();
    Handshake(direct);
    const std::string expected =
        Answer(direct, R"({"jsonrpc":"2.0","id":{"odd":["id"]},"method":"tools/list"})");

    McpServer looped = MakeServer();
    std::istringstream in(
        R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
        R"("clientInfo":{"name":"t","version":"1"}}})"
        "\n"
        R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
        "\n"
        R"({"jsonrpc":"2.0","id":{"odd":["id"]},"method":"tools/list"})"
        "\n"
        R"({"jsonrpc":"2.0","id":{"odd":["id"]},"method":"tools/list"})");
    std::ostringstream out;
    EXPECT_EQ(looped.Run(in, out), 0);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], expected);
    EXPECT_EQ(got[2], expected);
}

TEST(McpLineReaderTest, BoundsLinesAndKeepsReading) {
    // Limit 4: chunk edges of the reader are far away, so also cross them with a long line.
    const std::string longLine(50000, 'x');
    std::istringstream in("abcd\nabcde\nabcd\r\nabcd\r\r\n\r\n" + longLine + "\nend");
    std::string line;
    struct Expect {
        McpLineStatus status;
        std::string line;
    };
    const std::vector<Expect> expected = {
        {McpLineStatus::Line, "abcd"},    {McpLineStatus::TooLong, ""}, {McpLineStatus::Line, "abcd"},
        {McpLineStatus::TooLong, ""},     {McpLineStatus::Line, ""},    {McpLineStatus::TooLong, ""},
        {McpLineStatus::Line, "end"},     {McpLineStatus::End, ""},     {McpLineStatus::End, ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ReadBoundedLine(in, line, 4), expected[i].status) << "line " << i;
        EXPECT_EQ(line, expected[i].line) << "line " << i;
    }
}

TEST(McpLineReaderTest, LongLinesAcrossChunksAreKeptWhole) {
    std::string big(40000, 'y');
    big[16383] = 'A';
    big[16384] = 'B';
    std::istringstream in(big + "\r\n" + big);
    std::string line;
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::Line);
    EXPECT_EQ(line, big);
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::Line);
    EXPECT_EQ(line, big);
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::End);
}

}  // namespace
}  // namespace wn::automation
