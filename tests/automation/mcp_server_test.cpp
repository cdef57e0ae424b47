// The MCP server in process: handler plumbing, result shapes and the bounded line reader.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "automation/mcp_line_transport.h"
#include "automation/mcp_server.h"

namespace wn::automation {
namespace {

using platform::Json;

// A parse failure is recorded with EXPECT, not ASSERT, so the test goes on with whatever value
// Json::Parse left in place.
Json Parse(const std::string& text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &value, &error)) << error << " in " << text;
    return value;
}

// open_thing requires a string path and allows no other argument, and snap takes no arguments; the
// validation tests rely on both schemas.
std::vector<ToolDefinition> FakeTools() {
    ToolDefinition open;
    open.name = "open_thing";
    open.title = "Open";
    open.description = "Opens a thing.";
    open.inputSchema = Parse(R"({"type":"object","additionalProperties":false,"required":["path"],)"
                             R"("properties":{"path":{"type":"string","description":"Path."}}})");
    open.readOnly = false;
    ToolDefinition snap;
    snap.name = "snap";
    snap.inputSchema = Parse(R"({"type":"object","additionalProperties":false,"properties":{}})");
    return {open, snap};
}

// Two resources, listed when the server is built with resources; the fixture's read handler
// ignores which uri is asked for.
std::vector<ResourceDefinition> FakeResources() {
    ResourceDefinition a;
    a.uri = "zorv://a";
    a.name = "a";
    ResourceDefinition b;
    b.uri = "zorv://b";
    b.name = "b";
    return {a, b};
}

// One handler invocation, kept so tests can check whether the handler was reached and with what
// arguments.
struct Call {
    std::string name;
    Json arguments;
};

// Tests set next and nextRead before a request to choose what the handlers return. calls records
// each tool call that got past validation.
class McpServerTest : public ::testing::Test {
  protected:
    std::vector<ToolDefinition> tools = FakeTools();
    std::vector<ResourceDefinition> resources = FakeResources();
    std::vector<Call> calls;
    ToolCallResult next = ToolCallResult::Success(Json::MakeObject());
    ResourceReadResult nextRead = ResourceReadResult::Success(ResourceContents::Text("", "{}", "application/json"));

    // Passing nullptr for the resource list builds a server without resource methods. The handlers
    // capture this, so the server must not outlive the fixture.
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

    // Initialize must get a response and the initialized notification none; after both, IsReady
    // holds.
    static void Handshake(McpServer& server) {
        ASSERT_TRUE(server.HandleMessage(
            Parse(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
                  R"("clientInfo":{"name":"t","version":"1"}}})")));
        ASSERT_FALSE(server.HandleMessage(Parse(R"({"jsonrpc":"2.0","method":"notifications/initialized"})")));
        ASSERT_TRUE(server.IsReady());
    }

    // Returns the response as dumped text, or "(none)" for a message that gets no response.
    static std::string Answer(McpServer& server, const std::string& request) {
        auto response = server.HandleMessage(Parse(request));
        return response ? response->Dump() : std::string("(none)");
    }
};

