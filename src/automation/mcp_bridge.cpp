#include "automation/mcp_bridge.h"

#include <iostream>
#include <utility>

#include "automation/bridge_client.h"
#include "automation/mcp_server.h"

namespace wn::automation {

int RunMcpBridge(const std::vector<ToolDefinition>& tools, const std::vector<ResourceDefinition>& resources,
                 ResourceReader readResource, std::istream& in, std::ostream& out) {
    BridgeOptions options;
    options.connectTimeoutMs = kBridgeConnectTimeoutMs;
    options.callTimeoutMs = kBridgeCallTimeoutMs;
    BridgeClient client(std::move(options));
    McpServer server(tools, ForwardToolCall(client), &resources, std::move(readResource));
    return server.Run(in, out);
}

int RunMcpBridge(const std::vector<ToolDefinition>& tools, const std::vector<ResourceDefinition>& resources,
                 ResourceReader readResource) {
    return RunMcpBridge(tools, resources, std::move(readResource), std::cin, std::cout);
}

}  // namespace wn::automation
