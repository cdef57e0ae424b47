#pragma once
// JSON-RPC 2.0 as the MCP server speaks it: the error codes, the request envelope and the response
// objects, and their text form on the wire.

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace wn::automation {

inline constexpr int kJsonRpcParseError = -32700;
inline constexpr int kJsonRpcInvalidRequest = -32600;
inline constexpr int kJsonRpcMethodNotFound = -32601;
inline constexpr int kJsonRpcInvalidParams = -32602;
inline constexpr int kJsonRpcInternalError = -32603;
inline constexpr int kMcpNotInitialized = -32002;
// The same number answers a resource read that failed.
inline constexpr int kMcpResourceReadFailed = -32002;

// The members of one request or notification, viewed inside the message it was read from.
struct JsonRpcRequest {
    bool hasId = false;  // a member "id" is present, even when its value is null
    const platform::Json* id = nullptr;
    std::string_view method;
    const platform::Json* params = nullptr;
};

// The request in a message: an object whose "jsonrpc" is the string "2.0" and whose "method" is a
// string; nothing for anything else (a batch array included).
std::optional<JsonRpcRequest> ReadJsonRpcRequest(const platform::Json& message);

platform::Json MakeResponseEnvelope(const platform::Json& id, std::string member, platform::Json value);
platform::Json MakeResultResponse(const platform::Json& id, platform::Json result);
platform::Json MakeErrorResponse(const platform::Json& id, int code, std::string message);
platform::Json MakeParseErrorResponse(std::string message);
platform::Json MakeInvalidRequestResponse();

// Appends the compact text of a response (no line end). An id held as exact number text
// (mcp_request_id.h) is written as that text.
void AppendResponseText(std::string& out, const platform::Json& response);
// Appends the bytes of a result response that come before its result text: head, result text, then
// "}" are the same bytes as AppendResponseText of MakeResultResponse(id, result), since
// "id" < "jsonrpc" < "result". A large result written once is then sent without a copy.
void AppendResultResponseHead(std::string& out, const platform::Json& id);

}  // namespace wn::automation
