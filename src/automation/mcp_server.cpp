/*
 * Answers MCP JSON-RPC requests. Dispatch looks each method up in fixed tables, applies the
 * handshake gate and turns the message into a Reply, which HandleMessage returns or Send writes as
 * a line inside Run. Tool calls and editor-backed resource reads become deferred work:
 * HandleMessage runs it at once without cancellation, while Run pushes it onto an McpEditorQueue
 * whose callback writes the response later. The tool listing and compiled-in resource reads are
 * serialized once, kept as text and wrapped around each request's id. The initialized and ready
 * flags hold back every method but initialize and ping until the client finishes the handshake.
 */
#include "automation/mcp_server.h"

#include <iostream>
#include <utility>

#include "automation/argument_validation.h"
#include "automation/call_cancellation.h"
#include "automation/mcp_editor_queue.h"
#include "automation/mcp_request_id.h"
#include "automation/mcp_response_line.h"
#include "platform/base64.h"
#include "platform/text.h"

namespace wn::automation {

using platform::Json;

namespace {

// Sent as the instructions of every initialize result, with the application's own instructions
// appended by ServerInstructions.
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

bool IsStringMember(const Json& object, std::string_view key) {
    return object.Get(key).IsString();
}
bool IsObjectMember(const Json& object, std::string_view key) {
    return object.Get(key).IsObject();
}

// All three of protocolVersion, capabilities and clientInfo must be present with these types, and
// clientInfo must carry a string name and version; other members are ignored.
bool IsValidInitializeParams(const Json& params) {
    if (!params.IsObject()) return false;
    if (!IsStringMember(params, "protocolVersion") || !IsObjectMember(params, "capabilities") ||
        !IsObjectMember(params, "clientInfo")) {
        return false;
    }
    const Json& clientInfo = params.Get("clientInfo");
    return IsStringMember(clientInfo, "name") && IsStringMember(clientInfo, "version");
}

Json TextContent(std::string text) {
    Json item = Json::MakeObject();
    item.Set("type", "text");
    item.Set("text", std::move(text));
    return item;
}

// The tool-error shape: a text block for display, the code and message under
// structuredContent.error, and isError true. It is carried inside a successful JSON-RPC result,
// not sent as a JSON-RPC error.
Json ErrorToolResult(std::string text, std::string code, std::string message) {
    Json content = Json::MakeArray();
    content.PushBack(TextContent(std::move(text)));
    Json error = Json::MakeObject();
    error.Set("code", std::move(code));
    error.Set("message", std::move(message));
    Json structured = Json::MakeObject();
    structured.Set("error", std::move(error));
    Json answer = Json::MakeObject();
    answer.Set("content", std::move(content));
    answer.Set("structuredContent", std::move(structured));
    answer.Set("isError", true);
    return answer;
}

Json ToolCallResultJson(const ToolCallResult& result) {
    // A failure's text reads like "app_unavailable: this application's automation is unavailable".
    // On success the first text block repeats the structured JSON, and one base64 image block
    // follows per image, in order.
    if (!result.ok) return ErrorToolResult(result.code + ": " + result.message, result.code, result.message);
    Json content = Json::MakeArray();
    content.PushBack(TextContent(result.structured.Dump()));
    for (const ToolImage& image : result.images) {
        Json item = Json::MakeObject();
        item.Set("type", "image");
        item.Set("data", platform::Base64EncodeBytes(image.data));
        item.Set("mimeType", image.mimeType);
        content.PushBack(std::move(item));
    }
    Json answer = Json::MakeObject();
    answer.Set("content", std::move(content));
    answer.Set("structuredContent", result.structured);
    answer.Set("isError", false);
    return answer;
}

// Arguments that fail the tool's schema: a tool error the model sees and can correct, its text the
// message alone.
Json InvalidArgumentsResult(const std::string& message) {
    return ErrorToolResult(message, "invalid_arguments", message);
}

// Passes the entries' strings on with std::move, so contents is not to be read afterwards. An
// entry without a uri takes the requested one. A non-empty blob wins over text, and an entry with
// neither is sent with its empty text.
Json ResourceContentsJson(std::vector<ResourceContents>& contents, const std::string& uri) {
    Json items = Json::MakeArray();
    for (ResourceContents& entry : contents) {
        Json item = Json::MakeObject();
        item.Set("uri", entry.uri.empty() ? uri : std::move(entry.uri));
        if (!entry.mimeType.empty()) item.Set("mimeType", std::move(entry.mimeType));
        if (!entry.blob.empty()) {
            item.Set("blob", std::move(entry.blob));
        } else {
            item.Set("text", std::move(entry.text));
        }
        items.PushBack(std::move(item));
    }
    Json result = Json::MakeObject();
    result.Set("contents", std::move(items));
    return result;
}

Json ResourceReadResponse(const Json& id, ResourceReadResult read, const std::string& uri) {
    if (!read.ok) {
        // With a code the message reads "code: message"; without one it is the message alone.
        std::string message = read.code.empty() ? read.message : read.code + ": " + read.message;
        return MakeErrorResponse(id, kMcpResourceReadFailed, std::move(message));
    }
    return MakeResultResponse(id, ResourceContentsJson(read.contents, uri));
}

// The answers to editor work the queue would not take.
Json ToolCallRefused(const Json& id, std::string code, std::string message) {
    // A refused tool call is still a successful JSON-RPC result carrying a tool error, so the
    // model sees the queue's code and message.
    return MakeResultResponse(id, ToolCallResultJson(ToolCallResult::Failure(std::move(code), std::move(message))));
}

Json ResourceReadRefused(const Json& id, std::string code, std::string message) {
    // A refused read becomes a JSON-RPC resource-read error. The empty uri is never used because
    // the result is a failure.
    return ResourceReadResponse(id, ResourceReadResult::Failure(std::move(code), std::move(message)), {});
}

Json MethodNotFound(const Json& id, std::string_view method) {
    return MakeErrorResponse(id, kJsonRpcMethodNotFound, "Method not found: " + std::string(method));
}

}  // namespace

std::string_view NegotiateProtocolVersion(std::string_view requested) {
    // An exact string match. An unknown or empty request falls through to kMcpProtocolVersions[0],
    // the newest.
    for (std::string_view version : kMcpProtocolVersions) {
        if (version == requested) return version;
    }
    return kMcpProtocolVersions[0];
}

// How one message is answered: not at all, with a response now, with a result written once and kept
// (the tool listing, the compiled-in resources), or by work for the editor that makes the response later.
struct McpServer::Reply {
    // Only the fields of the chosen kind matter. A default-built Reply is None, which Dispatch
    // returns for notifications.
    enum class Kind { None, Response, KeptResult, EditorWork };
    using Refused = Json (*)(const Json& id, std::string code, std::string message);
    Kind kind = Kind::None;
    Json response;                        // Response
    Json id;                              // KeptResult, EditorWork
    const std::string* result = nullptr;  // KeptResult: the result's JSON text, owned by the server
    McpEditorQueue::Work work;
    Refused refused = nullptr;  // EditorWork: the response when the queue does not take the work