TEST_F(McpServerTest, ToolCallValidatesBeforeTheHandlerAndShapesBothOutcomes) {
    McpServer server = MakeServer();
    Handshake(server);

    // Missing required argument: the handler is never reached, and the model sees why.
    Json refused =
        Parse(Answer(server, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"open_thing"}})"));
    // A refused call is still a successful JSON-RPC result: the error sits in structuredContent,
    // with isError true.
    const std::string reason = refused.Get("result").Get("structuredContent").Get("error").Get("message").AsString();
    EXPECT_EQ(reason.rfind("open_thing: ", 0), 0u) << reason;
    EXPECT_NE(reason.find("`path`"), std::string::npos) << reason;
    Json invalid = Json::MakeObject();
    invalid.Set("code", "invalid_arguments");
    invalid.Set("message", reason);
    EXPECT_EQ(refused.Get("result").Get("structuredContent").Get("error"), invalid);
    // The text item repeats the same message, so a client that reads only content still sees why.
    EXPECT_EQ(refused.Get("result").Get("content").Dump(),
              R"([{"text":)" + Json(reason).Dump() + R"(,"type":"text"}])");
    EXPECT_TRUE(refused.Get("result").Get("isError").AsBool());
    EXPECT_TRUE(calls.empty());

    // Keys given as b, a come back sorted, both in the text item and in structuredContent.
    next = ToolCallResult::Success(Parse(R"({"b":2,"a":[1]})"));
    next.images.push_back({"image/png", {0x89, 'P', 'N', 'G'}});
    next.images.push_back({"image/gif", {'G'}});
    Json ok = Parse(Answer(
        server,
        R"({"jsonrpc":"2.0","id":"k","method":"tools/call","params":{"name":"open_thing","arguments":{"path":"x"}}})"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "open_thing");
    EXPECT_EQ(calls[0].arguments.Dump(), R"({"path":"x"})");
    // Images follow the text item as base64 data items with their mime types, in the order they
    // were pushed.
    EXPECT_EQ(
        ok.Get("result").Dump(),
        R"({"content":[{"text":"{\"a\":[1],\"b\":2}","type":"text"},)"
        R"({"data":"iVBORw==","mimeType":"image/png","type":"image"},{"data":"Rw==","mimeType":"image/gif","type":"image"}],)"
        R"("isError":false,"structuredContent":{"a":[1],"b":2}})");

    // On failure the pushed image is dropped: content holds only the "code: message" text, and
    // structuredContent holds the error.
    next = ToolCallResult::Failure("timeout", "the application did not answer within the call timeout");
    next.images.push_back({"image/png", {1}});
    Json failed = Parse(Answer(server, R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"snap"}})"));
    EXPECT_EQ(
        failed.Get("result").Dump(),
        R"({"content":[{"text":"timeout: the application did not answer within the call timeout","type":"text"}],)"
        R"("isError":true,"structuredContent":{"error":{"code":"timeout",)"
        R"("message":"the application did not answer within the call timeout"}}})");
    // snap was called without arguments, and the handler received an empty object.
    EXPECT_EQ(calls.back().arguments.Dump(), "{}");

    // An empty code still keeps the ": " separator before the message.
    next = ToolCallResult::Failure("", "bare");
    EXPECT_EQ(Parse(Answer(server, R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"snap"}})"))
                  .Get("result")
                  .Get("content")
                  .At(0)
                  .Get("text")
                  .AsString(),
              ": bare");
}

TEST_F(McpServerTest, EmptyHandlersAnswerUnavailable) {
    // Default-constructed handlers are empty, and the server answers without calling them.
    McpServer server(tools, ToolCallHandler{}, &resources, ResourceReader{});
    Handshake(server);
    EXPECT_EQ(Parse(Answer(server, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"snap"}})"))
                  .Get("result")
                  .Get("content")
                  .At(0)
                  .Get("text")
                  .AsString(),
              "app_unavailable: this application's automation is unavailable");
    // A read without a reader is a JSON-RPC error with code -32002, unlike a tool call, which
    // fails inside a result.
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
    EXPECT_EQ(Answer(server, read), R"({"id":1,"jsonrpc":"2.0","result":{"contents":[{"blob":"AAEC","uri":"zorv://b"},)"
                                    R"({"mimeType":"text/plain","text":"hi","uri":"zorv://other"}]}})");

    // With no code, the error message is the bare message; with a code, it is "code: message".
    nextRead = ResourceReadResult::Failure("", "only the message");
    EXPECT_EQ(Parse(Answer(server, read)).Get("error").Get("message").AsString(), "only the message");
    nextRead = ResourceReadResult::Failure("app_unavailable", "closed");
    EXPECT_EQ(Parse(Answer(server, read)).Get("error").Get("message").AsString(), "app_unavailable: closed");
}

