/*
 * Connects "zorv mcp" to the bridge. It supplies one client, the catalog's tools and resources,
 * and a resource reader that routes reads through that same client, then runs the bridge on the
 * command's streams until it returns.
 */
#include "cli/mcp_command.h"
#include "automation/bridge_client.h"
#include "automation/mcp_bridge.h"
#include "automation/mcp_line_transport.h"
#include "catalog/resource_catalog.h"
#include "catalog/tool_catalog.h"
#include "cli/resource_reader.h"

namespace wn::cli {

int RunMcpCommand(CliStreams streams) {
    // One client, with the default name, folder and timeouts, serves tool calls and editor-backed reads.
    automation::BridgeClient client(automation::BridgeOptions{});
    // The lambda captures client by reference. That is sound because client lives in this frame
    // until RunMcpBridge returns.
    automation::ResourceReader reader = [&client](std::string_view uri,
                                                  const automation::CallCancellation* cancellation) {
        return ReadResource(client, uri, cancellation);
    };
    // Called before the bridge starts reading from the input stream.
    automation::ReadStandardInputAsBinary();
    return automation::RunMcpBridge(client, catalog::CatalogToolSource(), catalog::ResourceCatalog(), std::move(reader),
                                    ReadsFromEditor, streams.in, streams.out);
}

}  // namespace wn::cli
