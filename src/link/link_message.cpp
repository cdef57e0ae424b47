/*
 * Converts between LinkMessage and the one-line JSON text sent on the link, maps kinds to and from
 * their wire names, and builds instance tokens and capability arrays. Serializing always stamps
 * the protocol and version constants, and parsing refuses any line whose protocol, version or
 * required fields differ, so both ends keep to one format.
 */
#include "link/link_message.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/failure.h"

namespace wn::link {

using platform::Fail;
using platform::Json;

namespace {

// Indexed by the enum's value, so the order must follow LinkMessageKind from Hello (0) to
// AutomationResponse (7); Unknown (8) has no entry.
constexpr std::array<std::string_view, 8> kKindNames = {
    "Hello",        "Heartbeat",      "TransportSync",     "ClipSaved",
    "MixdownReady", "MarkersChanged", "AutomationRequest", "AutomationResponse",
};

}  // namespace

std::string_view LinkMessageKindName(LinkMessageKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    // Unknown, at 8, falls past the table and reads as "Unknown", like any stray cast value.
    if (value < 0 || value >= static_cast<std::int32_t>(kKindNames.size())) return "Unknown";
    return kKindNames[static_cast<std::size_t>(value)];
}

LinkMessageKind ParseLinkMessageKind(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        // Exact, case-sensitive match; the text "Unknown" has no entry and maps to Unknown like
        // any other unlisted name.
        if (kKindNames[i] == name) return static_cast<LinkMessageKind>(i);
    }
    return LinkMessageKind::Unknown;
}

std::string SerializeLinkMessage(const LinkMessage& message) {
    Json object = Json::MakeObject();
    // Protocol and version come from the constants, never from the message.
    object.Set("id", message.id);
    object.Set("payload", message.payload);
    object.Set("protocol", std::string(kLinkProtocol));
    object.Set("sender", message.sender);
    object.Set("type", std::string(LinkMessageKindName(message.kind)));
    object.Set("version", kLinkVersion);
    std::string line = object.Dump();
    line.push_back('\n');
    return line;
}

bool ParseLinkMessage(std::string_view line, LinkMessage* message, std::string* error) {
    if (!message) return false;
    Json value;
    if (!Json::Parse(line, &value, error)) return false;
    if (!value.IsObject()) {
        // A text the caller's string already holds stays.
        if (error && !error->empty()) return false;
        return Fail(error, "link message is not an object");
    }
    // A missing version reads as 0 through AsInt64(0), so it never matches kLinkVersion of 1.
    if (value.Get("protocol").AsString() != kLinkProtocol || value.Get("version").AsInt64(0) != kLinkVersion) {
        return Fail(error, "link protocol or version does not match");
    }
    std::string id = value.Get("id").AsString();
    std::string sender = value.Get("sender").AsString();
    const LinkMessageKind kind = ParseLinkMessageKind(value.Get("type").StringView());
    const Json& payload = value.Get("payload");
    // All fields sit in locals until every check has passed, so a failed parse never half fills
    // message.
    if (id.empty() || sender.empty() || kind == LinkMessageKind::Unknown || !payload.IsObject()) {
        return Fail(error, "link message has invalid required fields");
    }
    message->id = std::move(id);
    message->kind = kind;
    message->sender = std::move(sender);
    message->payload = payload;
    return true;
}

std::string MakeInstanceToken() {
    std::random_device random;
    // Two 32-bit draws fill the high and low halves of the random part.
    const std::uint64_t high = static_cast<std::uint32_t>(random());
    const std::uint64_t low = static_cast<std::uint32_t>(random());
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Room for 32 hex digits plus the terminating NUL; each %016llx pads its value to exactly 16
    // digits.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>((high << 32) | low),
                  static_cast<unsigned long long>(nanoseconds));
    return std::string(text, 32);
}

Json CapabilitiesJson(const std::vector<std::string>& capabilities) {
    Json array = Json::MakeArray();
    // Keeps the given order; an empty list gives an empty array.
    for (const auto& capability : capabilities) array.PushBack(capability);
    return array;
}

}  // namespace wn::link
