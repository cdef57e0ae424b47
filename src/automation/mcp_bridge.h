#pragma once
// zorv mcp: the MCP server whose tool calls go through a bridge client to the running editor.

#include <iosfwd>
#include <vector>

#include "automation/bridge_client.h"
#include "automation/mcp_server.h"
#include "automation/tool_types.h"

namespace wn::automation {

// Serves the streams until input ends; returns the exit code. Tool calls go through the client,
// which must outlive the call.
[[nodiscard]] int RunMcpBridge(const BridgeClient& client, ToolSource tools,
                               const std::vector<ResourceDefinition>& resources, ResourceReader readResource,
                               ResourceNeedsEditor readNeedsEditor, std::istream& in, std::ostream& out);

}  // namespace wn::automation
