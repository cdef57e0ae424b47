/*
 * Clipboard stubs for non-Windows builds: both calls fail and give a reason.
 */
#include "platform/clipboard.h"

namespace wn::platform {

namespace {
constexpr const char* kUnavailable = "the clipboard is not available on this platform";
}  // namespace

bool CopyFilesToClipboard(const std::vector<std::filesystem::path>& files, std::wstring_view, std::string* reason) {
    // An empty list reports the same reason as on Windows; any other list reports the clipboard as
    // unavailable.
    if (reason != nullptr) *reason = files.empty() ? "no files to copy" : kUnavailable;
    return false;
}

bool CopyTextToClipboard(std::wstring_view, std::string* reason) {
    if (reason != nullptr) *reason = kUnavailable;
    return false;
}

}  // namespace wn::platform
