/*
 * Asks Windows for the user's local application data folder, the temp folder and the running
 * executable's path, each into a MAX_PATH buffer.
 */
#include "platform/data_folders.h"

#include <windows.h>

#include <shlobj.h>

namespace wn::platform {

std::optional<std::wstring> LocalAppDataFolder() {
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

std::optional<std::wstring> UserTempFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    // A result of MAX_PATH or more is the size the path would have needed, so a path that does not
    // fit gives none. No truncated path is returned.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::wstring(buffer, length);
}

std::optional<std::wstring> RunningExecutablePath() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    // A path that does not fit is truncated to MAX_PATH characters, and that case is caught by
    // this length check.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::wstring(buffer, length);
}

}  // namespace wn::platform