    static Reply Now(Json response) { return {Kind::Response, std::move(response), {}, nullptr, {}, nullptr}; }
    // result points into toolListResult or a compiledInReads entry. Both live as long as the
    // server, and a std::map entry keeps its address when others are added, so the pointer stays
    // valid while the reply is sent.
    static Reply Kept(const Json& id, const std::string& result) {
        return {Kind::KeptResult, {}, id, &result, {}, nullptr};
    }
    static Reply Later(const Json& id, McpEditorQueue::Work work, Refused refused) {
        return {Kind::EditorWork, {}, id, nullptr, std::move(work), refused};
    }
};

struct McpServer::MethodRow {
    std::string_view method;
    bool beforeReady;  // answered before the client has sent notifications/initialized
    Reply (McpServer::*handle)(const Json& id, const Json& params);
};

struct McpServer::NotificationRow {
    std::string_view method;
    void (McpServer::*handle)(const Json& params);
};

const McpServer::MethodRow* McpServer::FindMethod(std::string_view method) {
    // Searched linearly; beforeReady lets only initialize and ping through before the handshake
    // completes.
    static constexpr MethodRow kMethods[] = {
        {"initialize", true, &McpServer::Initialize},
        // Either side may ping at any time, the handshake included.
        {"ping", true, &McpServer::Ping},
        {"tools/list", false, &McpServer::ListTools},
        {"resources/list", false, &McpServer::ListResources},
        {"resources/read", false, &McpServer::ReadResource},
        {"tools/call", false, &McpServer::CallTool},
    };
    for (const MethodRow& row : kMethods) {
        if (row.method == method) return &row;
    }
    return nullptr;
}

// Notifications are never answered, even when they carry an id.
const McpServer::NotificationRow* McpServer::FindNotification(std::string_view method) {
    static constexpr NotificationRow kNotifications[] = {
        {"notifications/initialized", &McpServer::OnInitialized},
        {"notifications/cancelled", &McpServer::OnCancelled},
    };
    for (const NotificationRow& row : kNotifications) {
        if (row.method == method) return &row;
    }
    return nullptr;
}

// Wraps the list with ToolSourceFromList and delegates. A null resources pointer hides the
// resources capability and answers both resources methods as not found.
McpServer::McpServer(const std::vector<ToolDefinition>& tools, ToolCallHandler callTool,
                     const std::vector<ResourceDefinition>* resources, ResourceReader readResource,
                     ResourceNeedsEditor readNeedsEditor)
    : McpServer(ToolSourceFromList(tools), std::move(callTool), resources, std::move(readResource),
                std::move(readNeedsEditor)) {}

McpServer::McpServer(ToolSource tools, ToolCallHandler callTool, const std::vector<ResourceDefinition>* resources,
                     ResourceReader readResource, ResourceNeedsEditor readNeedsEditor)
    : tools(std::move(tools)),
      callTool(std::move(callTool)),
      resources(resources),
      readResource(std::move(readResource)),
      readNeedsEditor(std::move(readNeedsEditor)) {}

// The base text alone when the identity adds none, otherwise the two joined by one space.
std::string ServerInstructions(const platform::AppIdentity& identity) {
    std::string text = kBaseInstructions;
    if (!identity.instructions.empty()) {
        text += ' ';
        text += identity.instructions;
    }
    return text;
}

// The order matters. Known notifications run first whatever their id, then id-less messages are
// dropped, then the readiness gate applies. So an unknown method before readiness is reported as
// not initialized rather than not found.
McpServer::Reply McpServer::Dispatch(const Json& message) {
    const std::optional<JsonRpcRequest> request = ReadJsonRpcRequest(message);
    if (!request) return Reply::Now(MakeInvalidRequestResponse());
    if (const NotificationRow* row = FindNotification(request->method)) {
        (this->*row->handle)(*request->params);
        return {};
    }
    // Any other message without an id is a notification this server does not act on.
    if (!request->hasId) return {};
    const Json& id = *request->id;
    const MethodRow* row = FindMethod(request->method);
    if (!ready && (row == nullptr || !row->beforeReady)) {
        return Reply::Now(MakeErrorResponse(id, kMcpNotInitialized, "MCP connection is not initialized"));
    }
    if (row == nullptr) return Reply::Now(MethodNotFound(id, request->method));
    return (this->*row->handle)(id, *request->params);
}

std::optional<Json> McpServer::HandleMessage(const Json& message) {
    // Editor work runs synchronously here with a null cancellation. Nothing is queued, so the
    // Refused answer is never used on this path.
    Reply reply = Dispatch(message);
    switch (reply.kind) {
        case Reply::Kind::None:
            return std::nullopt;
        case Reply::Kind::Response:
            return std::move(reply.response);
        case Reply::Kind::KeptResult: {
            Json result;
            // The kept text is the server's own writing; were it ever unreadable, the answer is an
            // error rather than a null result that looks like success.
            if (!Json::Parse(*reply.result, &result)) {
                return MakeErrorResponse(reply.id, kJsonRpcInternalError,
                                         "Internal error: a kept result is unreadable");
            }
            return MakeResultResponse(reply.id, std::move(result));
        }
        case Reply::Kind::EditorWork:
            return reply.work(nullptr);
    }
    return std::nullopt;
}

void McpServer::OnInitialized(const Json&) {
    // A notifications/initialized that arrives before a successful initialize is ignored, and the
    // server stays not ready.
    if (initialized) ready = true;
}

void McpServer::OnCancelled(const Json& params) {
    // Outside Run nothing waits, so there is nothing to cancel.
    if (editorQueue != nullptr && params.IsObject() && params.Contains("requestId")) {
        editorQueue->Cancel(params.Get("requestId"));
    }
}

McpServer::Reply McpServer::Initialize(const Json& id, const Json& params) {
    // A second initialize is refused even after a successful one, so the handshake happens once
    // per server.
    if (initialized) {
        return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidRequest, "MCP connection is already initialized"));
    }
    if (!IsValidInitializeParams(params)) {
        return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams,
                                            "initialize requires protocolVersion, capabilities, and clientInfo"));
    }
    // Set before the response is built; ready waits for the client's notification.
    initialized = true;
    const platform::AppIdentity& identity = platform::AppIdentity::Current();
    Json capabilities = Json::MakeObject();
    capabilities.Set("tools", Json::MakeObject());
    // The resources capability is advertised only when a resource catalog was given.
    if (resources != nullptr) capabilities.Set("resources", Json::MakeObject());
    Json serverInfo = Json::MakeObject();
    serverInfo.Set("name", identity.appId);
    serverInfo.Set("title", platform::WideToUtf8(identity.displayName));
    serverInfo.Set("version", identity.version);
    Json result = Json::MakeObject();
    result.Set("protocolVersion", std::string(NegotiateProtocolVersion(params.Get("protocolVersion").StringView())));
    result.Set("capabilities", std::move(capabilities));
    result.Set("serverInfo", std::move(serverInfo));
    result.Set("instructions", ServerInstructions(identity));
    return Reply::Now(MakeResultResponse(id, std::move(result)));
}