TEST_F(McpServerTest, WithoutResourcesTheMethodsDoNotExist) {
    McpServer server = MakeServer(false);
    auto init = server.HandleMessage(
        Parse(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
              R"("clientInfo":{"name":"t","version":"1"}}})"));
    ASSERT_TRUE(init);
    // Without resources, initialize advertises only tools.
    EXPECT_EQ(init->Get("result").Get("capabilities").Dump(), R"({"tools":{}})");
    server.HandleMessage(Parse(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    for (const char* method : {"resources/list", "resources/read"}) {
        // Both resource methods then answer Method not found, -32601.
        EXPECT_EQ(Answer(server, std::string(R"({"jsonrpc":"2.0","id":5,"method":")") + method + R"("})"),
                  std::string(R"({"error":{"code":-32601,"message":"Method not found: )") + method +
                      R"("},"id":5,"jsonrpc":"2.0"})");
    }
}

// Run must write, byte for byte, the same tools/list answer as HandleMessage, here for an id that
// is an object.
TEST_F(McpServerTest, ToolListingFromTheLoopMatchesTheMessageHandler) {
    McpServer direct = MakeServer();
    Handshake(direct);
    const std::string expected = Answer(direct, R"({"jsonrpc":"2.0","id":{"odd":["id"]},"method":"tools/list"})");

    McpServer looped = MakeServer();
    // The final request has no trailing newline and is still answered.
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
    // Three lines: the initialize answer and two listings. The notification writes nothing, and
    // the repeated id is answered both times.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], expected);
    EXPECT_EQ(got[2], expected);
}

// Splits output into lines without their newlines.
std::vector<std::string> Lines(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    return got;
}

// Initialize plus the initialized notification, each ending in a newline, prepended to the input
// of the Run tests.
constexpr const char* kHandshakeLines =
    R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"x","capabilities":{},)"
    R"("clientInfo":{"name":"t","version":"1"}}})"
    "\n"
    R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
    "\n";

TEST_F(McpServerTest, IdsComeBackAsTheTextThatWasSent) {
    McpServer server = MakeServer();
    // Numbers whose usual printing would differ from the text sent: beyond 64-bit range, with a
    // fraction or exponent, or negative zero.
    const char* ids[] = {"18446744073709551616", "-9223372036854775809", "1.0", "-0", "0.1", "1E2"};
    std::string input = kHandshakeLines;
    for (const char* id : ids) input += std::string(R"({"jsonrpc":"2.0","method":"ping","id":)") + id + "}\n";
    // Through the editor's queue as well: a call and a resource read.
    input += R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"snap"},"id":2.50})"
             "\n";
    input += R"({"jsonrpc":"2.0","method":"resources/read","params":{"uri":"zorv://a"},"id":-0.0})"
             "\n";
    std::istringstream in(input);
    std::ostringstream out;
    ASSERT_EQ(server.Run(in, out), 0);
    const std::vector<std::string> got = Lines(out.str());
    // Initialize, six pings, the call and the read: 1 + 6 + 2 lines.
    ASSERT_EQ(got.size(), std::size(ids) + 3);
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        EXPECT_EQ(got[i + 1], std::string(R"({"id":)") + ids[i] + R"(,"jsonrpc":"2.0","result":{}})");
    }
    // The call and the read are answered through the editor's queue and come last, with ids 2.50
    // and -0.0 kept as written.
    EXPECT_EQ(got[got.size() - 2].rfind(R"({"id":2.50,"jsonrpc":"2.0","result":{"content":)", 0), 0u)
        << got[got.size() - 2];
    EXPECT_EQ(got.back().rfind(R"({"id":-0.0,"jsonrpc":"2.0","result":{"contents":)", 0), 0u) << got.back();
}

