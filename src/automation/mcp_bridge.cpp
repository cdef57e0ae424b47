/*
 * Runs the MCP server over the given streams with every tool call forwarded through the bridge
 * client, returning the server's exit code once input ends.
 */
#include "automation/mcp_bridge.h"

#include <utility>

namespace wn::automation {

int RunMcpBridge(const BridgeClient& client, ToolSource tools, const std::vector<ResourceDefinition>& resources,
                 ResourceReader readResource, ResourceNeedsEditor readNeedsEditor, std::istream& in,
                 std::ostream& out) {
    McpServer server(std::move(tools), ForwardToolCall(client), &resources, std::move(readResource),
                     std::move(readNeedsEditor));
    return server.Run(in, out);
}

}  // namespace wn::automation
