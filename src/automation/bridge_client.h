#pragma once
// Forwards one validated tool call to the running editor over the link and turns whatever
// happens into one ToolCallResult. Shared by the tool command and the MCP server.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "automation/call_cancellation.h"
#include "automation/tool_types.h"
#include "platform/json.h"

namespace wn::automation {

// How long the command line and the MCP server wait for the editor's Hello, and then for its answer.
inline constexpr std::int64_t kBridgeConnectTimeoutMs = 5000;
inline constexpr std::int64_t kBridgeCallTimeoutMs = 30000;

struct BridgeOptions {
    std::string clientName;
    std::wstring appFolder;
    std::int64_t connectTimeoutMs = kBridgeConnectTimeoutMs;
    std::int64_t callTimeoutMs = kBridgeCallTimeoutMs;
};

class BridgeClient {
  public:
    explicit BridgeClient(BridgeOptions options);

    // The call stops waiting once cancellation, when not null, is raised.
    [[nodiscard]] ToolCallResult CallTool(std::string_view tool, const platform::Json& arguments,
                                          const CallCancellation* cancellation) const;
    const BridgeOptions& Options() const { return options_; }

    static std::string NextRequestId(const std::string& clientName);

  private:
    BridgeOptions options_;
};

// The tool-call handler of the MCP server: forwards every call, with its cancellation, to the client unchanged.
// The client must outlive the handler.
ToolCallHandler ForwardToolCall(const BridgeClient& client);

}  // namespace wn::automation