TEST_F(McpServerTest, WholeNumbersReachTheHandlerAsIntegers) {
    ToolDefinition count;
    count.name = "count";
    count.inputSchema =
        Parse(R"({"type":"object","additionalProperties":false,"properties":{"n":{"type":"integer","minimum":1,)"
              R"("maximum":1000},"at":{"type":"integer","minimum":0},"ids":{"type":"array","items":{"type":"integer",)"
              R"("minimum":1}},"level":{"type":"number","minimum":0}}})");
    tools = {count};
    McpServer server = MakeServer();
    Handshake(server);
    const std::string call = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"count","arguments":)";
    // Whole-valued numbers, including 2e0 inside an array, are accepted for integer properties.
    EXPECT_EQ(Parse(Answer(server, call + R"({"n":5.0,"at":508032000000.0,"ids":[1,2e0],"level":2.0}}})"))
                  .Get("result")
                  .Get("isError"),
              Json(false));
    ASSERT_EQ(calls.size(), 1u);
    // Whole numbers reach the handler as integers, so 508032000000.0 dumps without a fraction.
    // level is typed number: it dumps as 2 but keeps the Double kind.
    EXPECT_EQ(calls[0].arguments.Dump(), R"({"at":508032000000,"ids":[1,2],"level":2,"n":5})");
    EXPECT_EQ(calls[0].arguments.Get("n").GetKind(), Json::Kind::Int64);
    EXPECT_EQ(calls[0].arguments.Get("level").GetKind(), Json::Kind::Double);  // a number stays a number
    struct Refusal {
        const char* arguments;
        const char* message;
    };
    // Each message names the tool and the argument. The value got is shown as a whole number when
    // it is one (1e4 as 10000, -0.0 as 0) and as "a number" otherwise, and array items are counted
    // from 1.
    const Refusal refusals[] = {
        {R"({"n":5.5})", "count: `n` takes a whole number, and got a number."},
        {R"({"n":1e4})", "count: `n` takes a whole number no larger than 1000, and got 10000."},
        {R"({"n":-0.0})", "count: `n` takes a whole number no smaller than 1, and got 0."},
        {R"({"at":9007199254740994.0})", "count: `at` takes a whole number, and got a number."},
        {R"({"ids":[1,0.0]})", "count: `ids` item 2 takes a whole number no smaller than 1, and got 0."},
    };
    for (const Refusal& refusal : refusals) {
        const Json answer = Parse(Answer(server, call + refusal.arguments + "}}"));
        EXPECT_EQ(answer.Get("result").Get("structuredContent").Get("error").Get("message").AsString(),
                  refusal.message);
    }
    // None of the refused calls reached the handler.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(McpServerTest, NoLineIsLongerThanTheInputLimit) {
    const std::string call = R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"snap"},"id":)";
    std::string input = kHandshakeLines;
    // The handler hands out results in call order, so ids 1 to 5 take entries 0 to 4.
    for (int id = 1; id <= 5; ++id) input += call + std::to_string(id) + "}\n";
    // An error message quoting a name, and an id, that grow past the limit once written: a raw control
    // byte, which the parser takes as it stands, is written as a six-byte escape.
    const std::string controls(wn::link::kLinkMessageLimit / 5, '\x01');
    input += R"({"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":"n)" + controls + "\"}}\n";
    input += R"({"jsonrpc":"2.0","method":"ping","id":")" + controls + "\"}\n";
    input += R"({"jsonrpc":"2.0","method":"ping","id":8})"
             "\n";
    // Quotes take two bytes each once the text item escapes them: this result fits once as it is,
    // but not as text.
    Json quotes = Json::MakeArray();
    // Each item is a string of two quotes: 6 bytes plus a comma in structured form, 7/8 of the
    // limit in all. As text, every quote and backslash is escaped again, giving 11 bytes per item,
    // 11/8 of the limit.
    for (std::size_t i = 0; i < wn::link::kLinkMessageLimit / 8; ++i) quotes.PushBack("\"\"");
    Json quoted = Json::MakeObject();
    quoted.Set("q", std::move(quotes));
    // Result 1 fits both as structuredContent and as text. Results 2 and 3 fit only once, and
    // result 4 fits in neither form. Result 5 is a failure whose message is too long to write
    // twice.
    const std::vector<ToolCallResult> results = {
        ToolCallResult::Success(
            Parse(R"({"data":")" + std::string(wn::link::kLinkMessageLimit / 2 - 200, 'x') + "\"}")),
        ToolCallResult::Success(Parse(R"({"data":")" + std::string(wn::link::kLinkMessageLimit / 2, 'x') + "\"}")),
        ToolCallResult::Success(Parse(R"({"data":")" + std::string(wn::link::kLinkMessageLimit - 200, 'x') + "\"}")),
        ToolCallResult::Success(std::move(quoted)),
        ToolCallResult::Failure("export_busy", std::string(wn::link::kLinkMessageLimit / 2, 'm')),
    };
    std::size_t next = 0;
    // This next counter shadows the fixture's member. Id 6 names an unknown tool and never reaches
    // the handler.
    McpServer server(
        tools, [&](std::string_view, const Json&, const CallCancellation*) { return results[next++]; }, &resources,
        [](std::string_view, const CallCancellation*) {
            return ResourceReadResult::Success(ResourceContents::Text("", "{}", "application/json"));
        });
    std::istringstream in(input);
    std::ostringstream out;
    ASSERT_EQ(server.Run(in, out), 0);
    const std::vector<std::string> got = Lines(out.str());
    // Nine lines: initialize, five calls, the unknown tool, the control-byte ping and ping 8.
    ASSERT_EQ(got.size(), 9u);
    // Calls are answered by the editor's worker, so lines are found by their ids.
    std::map<std::string, Json> answers;
    for (const std::string& line : got) {
        EXPECT_LE(line.size(), wn::link::kLinkMessageLimit);
        const Json answer = Parse(line);
        // Answers are keyed by the dumped id, so the answer whose id is null is found under
        // "null".
        answers[answer.Get("id").Dump()] = answer;
    }
    // map operator[] adds a default-constructed Json for an id that got no answer.
    const auto result = [&](int id) -> const Json& { return answers[std::to_string(id)].Get("result"); };
    EXPECT_EQ(result(1).Get("structuredContent"), results[0].structured);
    for (int id : {2, 3}) {
        // Too large to send twice: structuredContent is left out, and the text item carries the
        // dump.
        EXPECT_FALSE(result(id).Contains("structuredContent")) << id;
        EXPECT_EQ(result(id).Get("content").At(0).Get("text").AsString(), results[id - 1].structured.Dump());
        EXPECT_EQ(result(id).Get("isError"), Json(false));
    }
    // Too large even once: the result becomes a response_too_large failure whose message gives the
    // size and the limit.
    EXPECT_EQ(result(4).Get("isError"), Json(true));
    const Json& error = result(4).Get("structuredContent").Get("error");
    EXPECT_EQ(error.Get("code"), Json("response_too_large"));
    const std::string message = error.Get("message").AsString();
    EXPECT_EQ(message.rfind("the result takes ", 0), 0u) << message;
    EXPECT_NE(message.find(" bytes as one response line, more than the limit of 8388608 bytes"), std::string::npos);
    EXPECT_EQ(result(4).Get("content").At(0).Get("text").AsString(), "response_too_large: " + message);
    // A failure is written twice too, and once when that is what fits.
    EXPECT_EQ(result(5).Get("isError"), Json(true));
    EXPECT_FALSE(result(5).Contains("structuredContent"));
    EXPECT_EQ(result(5).Get("content").At(0).Get("text").AsString(), "export_busy: " + results[4].message);
    // The unknown-tool error quotes only part of the name, keeping the line under 2000 bytes.
    const Json& cut = answers["6"].Get("error");
    EXPECT_EQ(cut.Get("code"), Json(-32602));
    EXPECT_EQ(cut.Get("message").AsString().rfind("Unknown tool: n\x01\x01", 0), 0u);
    EXPECT_LT(cut.Get("message").AsString().size(), 2000u);
    // The ping whose escaped id would not fit is answered as an invalid request with a null id.
    EXPECT_EQ(answers["null"].Dump(),
              R"({"error":{"code":-32600,"message":"Invalid JSON-RPC request"},"id":null,"jsonrpc":"2.0"})");
    EXPECT_EQ(answers["8"].Dump(), R"({"id":8,"jsonrpc":"2.0","result":{}})");
}

