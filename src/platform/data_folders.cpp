/*
 * Works out the per-user data root and the paths of the standard files and folders below it, then
 * creates those folders. The root comes from an environment override named after the app's
 * internal name, or else from the local application data folder. A relative override is made
 * absolute once and cached, so later lookups of the same text give the same root.
 * ResolveDataFolders needs the system folders and the root, fills every path from them, and then
 * creates folders. Only a failure to create the root fails the whole call.
 */
#include "platform/data_folders.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/app_identity.h"
#include "platform/environment.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace wn::platform {

namespace {

#ifdef _WIN32
// Only used by JoinPathText, and only when the left part does not already end in a separator.
// IsSeparator accepts both slashes on every platform.
constexpr wchar_t kSeparator = L'\\';
#else
constexpr wchar_t kSeparator = L'/';
#endif

bool IsSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

// Only a to z change, so an internal name "app" gives the variable "APP_DATA_DIR". Other
// characters pass through unchanged.
std::wstring UpperAscii(std::wstring text) {
    for (auto& c : text) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return text;
}

// A relative override is taken against the current directory of its first use and kept,
// so a later change of directory cannot move the data root under a running process.
std::wstring AbsoluteOverride(const std::string& value) {
    // Both statics are shared by all threads; the lock makes the lookup and the first resolution
    // of a text happen once. The map is keyed by the raw override text.
    static std::mutex mutex;
    static std::map<std::string, std::wstring> resolved;
    std::lock_guard lock(mutex);
    if (auto found = resolved.find(value); found != resolved.end()) return found->second;
    const std::filesystem::path path = PathFromUtf8(value);
    std::error_code error;
    std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path, error);
    // When the current directory cannot be read, the relative path is kept as given.
    if (error) absolute = path;
    std::wstring text = PathToWide(absolute.lexically_normal());
    while (text.size() > 1 && IsSeparator(text.back()) && !(text.size() == 3 && text[1] == L':')) text.pop_back();
    resolved.emplace(value, text);
    return text;
}

// create_directories reports no error when the folder already exists. The is_directory check then
// turns an existing file of that name into false.
bool CreateFolder(const std::wstring& folder) {
    std::error_code error;
    const std::filesystem::path path = PathFromWide(folder);
    std::filesystem::create_directories(path, error);
    if (error) return false;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

// "C:\a" + "b" gives "C:\a\b", "/tmp/" + "b" gives "/tmp/b", and an empty left gives the right
// part as it is.
std::wstring JoinPathText(const std::wstring& left, const std::wstring& right) {
    if (left.empty()) return right;
    if (IsSeparator(left.back())) return left + right;
    return left + kSeparator + right;
}

std::optional<std::wstring> ResolveDataRoot() {
    const std::wstring& name = AppIdentity::Current().internalName;
    const std::string overrideName = WideToUtf8(UpperAscii(name)) + "_DATA_DIR";
    // A variable that is set but empty counts as unset, so the default location is used.
    if (auto value = GetEnvironmentUtf8(overrideName); value && !value->empty()) {
        // An absolute override is used exactly as written, without normalising or stripping. A
        // relative one goes through the cache.
        return PathFromUtf8(*value).is_absolute() ? Utf8ToWide(*value) : AbsoluteOverride(*value);
    }
    const auto localAppData = LocalAppDataFolder();
    if (!localAppData) return std::nullopt;
    return JoinPathText(*localAppData, name);
}

std::optional<DataFolders> ResolveDataFolders() {
    const auto localAppData = LocalAppDataFolder();
    const auto temp = UserTempFolder();
    const auto executable = RunningExecutablePath();
    // All three system paths must be known, even when the override alone would give the root.
    if (!localAppData || !temp || !executable) return std::nullopt;
    auto root = ResolveDataRoot();
    if (!root) return std::nullopt;

    const std::wstring name = AppIdentity::Current().internalName;
    DataFolders folders;
    folders.root = std::move(*root);
    const auto& identity = AppIdentity::Current();
    folders.cacheFolder = JoinPathText(folders.root, L"Cache");
    // The temp folder sits under the system temp folder, not under the data root.
    folders.tempFolder = JoinPathText(*temp, name);
    std::wstring executableFolder = *executable;
    while (!executableFolder.empty() && !IsSeparator(executableFolder.back())) executableFolder.pop_back();
    while (!executableFolder.empty() && IsSeparator(executableFolder.back())) executableFolder.pop_back();
    folders.executableFolder = executableFolder;
    folders.libraryFile = JoinPathText(folders.root, identity.libraryFileName);
    folders.settingsFile = JoinPathText(folders.root, identity.settingsFileName);
    folders.workspacesFile = JoinPathText(folders.root, identity.workspacesFileName);
    folders.secondWorkspacesFile = folders.workspacesFile;
    folders.folderAccessFile = JoinPathText(folders.root, L"folder-access.dat");
    folders.startupLog = JoinPathText(folders.root, L"startup.log");
    folders.autosaveFolder = JoinPathText(folders.root, L"Autosave");
    folders.peaksFolder = JoinPathText(folders.cacheFolder, L"peaks");
    folders.filmstripsFolder = JoinPathText(folders.cacheFolder, L"filmstrips");
    folders.proxiesFolder = JoinPathText(folders.cacheFolder, L"proxies");
    folders.previewsFolder = JoinPathText(folders.cacheFolder, L"previews");

    // Only the root is required. The folders below are attempted in the order listed, and the
    // results of those attempts are ignored.
    if (!CreateFolder(folders.root)) return std::nullopt;
    // A cache kept on a drive that is not plugged in, or a file where a folder belongs, is the editor's
    // to sort out; it must not cost a caller the root.
    for (const std::wstring* folder :
         {&folders.cacheFolder, &folders.tempFolder, &folders.autosaveFolder, &folders.peaksFolder,
          &folders.filmstripsFolder, &folders.proxiesFolder, &folders.previewsFolder}) {
        CreateFolder(*folder);
    }
    return folders;
}

}  // namespace wn::platform
