#pragma once
// UTF-8 <-> UTF-16 conversion (never fails: bad sequences become U+FFFD), base64,
// and the paths that cross between the two.
// Wide strings hold UTF-16 code units on every platform (one unit per wchar_t).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wn::platform {

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

std::string Base64Encode(const std::uint8_t* data, std::size_t size);
std::string Base64EncodeBytes(const std::vector<std::uint8_t>& data);
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);

// Paths as UTF-8 / UTF-16, the same on both platforms.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::filesystem::path PathFromWide(std::wstring_view text);
std::string PathToUtf8(const std::filesystem::path& path);
std::wstring PathToWide(const std::filesystem::path& path);

// Rewrites a user-visible failure text through the host's hook; without one the text is returned as is.
std::string PostProcessUtf8(std::string text);
// The installed hook (null when none): it rewrites a wide text in place.
using PostProcessHookFunction = void (*)(std::wstring& text);
PostProcessHookFunction CurrentPostProcessHook();

}  // namespace wn::platform