TEST_F(McpServerTest, ResourceContentsOverTheLimitAreRefused) {
    // Each quote becomes two bytes once escaped, so limit/2 of them reach the limit before the
    // rest of the line is added.
    nextRead = ResourceReadResult::Success(ResourceContents::Text(
        "", "{\"a\":\"" + std::string(wn::link::kLinkMessageLimit / 2, '"') + "\"}", "application/json"));
    McpServer server = MakeServer();
    std::istringstream in(std::string(kHandshakeLines) +
                          R"({"jsonrpc":"2.0","id":"r","method":"resources/read","params":{"uri":"zorv://b"}})"
                          "\n");
    std::ostringstream out;
    ASSERT_EQ(server.Run(in, out), 0);
    const std::vector<std::string> got = Lines(out.str());
    ASSERT_EQ(got.size(), 2u);
    const Json answer = Parse(got[1]);
    EXPECT_EQ(answer.Get("id"), Json("r"));
    EXPECT_EQ(answer.Get("error").Get("code"), Json(-32002));
    // Resource reads report a size overrun as a JSON-RPC error with -32002, not as a result.
    EXPECT_EQ(answer.Get("error").Get("message").AsString().rfind("response_too_large: the resource takes ", 0), 0u);
}

// A stream whose every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
  protected:
    // eof from overflow and 0 from xsputn both count as failed writes, which set badbit on the
    // ostream.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(McpServerTest, OutputThatCannotBeWrittenStopsTheReading) {
    McpServer server = MakeServer();
    std::string input = kHandshakeLines;
    for (int i = 0; i < 5; ++i)
        input += R"({"jsonrpc":"2.0","id":1,"method":"ping"})"
                 "\n";
    std::istringstream in(input);
    FullBuffer full;
    std::ostream out(&full);
    // Run still returns 0 when it stops because of failed output.
    EXPECT_EQ(server.Run(in, out), 0);
    // The initialize answer failed to go out; nothing after it was read.
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), input.find('\n') + 1);
}

