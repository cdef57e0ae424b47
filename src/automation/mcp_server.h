#pragma once
// The MCP server: answers from the catalogs it is given and hands tool calls and resource reads to its
// two handlers. Requests reach it as parsed JSON-RPC messages (HandleMessage) or as lines (Run).

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/mcp_jsonrpc.h"
#include "automation/mcp_line_transport.h"
#include "automation/tool_types.h"
#include "platform/app_identity.h"
#include "platform/json.h"

namespace wn::automation {

class McpEditorQueue;

// The protocol versions the server speaks, newest first. A client asking for one of them gets it;
// any other request is answered with the newest.
inline constexpr std::string_view kMcpProtocolVersions[] = {"2025-11-25", "2025-06-18", "2025-03-26", "2024-11-05"};

std::string_view NegotiateProtocolVersion(std::string_view requested);

// Whether reading a resource goes to the editor (and so waits its turn behind tool calls). Empty: every read does.
using ResourceNeedsEditor = std::function<bool(std::string_view uri)>;

class McpServer {
  public:
    McpServer(ToolSource tools, ToolCallHandler callTool, const std::vector<ResourceDefinition>* resources,
              ResourceReader readResource, ResourceNeedsEditor readNeedsEditor = {});
    McpServer(const std::vector<ToolDefinition>& tools, ToolCallHandler callTool,
              const std::vector<ResourceDefinition>* resources, ResourceReader readResource,
              ResourceNeedsEditor readNeedsEditor = {});

    // The response to one parsed message, or nothing for a notification. Work for the editor runs
    // here, on the caller's thread.
    std::optional<platform::Json> HandleMessage(const platform::Json& message);

    // Serves lines from in until it ends; every response is one line on out, flushed at once.
    // Tool calls and editor-backed reads run in order on one worker while the other requests are
    // answered at once; one that finds the queue full is refused at once as busy. At the end of
    // input the queued work finishes before Run returns 0.
    [[nodiscard]] int Run(std::istream& in, std::ostream& out);

    bool IsReady() const { return ready; }

  private:
    struct Reply;
    struct MethodRow;
    struct NotificationRow;
    static const MethodRow* FindMethod(std::string_view method);
    static const NotificationRow* FindNotification(std::string_view method);

    // What one message asks for, without running any editor work.
    Reply Dispatch(const platform::Json& message);
    void Send(Reply reply, McpLineWriter& writer, McpEditorQueue& queue, std::string& buffer);

    Reply Initialize(const platform::Json& id, const platform::Json& params);
    Reply Ping(const platform::Json& id, const platform::Json& params);
    Reply ListTools(const platform::Json& id, const platform::Json& params);
    Reply ListResources(const platform::Json& id, const platform::Json& params);
    Reply ReadResource(const platform::Json& id, const platform::Json& params);
    Reply CallTool(const platform::Json& id, const platform::Json& params);
    void OnInitialized(const platform::Json& params);
    void OnCancelled(const platform::Json& params);

    const std::string& ToolListResultText();

    ToolSource tools;
    ToolCallHandler callTool;
    const std::vector<ResourceDefinition>* resources;
    ResourceReader readResource;
    ResourceNeedsEditor readNeedsEditor;
    bool initialized = false;
    bool ready = false;
    // The catalog never changes while the server runs, so its listing is written once.
    std::optional<std::string> toolListResult;
    // The results of reading compiled-in resources, by uri, written on their first read.
    std::map<std::string, std::string> compiledInReads;
    // Set while Run serves lines: where editor work waits and cancellations go.
    McpEditorQueue* editorQueue = nullptr;
};

std::string ServerInstructions(const platform::AppIdentity& identity);

}  // namespace wn::automation