McpServer::Reply McpServer::Ping(const Json& id, const Json&) {
    // Answers with an empty object, before or after the handshake.
    return Reply::Now(MakeResultResponse(id, Json::MakeObject()));
}

McpServer::Reply McpServer::ListTools(const Json& id, const Json&) {
    // The listing text is built on the first call and reused for every later tools/list.
    return Reply::Kept(id, ToolListResultText());
}

McpServer::Reply McpServer::ListResources(const Json& id, const Json& params) {
    if (resources == nullptr) return Reply::Now(MethodNotFound(id, "resources/list"));
    // Params may be absent (null) or an object; any other type is invalid.
    if (!params.IsNull() && !params.IsObject()) {
        return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams, "resources/list parameters must be an object"));
    }
    Json result = Json::MakeObject();
    result.Set("resources", ResourceListJson(*resources));
    return Reply::Now(MakeResultResponse(id, std::move(result)));
}

McpServer::Reply McpServer::ReadResource(const Json& id, const Json& params) {
    if (resources == nullptr) return Reply::Now(MethodNotFound(id, "resources/read"));
    if (!params.IsObject() || !params.Get("uri").IsString()) {
        return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams, "resources/read requires a resource URI"));
    }
    std::string uri = params.Get("uri").AsString();
    // Unknown URIs are rejected before any reader runs, as invalid params rather than as a read
    // failure.
    if (FindResourceByUri(*resources, uri) == nullptr) {
        return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams, "Unknown resource: " + uri));
    }
    if (!readResource) {
        return Reply::Now(ResourceReadResponse(
            id, ResourceReadResult::Failure("app_unavailable", "this application's resources are unavailable"), uri));
    }
    // Without readNeedsEditor every read goes to the editor. Only a URI it reports as not needing
    // one is read here, at once, with no cancellation.
    if (readNeedsEditor && !readNeedsEditor(uri)) {
        // Compiled in, so the same for the whole session: read and written once, then sent as kept.
        auto kept = compiledInReads.find(uri);
        if (kept == compiledInReads.end()) {
            ResourceReadResult read = readResource(uri, nullptr);
            // A failed read is not kept, so the next request for the same uri reads again.
            if (!read.ok) return Reply::Now(ResourceReadResponse(id, std::move(read), uri));
            kept = compiledInReads.emplace(uri, ResourceContentsJson(read.contents, uri).Dump()).first;
        }
        return Reply::Kept(id, kept->second);
    }
    return Reply::Later(
        id,
        [this, id, uri = std::move(uri)](const CallCancellation* cancellation) {
            return ResourceReadResponse(id, readResource(uri, cancellation), uri);
        },
        ResourceReadRefused);
}