// With a 24-byte limit, an overlong line reports its top-level id through the out parameter while
// line stays empty. An accepted line overwrites id with an empty string.
TEST(McpLineReaderTest, AnOverlongLineGivesItsTopLevelId) {
    const std::string body(40000, 'p');
    struct Row {
        std::string line;
        McpLineStatus status;
        std::string id;
    };
    const Row rows[] = {
        {R"({"method":"tools/call","params":{"text":")" + body + R"("},"jsonrpc":"2.0","id":12})",
         McpLineStatus::TooLong, "12"},
        {R"({"id":"front","params":{"text":")" + body + R"("}})", McpLineStatus::TooLong, R"("front")"},
        {R"({"params":{"id":1,"text":")" + body + R"("}})", McpLineStatus::TooLong, ""},
        {body, McpLineStatus::TooLong, ""},
        {R"({"id":3})" + std::string(20, ' '), McpLineStatus::TooLong, "3"},
        {R"({"id":4})", McpLineStatus::Line, ""},
    };
    // Each row ends in CRLF, and lines come back without it.
    std::string input;
    for (const Row& row : rows) input += row.line + "\r\n";
    std::istringstream in(input);
    for (const Row& row : rows) {
        std::string line;
        std::string id = "stale";
        // '{"id":3}' plus 20 spaces is 28 bytes, over 24, and its id is still found. '{"id":4}' is
        // 8 bytes and comes back as a Line with id cleared.
        EXPECT_EQ(ReadBoundedLine(in, line, 24, &id), row.status);
        EXPECT_EQ(id, row.id);
        EXPECT_EQ(line, row.status == McpLineStatus::Line ? row.line : "");
    }
}

TEST(McpLineReaderTest, BoundsLinesAndKeepsReading) {
    // Limit 4: chunk edges of the reader are far away, so also cross them with a long line.
    const std::string longLine(50000, 'x');
    // With a limit of 4, "abcde" is too long. "abcd\r" loses its one CR, while "abcd\r\r" keeps
    // one, making 5 bytes, too long. "\r\n" is an empty line, "end" has no newline but is still a
    // line, and End then repeats.
    std::istringstream in("abcd\nabcde\nabcd\r\nabcd\r\r\n\r\n" + longLine + "\nend");
    std::string line;
    struct Expect {
        McpLineStatus status;
        std::string line;
    };
    const std::vector<Expect> expected = {
        {McpLineStatus::Line, "abcd"}, {McpLineStatus::TooLong, ""}, {McpLineStatus::Line, "abcd"},
        {McpLineStatus::TooLong, ""},  {McpLineStatus::Line, ""},    {McpLineStatus::TooLong, ""},
        {McpLineStatus::Line, "end"},  {McpLineStatus::End, ""},     {McpLineStatus::End, ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ReadBoundedLine(in, line, 4), expected[i].status) << "line " << i;
        EXPECT_EQ(line, expected[i].line) << "line " << i;
    }
}

TEST(McpLineReaderTest, LongLinesAcrossChunksAreKeptWhole) {
    std::string big(40000, 'y');
    // Two different bytes at adjacent positions make any byte lost, repeated or moved at a read
    // boundary inside the line show up in the comparison.
    big[16383] = 'A';
    big[16384] = 'B';
    // The second copy has no trailing newline and is still read as a whole Line before End.
    std::istringstream in(big + "\r\n" + big);
    std::string line;
    // A line exactly at the limit is accepted.
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::Line);
    EXPECT_EQ(line, big);
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::Line);
    EXPECT_EQ(line, big);
    EXPECT_EQ(ReadBoundedLine(in, line, big.size()), McpLineStatus::End);
}

}  // namespace
}  // namespace wn::automation
