#pragma once
// Putting files and text on the system clipboard (Windows); elsewhere both say they cannot.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wn::platform {

// Offers the files (to paste as copies) and a plain-text form; true when the file list was
// accepted. False for an empty list or when the clipboard stays busy.
[[nodiscard]] bool CopyFilesToClipboard(const std::vector<std::filesystem::path>& files, std::wstring_view text,
                                        std::string* reason = nullptr);
[[nodiscard]] bool CopyTextToClipboard(std::wstring_view text, std::string* reason = nullptr);

// Size in bytes of the file-list block (20-byte header, NUL-terminated wide paths, final NUL).
std::size_t FileListBlockSize(const std::vector<std::filesystem::path>& files);

}  // namespace wn::platform
