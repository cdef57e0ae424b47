#include "automation/mcp_server.h"
#include "platform/json_writer.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "automation/argument_validation.h"
#include "platform/base64.h"
#include "platform/text.h"

namespace wn::automation {

using platform::Json;

namespace {

constexpr const char* kBaseInstructions =
    "Start with read-only discovery. List resources and inspect the relevant live state before changing it. "
    "Tool results carry JSON in structuredContent; use that data instead of parsing the text block. "
    "Prefer the most specific tool over simulating pointer or keyboard input. "
    "After a mutation, inspect its returned state and then read the document or status resource named by the "
    "tool description. Do not treat a successful call as visual approval: it means the stated operation "
    "completed or started. Use semantic state for editable facts and a screenshot only when the task requires "
    "pixel-level rendering judgment. When the application offers image-returning tools, use them instead of "
    "inferring pixels from semantic state or requesting a file export. Never invent an ID, enum value, path, or "
    "time; take it from a resource, a catalog, or a prior tool result.";

bool IsStringMember(const Json& object, std::string_view key) { return object.Get(key).IsString(); }
bool IsObjectMember(const Json& object, std::string_view key) { return object.Get(key).IsObject(); }

bool IsValidInitializeParams(const Json& params) {
    if (!params.IsObject()) return false;
    if (!IsStringMember(params, "protocolVersion") || !IsObjectMember(params, "capabilities") ||
        !IsObjectMember(params, "clientInfo")) {
        return false;
    }
    const Json& clientInfo = params.Get("clientInfo");
    return IsStringMember(clientInfo, "name") && IsStringMember(clientInfo, "version");
}

Json ToolCallResultJson(const ToolCallResult& result) {
    Json content = Json::MakeArray();
    Json answer = Json::MakeObject();
    if (result.ok) {
        Json text = Json::MakeObject();
        text.Set("type", "text");
        text.Set("text", result.structured.Dump());
        content.PushBack(std::move(text));
        for (const ToolImage& image : result.images) {
            Json item = Json::MakeObject();
            item.Set("type", "image");
            item.Set("data", platform::Base64EncodeBytes(image.data));
            item.Set("mimeType", image.mimeType);
            content.PushBack(std::move(item));
        }
        answer.Set("content", std::move(content));
        answer.Set("structuredContent", result.structured);
        answer.Set("isError", false);
        return answer;
    }
    Json text = Json::MakeObject();
    text.Set("type", "text");
    text.Set("text", result.code + ": " + result.message);
    content.PushBack(std::move(text));
    Json error = Json::MakeObject();
    error.Set("code", result.code);
    error.Set("message", result.message);
    Json structured = Json::MakeObject();
    structured.Set("error", std::move(error));
    answer.Set("content", std::move(content));
    answer.Set("structuredContent", std::move(structured));
    answer.Set("isError", true);
    return answer;
}

}  // namespace

McpServer::McpServer(const std::vector<ToolDefinition>& tools, ToolCallHandler callTool,
                     const std::vector<ResourceDefinition>* resources, ResourceReader readResource)
    : tools(&tools), callTool(std::move(callTool)), resources(resources), readResource(std::move(readResource)) {}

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

std::string ServerInstructions(const platform::AppIdentity& identity) {
    std::string text = kBaseInstructions;
    if (!identity.instructions.empty()) {
        text += ' ';
        text += identity.instructions;
    }
    return text;
}

std::optional<Json> McpServer::HandleMessage(const Json& message) {
    if (!message.IsObject() || message.Get("jsonrpc").StringView() != "2.0" || !message.Get("jsonrpc").IsString() ||
        !message.Get("method").IsString()) {
        return MakeErrorResponse(Json::SharedNull(), kJsonRpcInvalidRequest, "Invalid JSON-RPC request");
    }
    const bool hasId = message.Contains("id");
    const Json& id = message.Get("id");
    const std::string method = message.Get("method").AsString();
    const Json& params = message.Get("params");

    if (method == "notifications/initialized") {
        if (initialized) ready = true;
        return std::nullopt;
    }
    if (method == "notifications/cancelled" || !hasId) return std::nullopt;

    if (method == "initialize") return Initialize(id, params);
    if (!ready) return MakeErrorResponse(id, kMcpNotInitialized, "MCP connection is not initialized");

    if (method == "ping") return MakeResultResponse(id, Json::MakeObject());
    if (method == "tools/list") {
        Json result = Json::MakeObject();
        result.Set("tools", ToolListJson(*tools));
        return MakeResultResponse(id, std::move(result));
    }
    if (method == "resources/list") {
        if (resources == nullptr) return MakeErrorResponse(id, kJsonRpcMethodNotFound, "Method not found: " + method);
        if (!params.IsNull() && !params.IsObject()) {
            return MakeErrorResponse(id, kJsonRpcInvalidParams, "resources/list parameters must be an object");
        }
        Json result = Json::MakeObject();
        result.Set("resources", ResourceListJson(*resources));
        return MakeResultResponse(id, std::move(result));
    }
    if (method == "resources/read") return ReadResourceResponse(id, params, method);
    if (method == "tools/call") return CallToolResponse(id, params);
    return MakeErrorResponse(id, kJsonRpcMethodNotFound, "Method not found: " + method);
}

Json McpServer::Initialize(const Json& id, const Json& params) {
    if (initialized) return MakeErrorResponse(id, kJsonRpcInvalidRequest, "MCP connection is already initialized");
    if (!IsValidInitializeParams(params)) {
        return MakeErrorResponse(id, kJsonRpcInvalidParams,
                                 "initialize requires protocolVersion, capabilities, and clientInfo");
    }
    initialized = true;
    const platform::AppIdentity& identity = platform::AppIdentity::Current();
    Json capabilities = Json::MakeObject();
    capabilities.Set("tools", Json::MakeObject());
    if (resources != nullptr) capabilities.Set("resources", Json::MakeObject());
    Json serverInfo = Json::MakeObject();
    serverInfo.Set("name", identity.appId);
    serverInfo.Set("title", platform::WideToUtf8(identity.displayName));
    serverInfo.Set("version", identity.version);
    Json result = Json::MakeObject();
    result.Set("protocolVersion", kMcpProtocolVersion);
    result.Set("capabilities", std::move(capabilities));
    result.Set("serverInfo", std::move(serverInfo));
    result.Set("instructions", ServerInstructions(identity));
    return MakeResultResponse(id, std::move(result));
}

Json McpServer::ReadResourceResponse(const Json& id, const Json& params, const std::string& method) {
    if (resources == nullptr) return MakeErrorResponse(id, kJsonRpcMethodNotFound, "Method not found: " + method);
    if (!params.IsObject() || !params.Get("uri").IsString()) {
        return MakeErrorResponse(id, kJsonRpcInvalidParams, "resources/read requires a resource URI");
    }
    const std::string uri = params.Get("uri").AsString();
    if (FindResourceByUri(*resources, uri) == nullptr) {
        return MakeErrorResponse(id, kJsonRpcInvalidParams, "Unknown resource: " + uri);
    }
    ResourceReadResult read = readResource
                                  ? readResource(uri)
                                  : ResourceReadResult::Failure("app_unavailable",
                                                                "this application's resources are unavailable");
    if (!read.ok) {
        std::string message = read.code.empty() ? read.message : read.code + ": " + read.message;
        return MakeErrorResponse(id, kMcpNotInitialized, std::move(message));
    }
    Json contents = Json::MakeArray();
    for (ResourceContents& entry : read.contents) {
        Json item = Json::MakeObject();
        item.Set("uri", entry.uri.empty() ? uri : std::move(entry.uri));
        if (!entry.mimeType.empty()) item.Set("mimeType", std::move(entry.mimeType));
        if (!entry.blob.empty()) {
            item.Set("blob", std::move(entry.blob));
        } else {
            item.Set("text", std::move(entry.text));
        }
        contents.PushBack(std::move(item));
    }
    Json result = Json::MakeObject();
    result.Set("contents", std::move(contents));
    return MakeResultResponse(id, std::move(result));
}

Json McpServer::CallToolResponse(const Json& id, const Json& params) {
    if (!params.IsObject() || !params.Get("name").IsString()) {
        return MakeErrorResponse(id, kJsonRpcInvalidParams, "tools/call requires a tool name and object arguments");
    }
    const std::string name = params.Get("name").AsString();
    const ToolDefinition* tool = FindTool(*tools, name);
    if (tool == nullptr) return MakeErrorResponse(id, kJsonRpcInvalidParams, "Unknown tool: " + name);
    Json arguments = Json::MakeObject();
    if (params.Contains("arguments")) {
        const Json& given = params.Get("arguments");
        if (!given.IsObject()) {
            return MakeErrorResponse(id, kJsonRpcInvalidParams, "tool arguments must be an object");
        }
        arguments = given;
    }
    std::string reason;
    if (!ValidateArguments(tool->inputSchema, arguments, &reason)) {
        return MakeErrorResponse(id, kJsonRpcInvalidParams, name + ": " + reason);
    }
    ToolCallResult result = callTool ? callTool(name, arguments)
                                     : ToolCallResult::Failure("app_unavailable",
                                                               "this application's automation is unavailable");
    return MakeResultResponse(id, ToolCallResultJson(result));
}

const std::string& McpServer::ToolListResultText() {
    if (!toolListResult) {
        Json result = Json::MakeObject();
        result.Set("tools", ToolListJson(*tools));
        toolListResult = result.Dump();
    }
    return *toolListResult;
}

bool McpServer::WriteResponse(const Json& message, std::string& buffer, std::ostream& out) {
    buffer.clear();
    // The listing is the one large answer an agent asks for again and again: written once, then sent
    // around the request's id. "id" < "jsonrpc" < "result" keeps the byte-wise member order.
    if (ready && message.IsObject() && message.Contains("id") && message.Get("jsonrpc").IsString() &&
        message.Get("jsonrpc").StringView() == "2.0" && message.Get("method").IsString() &&
        message.Get("method").StringView() == "tools/list") {
        const std::string& listing = ToolListResultText();
        buffer.append("{\"id\":");
        platform::AppendJsonValue(buffer, message.Get("id"), 0, 0);
        buffer.append(",\"jsonrpc\":\"2.0\",\"result\":");
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.write(listing.data(), static_cast<std::streamsize>(listing.size()));
        out.write("}\n", 2);
        out.flush();
        return true;
    }
    std::optional<Json> response = HandleMessage(message);
    if (!response) return false;
    WriteLine(*response, buffer, out);
    return true;
}

void McpServer::WriteLine(const Json& response, std::string& buffer, std::ostream& out) {
    // One buffer for the whole run: large answers do not allocate afresh each time.
    buffer.clear();
    platform::AppendJsonValue(buffer, response, 0, 0);
    buffer.push_back('\n');
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.flush();
}

McpLineStatus ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes) {
    line.clear();
    // One byte beyond the limit is kept so that a carriage return after a full-length line can go.
    const std::size_t keep = maxBytes + 1;
    bool overflow = false;
    bool any = false;
    char chunk[16384];
    auto append = [&](std::streamsize count) {
        if (count <= 0) return;
        any = true;
        const std::size_t room = keep - std::min(keep, line.size());
        const std::size_t n = static_cast<std::size_t>(count);
        const std::size_t take = std::min(room, n);
        // Grow by doubling, but never past what the limit can hold.
        if (line.size() + take > line.capacity()) {
            line.reserve(std::min(keep, std::max(line.capacity() * 2, line.size() + take)));
        }
        line.append(chunk, take);
        if (n > room) overflow = true;
    };
    for (;;) {
        in.getline(chunk, sizeof chunk);
        const std::streamsize got = in.gcount();
        if (in.eof() || in.bad()) {
            append(got);
            if (!any) return McpLineStatus::End;
            break;
        }
        if (in.fail()) {  // the chunk filled before the line feed came
            append(got);
            in.clear();
            continue;
        }
        append(got - 1);  // gcount counted the line feed
        break;
    }
    if (overflow) {
        line.clear();
        return McpLineStatus::TooLong;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxBytes) {
        line.clear();
        return McpLineStatus::TooLong;
    }
    return McpLineStatus::Line;
}

int McpServer::Run(std::istream& in, std::ostream& out) {
    std::string line;
    std::string buffer;
    for (;;) {
        const McpLineStatus status = ReadBoundedLine(in, line);
        if (status == McpLineStatus::End) break;
        if (status == McpLineStatus::TooLong) {
            WriteLine(MakeParseErrorResponse("message exceeds the maximum line length"), buffer, out);
            continue;
        }
        if (line.empty()) continue;
        Json message;
        std::string error;
        if (!Json::Parse(line, &message, &error)) {
            WriteLine(MakeParseErrorResponse("invalid JSON: " + error), buffer, out);
            continue;
        }
        WriteResponse(message, buffer, out);
    }
    return 0;
}

int McpServer::RunStdio() { return Run(std::cin, std::cout); }

}  // namespace wn::automation
