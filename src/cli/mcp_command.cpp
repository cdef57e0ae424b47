#include "automation/bridge_client.h"
#include "automation/mcp_bridge.h"
#include "catalog/resource_catalog.h"
#include "catalog/tool_catalog.h"
#include "cli/cli_context.h"
#include "cli/resource_reader.h"

namespace wn::cli {

int RunMcpCommand(CliStreams streams) {
    automation::BridgeOptions options;
    options.connectTimeoutMs = automation::kBridgeConnectTimeoutMs;
    options.callTimeoutMs = automation::kBridgeCallTimeoutMs;
    automation::BridgeClient client(std::move(options));
    automation::ResourceReader reader = [&client](std::string_view uri) { return ReadResource(client, uri); };
    return automation::RunMcpBridge(catalog::ToolCatalog(), catalog::ResourceCatalog(), std::move(reader),
                                    streams.in, streams.out);
}

}  // namespace wn::cli
