#pragma once
// Paths as UTF-8 / UTF-16 text, the same on both platforms (bad sequences become U+FFFD).

#include <filesystem>
#include <string>
#include <string_view>

namespace wn::platform {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::filesystem::path PathFromWide(std::wstring_view text);
std::string PathToUtf8(const std::filesystem::path& path);
std::wstring PathToWide(const std::filesystem::path& path);

}  // namespace wn::platform
