#pragma once
// The MCP server: JSON-RPC 2.0 over a pair of streams, one message per line.
// It answers from the catalogs it is given and hands tool calls and resource reads to its two handlers.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "automation/tool_types.h"
#include "platform/app_identity.h"
#include "platform/json.h"

namespace wn::automation {

inline constexpr const char* kMcpProtocolVersion = "2025-11-25";
// Longest accepted input line, counted after a trailing carriage return is removed.
inline constexpr std::size_t kMcpMaxLineBytes = 8388608;

inline constexpr int kJsonRpcParseError = -32700;
inline constexpr int kJsonRpcInvalidRequest = -32600;
inline constexpr int kJsonRpcMethodNotFound = -32601;
inline constexpr int kJsonRpcInvalidParams = -32602;
inline constexpr int kMcpNotInitialized = -32002;

class McpServer {
public:
    McpServer(const std::vector<ToolDefinition>& tools, ToolCallHandler callTool,
              const std::vector<ResourceDefinition>* resources, ResourceReader readResource);

    // The response to one parsed message, or nothing for a notification.
    std::optional<platform::Json> HandleMessage(const platform::Json& message);

    // Serves lines from in until it ends; every response is one line on out, flushed at once.
    int Run(std::istream& in, std::ostream& out);
    // Run on the process's standard input and output.
    int RunStdio();

    bool IsInitialized() const { return initialized; }
    bool IsReady() const { return ready; }

private:
    // Writes the response to one parsed message as one flushed line; false for a notification.
    bool WriteResponse(const platform::Json& message, std::string& buffer, std::ostream& out);
    static void WriteLine(const platform::Json& response, std::string& buffer, std::ostream& out);
    platform::Json Initialize(const platform::Json& id, const platform::Json& params);
    platform::Json ReadResourceResponse(const platform::Json& id, const platform::Json& params, const std::string& method);
    platform::Json CallToolResponse(const platform::Json& id, const platform::Json& params);
    const std::string& ToolListResultText();

    const std::vector<ToolDefinition>* tools;
    ToolCallHandler callTool;
    const std::vector<ResourceDefinition>* resources;
    ResourceReader readResource;
    bool initialized = false;
    bool ready = false;
    // The catalog never changes while the server runs, so its listing is written once.
    std::optional<std::string> toolListResult;
};

platform::Json MakeResponseEnvelope(const platform::Json& id, std::string member, platform::Json value);
platform::Json MakeResultResponse(const platform::Json& id, platform::Json result);
platform::Json MakeErrorResponse(const platform::Json& id, int code, std::string message);
platform::Json MakeParseErrorResponse(std::string message);

std::string ServerInstructions(const platform::AppIdentity& identity);

// What one bounded line read produced.
enum class McpLineStatus { Line, TooLong, End };

// Reads one line (without its line feed and one trailing carriage return) holding at most maxBytes;
// a longer line is read to its end and thrown away, so memory stays bounded whatever the input.
McpLineStatus ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes = kMcpMaxLineBytes);

}  // namespace wn::automation