McpServer::Reply McpServer::CallTool(const Json& id, const Json& params) {
    // arguments may be omitted and then defaults to an empty object; when present it must be an
    // object.
    if (!params.IsObject() || !params.Get("name").IsString()) {
        return Reply::Now(
            MakeErrorResponse(id, kJsonRpcInvalidParams, "tools/call requires a tool name and object arguments"));
    }
    std::string name = params.Get("name").AsString();
    const ToolDefinition* tool = tools.find(name);
    // An unknown tool name is a JSON-RPC error. Arguments that fail the schema instead become a
    // tool error result the model can act on.
    if (tool == nullptr) return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams, "Unknown tool: " + name));
    Json arguments = Json::MakeObject();
    if (params.Contains("arguments")) {
        const Json& given = params.Get("arguments");
        if (!given.IsObject()) {
            return Reply::Now(MakeErrorResponse(id, kJsonRpcInvalidParams, "tool arguments must be an object"));
        }
        arguments = given;
    }
    // Runs against the tool's schema before ValidateArguments, so validation sees the arguments as
    // adjusted.
    WholeNumbersAsIntegers(tool->inputSchema, &arguments);
    std::string reason;
    if (!ValidateArguments(tool->inputSchema, arguments, &reason)) {
        return Reply::Now(MakeResultResponse(id, InvalidArgumentsResult(name + ": " + reason)));
    }
    // Checked after validation, so bad arguments are still reported when no handler is installed.
    if (!callTool) {
        return Reply::Now(
            MakeResultResponse(id, ToolCallResultJson(ToolCallResult::Failure(
                                       "app_unavailable", "this application's automation is unavailable"))));
    }
    return Reply::Later(
        id,
        [this, id, name = std::move(name), arguments = std::move(arguments)](const CallCancellation* cancellation) {
            return MakeResultResponse(id, ToolCallResultJson(callTool(name, arguments, cancellation)));
        },
        ToolCallRefused);
}

