// libFuzzer target for the MCP server's handling of lines: the bytes are the standard input of
// zorv mcp (the real catalogs and resource reader) with an editor that answers at once. Every line
// written must be one JSON-RPC response, and no request may get more than one.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "automation/mcp_server.h"
#include "catalog/resource_catalog.h"
#include "catalog/tool_catalog.h"
#include "cli/resource_reader.h"
#include "platform/json.h"

namespace {

using wn::automation::ToolCallResult;
using wn::platform::Json;

constexpr std::string_view kHandshake =
    "{\"jsonrpc\":\"2.0\",\"id\":0,\"method\":\"initialize\",\"params\":{\"protocolVersion\":\"2025-11-25\","
    "\"capabilities\":{},\"clientInfo\":{\"name\":\"fuzz\",\"version\":\"1\"}}}\n"
    "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n";

// Lines the server has read, reported at exit.
struct LineCount {
    std::uint64_t lines = 0;
    ~LineCount() { std::fprintf(stderr, "MCP lines handled: %llu\n", static_cast<unsigned long long>(lines)); }
};
LineCount g_count;

// The editor: answers every call at once, in one of three shapes chosen by the arguments.
ToolCallResult Editor(std::string_view tool, const Json& arguments, const wn::automation::CallCancellation*) {
    switch (arguments.Size() % 3) {
        case 0: {
            Json result = Json::MakeObject();
            result.Set("tool", std::string(tool));
            result.Set("arguments", arguments);
            return ToolCallResult::Success(std::move(result));
        }
        case 1: {
            ToolCallResult answer = ToolCallResult::Success(Json::MakeObject());
            answer.images.push_back({"image/png", {0x89, 'P', 'N', 'G', 0}});
            return answer;
        }
        default:
            return ToolCallResult::Failure("command_failed", std::string(tool) + " failed");
    }
}

// An id as it reads back from the response text, so that ids of any kind compare as written.
std::string IdKey(const Json& id) {
    Json again;
    if (!Json::Parse(id.Dump(), &again)) std::abort();  // a written id always reads back
    return again.Dump();
}

[[noreturn]] void Fault(const std::string& what, std::string_view line) {
    std::fprintf(stderr, "%s: %.*s\n", what.c_str(), static_cast<int>(std::min<std::size_t>(line.size(), 2000)),
                 line.data());
    std::abort();
}

void CheckResponse(std::string_view line, std::map<std::string, int>& answered) {
    Json response;
    std::string error;
    if (!Json::Parse(line, &response, &error)) Fault("response is not JSON (" + error + ")", line);
    if (!response.IsObject() || response.Get("jsonrpc").StringView() != "2.0" || !response.Contains("id")) {
        Fault("not a JSON-RPC response", line);
    }
    const bool isResult = response.Contains("result");
    const bool isError = response.Contains("error");
    if (isResult == isError || response.Size() != 3) Fault("a response holds exactly one of result and error", line);
    if (isError) {
        const Json& failure = response.Get("error");
        if (!failure.Get("code").IsInteger() || !failure.Get("message").IsString() || failure.Size() != 2) {
            Fault("malformed error object", line);
        }
        return;  // errors to unreadable requests all carry id null
    }
    // A request is answered once: count results by id (ids repeated in the input are counted as often).
    ++answered[IdKey(response.Get("id"))];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses whether the session starts with a completed handshake.
    const bool handshake = (data[0] & 1) != 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string input = handshake ? std::string(kHandshake) : std::string();
    input.append(body);

    const auto& tools = wn::catalog::ToolCatalog();
    const auto& resources = wn::catalog::ResourceCatalog();
    wn::automation::McpServer server(
        tools, Editor, &resources,
        [](std::string_view uri, const wn::automation::CallCancellation* cancellation) {
            return wn::cli::ReadResourceVia(Editor, uri, cancellation);
        },
        wn::cli::ReadsFromEditor);
    std::istringstream in(input);
    std::ostringstream out;
    if (server.Run(in, out) != 0) std::abort();

    std::uint64_t lines = 0;
    std::map<std::string, int> asked;
    {
        std::istringstream again(input);
        std::string line;
        while (std::getline(again, line)) {
            ++lines;
            Json message;
            if (Json::Parse(line, &message) && message.IsObject() && message.Contains("id")) {
                ++asked[IdKey(message.Get("id"))];
            }
        }
    }
    g_count.lines += lines;

    std::map<std::string, int> answered;
    const std::string text = out.str();
    std::size_t start = 0;
    std::size_t written = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) Fault("last line without a line feed", std::string_view(text).substr(start));
        CheckResponse(std::string_view(text).substr(start, end - start), answered);
        start = end + 1;
        ++written;
    }
    if (written > lines) Fault("more responses than lines", text);
    for (const auto& [id, count] : answered) {
        if (count > asked[id]) Fault("more results than requests for id " + id, text);
    }
    return 0;
}
