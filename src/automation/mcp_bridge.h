#pragma once
// zorv mcp: the MCP server whose tool calls go through a bridge client to the running editor.

#include <iosfwd>
#include <vector>

#include "automation/tool_types.h"

namespace wn::automation {

// Serves the standard streams until input ends; returns the exit code.
int RunMcpBridge(const std::vector<ToolDefinition>& tools, const std::vector<ResourceDefinition>& resources,
                 ResourceReader readResource);
int RunMcpBridge(const std::vector<ToolDefinition>& tools, const std::vector<ResourceDefinition>& resources,
                 ResourceReader readResource, std::istream& in, std::ostream& out);

}  // namespace wn::automation