const std::string& McpServer::ToolListResultText() {
    // Written once, straight from the definitions: the same bytes as the listing's Dump, without a copy.
    if (!toolListResult) toolListResult = tools.listingText();
    return *toolListResult;
}

void McpServer::Send(Reply reply, McpLineWriter& writer, McpEditorQueue& queue, std::string& buffer) {
    // buffer is reused across messages and cleared first, so nothing from the previous reply is
    // written again.
    buffer.clear();
    switch (reply.kind) {
        case Reply::Kind::None:
            return;
        case Reply::Kind::Response:
            AppendResponseLine(buffer, reply.response);
            break;
        // The large answers an agent asks for again and again: written once, then sent around the
        // request's id.
        case Reply::Kind::KeptResult:
            AppendResultResponseHead(buffer, reply.id);
            // Example: a 40-byte head and a 1000-byte kept result need 40 + 1000 + 1 bytes, the 1
            // being the closing brace. If that exceeds the link limit, an invalid-request response
            // is sent in its place.
            if (buffer.size() + reply.result->size() + 1 > link::kLinkMessageLimit) {
                buffer.clear();
                AppendResponseLine(buffer, MakeInvalidRequestResponse());  // an id too long to answer under
                break;
            }
            // Written in three pieces so the kept text need not be appended to buffer. The closing
            // brace ends the response object the head opened.
            writer.WriteLine({buffer, *reply.result, "}"});
            return;
        // Cancellations name the request by its id as parsed.
        case Reply::Kind::EditorWork: {
            McpEditorQueue::Refusal refusal;
            // When the queue takes the work, its callback writes the response later and nothing is
            // written now. On refusal, the kind's Refused builds an immediate answer from the
            // queue's code and message.
            if (queue.Push(ParsedRequestId(reply.id), std::move(reply.work), &refusal)) return;
            AppendResponseLine(buffer, reply.refused(reply.id, std::move(refusal.code), std::move(refusal.message)));
            break;
        }
    }
    writer.WriteLine(buffer);
}

int McpServer::Run(std::istream& in, std::ostream& out) {
    McpLineWriter writer(out);
    // The queue's callback writes responses from editor work with its own buffer, separate from
    // the one the reading loop uses.
    McpEditorQueue queue([&writer, buffer = std::string()](const Json& response) mutable {
        buffer.clear();
        AppendResponseLine(buffer, response);
        writer.WriteLine(buffer);
    });
    // Published so OnCancelled can reach the queue while Run serves; cleared only after the queue
    // has finished.
    editorQueue = &queue;
    // A tied output stream is flushed before every read, on this thread, while the worker may be
    // writing it.
    std::ostream* const tied = in.tie(nullptr);
    std::string line;
    std::string buffer;
    std::string overlongId;
    // Once answers can no longer be written, the client cannot use more work: reading stops.
    while (!writer.Failed()) {
        // overlongId receives the id text of a line too long to keep, when one was found there.
        const McpLineStatus status = ReadBoundedLine(in, line, link::kLinkMessageLimit, &overlongId);
        if (status == McpLineStatus::End) break;
        if (status == McpLineStatus::TooLong) {
            // Answered under the request's id when the line had one, so the client's call ends now.
            Send(Reply::Now(MakeErrorResponse(RequestIdFromText(overlongId), kJsonRpcParseError,
                                              "message exceeds the maximum line length")),
                 writer, queue, buffer);
            continue;
        }
        // Blank lines are skipped without an answer.
        if (line.empty()) continue;
        Json message;
        std::string error;
        if (!Json::Parse(line, &message, &error)) {
            Send(Reply::Now(MakeParseErrorResponse("invalid JSON: " + error)), writer, queue, buffer);
            continue;
        }
        // Works from the raw line as well as the parsed message, so it must run before Dispatch
        // sees the message.
        KeepExactRequestId(line, message);
        Send(Dispatch(message), writer, queue, buffer);
    }
    // Queued work completes here, before the queue and writer go out of scope. Only then is
    // editorQueue cleared and the stream's tie restored.
    queue.Finish();
    editorQueue = nullptr;
    in.tie(tied);
    // Always 0, whether input ended or writing failed.
    return 0;
}

}  // namespace wn::automation
