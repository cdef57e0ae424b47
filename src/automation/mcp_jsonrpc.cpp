/*
 * Reads a JSON-RPC 2.0 request out of a parsed message, builds result and error responses around
 * one shared envelope, and writes responses as compact text. A request only points into its
 * message, so it must not outlive it. When writing, each id is checked for exact number text
 * (mcp_request_id.h), and that text goes out in place of the array holding it, so the client sees
 * its id as it sent it. AppendResultResponseHead writes the same leading bytes as a full result
 * response, so a caller can append the result text and a closing brace itself.
 */
#include "automation/mcp_jsonrpc.h"

#include "automation/mcp_request_id.h"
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
    // hasId is kept apart because id and params are set even when the member is absent, to
    // whatever Get yields then.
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

Json MakeResultResponse(const Json& id, Json result) {
    return MakeResponseEnvelope(id, "result", std::move(result));
}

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

namespace {

// An exact-text id is written as its bare number text, such as 1e2, instead of the NaN-and-string
// array that holds it; any other id goes through the JSON writer.
void AppendRequestId(std::string& out, const Json& id) {
    const std::string_view exact = ExactNumberIdText(id);
    if (exact.empty()) {
        platform::AppendJsonValue(out, id, 0, 0);
    } else {
        out.append(exact);
    }
}

}  // namespace

void AppendResponseText(std::string& out, const Json& response) {
    if (!response.IsObject() || ExactNumberIdText(response.Get("id")).empty()) {
        platform::AppendJsonValue(out, response, 0, 0);
        return;
    }
    // The id goes out as the number text the client sent; the other members as always.
    out.push_back('{');
    bool first = true;
    // Members are written in the object's own iteration order; the head below is only
    // byte-identical while that order is id, jsonrpc, result.
    for (const auto& [key, value] : response.AsObject()) {
        if (!first) out.push_back(',');
        first = false;
        platform::AppendJsonString(out, key);
        out.push_back(':');
        if (key == "id") {
            AppendRequestId(out, value);
        } else {
            platform::AppendJsonValue(out, value, 0, 1);
        }
    }
    out.push_back('}');
}

void AppendResultResponseHead(std::string& out, const Json& id) {
    // Keep this literal in step with AppendResponseText; a different key order or spacing breaks
    // the promise that head, result text and "}" equal the full response.
    out.append("{\"id\":");
    AppendRequestId(out, id);
    out.append(",\"jsonrpc\":\"2.0\",\"result\":");
}

}  // namespace wn::automation
