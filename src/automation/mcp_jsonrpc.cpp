#include "automation/mcp_jsonrpc.h"

#include "platform/json_writer.h"

#include <cstdint>
#include <utility>

namespace wn::automation {

using platform::Json;

std::optional<JsonRpcRequest> ReadJsonRpcRequest(const Json& message) {
    if (!message.IsObject()) return std::nullopt;
    const Json& version = message.Get("jsonrpc");
    const Json& method = message.Get("method");
    if (!version.IsString() || version.StringView() != "2.0" || !method.IsString()) return std::nullopt;
    JsonRpcRequest request;
    request.hasId = message.Contains("id");
    request.id = &message.Get("id");
    request.method = method.StringView();
    request.params = &message.Get("params");
    return request;
}

Json MakeResponseEnvelope(const Json& id, std::string member, Json value) {
    Json response = Json::MakeObject();
    response.Set("jsonrpc", "2.0");
    response.Set("id", id);
    response.Set(std::move(member), std::move(value));
    return response;
}

Json MakeResultResponse(const Json& id, Json result) { return MakeResponseEnvelope(id, "result", std::move(result)); }

Json MakeErrorResponse(const Json& id, int code, std::string message) {
    Json error = Json::MakeObject();
    error.Set("code", static_cast<std::int64_t>(code));
    error.Set("message", std::move(message));
    return MakeResponseEnvelope(id, "error", std::move(error));
}

Json MakeParseErrorResponse(std::string message) {
    return MakeErrorResponse(Json::SharedNull(), kJsonRpcParseError, std::move(message));
}

Json MakeInvalidRequestResponse() {
    return MakeErrorResponse(Json::SharedNull(), kJsonRpcInvalidRequest, "Invalid JSON-RPC request");
}

void AppendResponseText(std::string& out, const Json& response) { platform::AppendJsonValue(out, response, 0, 0); }

void AppendResultResponseHead(std::string& out, const Json& id) {
    out.append("{\"id\":");
    platform::AppendJsonValue(out, id, 0, 0);
    out.append(",\"jsonrpc\":\"2.0\",\"result\":");
}

}  // namespace wn::automation
