#pragma once
// One message of the editor link: a JSON object written as one line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace wn::link {

enum class LinkMessageKind : std::int32_t {
    Hello = 0,
    Heartbeat = 1,
    TransportSync = 2,
    ClipSaved = 3,
    MixdownReady = 4,
    MarkersChanged = 5,
    AutomationRequest = 6,
    AutomationResponse = 7,
    Unknown = 8,
};

struct LinkMessage {
    std::string id;
    LinkMessageKind kind = LinkMessageKind::Unknown;
    std::string sender;
    platform::Json payload;
};

inline constexpr std::string_view kLinkProtocol = "wn-link";
inline constexpr std::int64_t kLinkVersion = 1;

// Longest accepted incoming line. A tool call larger than this could never reach the editor, so the MCP
// server's input lines and the argument files of the command line are bounded by it too.
inline constexpr std::size_t kLinkMessageLimit = 8388608;

// The wire line of the message, line feed included.
std::string SerializeLinkMessage(const LinkMessage& message);
// Parses one received line (without its line end). On failure message is untouched.
[[nodiscard]] bool ParseLinkMessage(std::string_view line, LinkMessage* message, std::string* error);

std::string_view LinkMessageKindName(LinkMessageKind kind);
LinkMessageKind ParseLinkMessageKind(std::string_view name);

// 32 lower-case hex digits: 64 random bits, then the steady clock in nanoseconds.
std::string MakeInstanceToken();
platform::Json CapabilitiesJson(const std::vector<std::string>& capabilities);

}  // namespace wn::link
