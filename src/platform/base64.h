#pragma once
// Standard base64 (RFC 4648, with padding), as tool images travel on the link and in MCP results.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wn::platform {

std::string Base64Encode(const std::uint8_t* data, std::size_t size);
std::string Base64EncodeBytes(const std::vector<std::uint8_t>& data);
[[nodiscard]] bool Base64Decode(std::string_view text, std::vector<std::uint8_t>* out);

}  // namespace wn::platform
