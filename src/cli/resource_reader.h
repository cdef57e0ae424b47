#pragma once
// Reads one zorv:// resource: the agent guide and the help book from memory, every other one
// as a read-only tool call to the running editor.

#include <string_view>

#include "automation/bridge_client.h"
#include "automation/tool_types.h"

namespace wn::cli {

// A read given up through cancellation (when not null) stops waiting for the editor.
[[nodiscard]] automation::ResourceReadResult ReadResource(automation::BridgeClient& client, std::string_view uri,
                                                          const automation::CallCancellation* cancellation);
// The same with any tool-call handler in place of the bridge client.
[[nodiscard]] automation::ResourceReadResult ReadResourceVia(const automation::ToolCallHandler& callTool,
                                                             std::string_view uri,
                                                             const automation::CallCancellation* cancellation);
// False for the documents compiled into zorv, which are read without the editor.
bool ReadsFromEditor(std::string_view uri);

}  // namespace wn::cli
