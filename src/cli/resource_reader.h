#pragma once
// Reads one zorv:// resource: the agent guide and the help book from memory, every other one
// as a read-only tool call to the running editor.

#include <string_view>

#include "automation/bridge_client.h"
#include "automation/tool_types.h"

namespace wn::cli {

automation::ResourceReadResult ReadResource(automation::BridgeClient& client, std::string_view uri);
// The same with any tool-call handler in place of the bridge client.
automation::ResourceReadResult ReadResourceVia(const automation::ToolCallHandler& callTool, std::string_view uri);
// False for the documents compiled into zorv, which are read without the editor.
bool ReadsFromEditor(std::string_view uri);

}  // namespace wn::cli
