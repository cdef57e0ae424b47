#pragma once
// The application's per-user data root and the standard folders below it, shared with the editor.

#include <optional>
#include <string>

namespace wn::platform {

struct DataFolders {
    std::wstring root;
    std::wstring cacheFolder;
    std::wstring tempFolder;
    std::wstring executableFolder;
    std::wstring libraryFile;
    std::wstring settingsFile;
    std::wstring workspacesFile;
    std::wstring secondWorkspacesFile;
    std::wstring folderAccessFile;
    std::wstring startupLog;
    std::wstring autosaveFolder;
    std::wstring peaksFolder;
    std::wstring filmstripsFolder;
    std::wstring proxiesFolder;
    std::wstring previewsFolder;
};

// The data root alone, resolved afresh and creating nothing: "<INTERNALNAME>_DATA_DIR" when set,
// else the local application data folder joined with the internal name; none when the system
// cannot tell where that folder is.
std::optional<std::wstring> ResolveDataRoot();

// Resolves the folders afresh and creates them; none when the system cannot tell where they are
// or the root cannot be created. The other folders belong to the editor and are made when they can
// be: one that cannot (a file or a dangling link in its place) is left as it is.
std::optional<DataFolders> ResolveDataFolders();

// What the system says, each as a wide path; none on failure.
std::optional<std::wstring> LocalAppDataFolder();
std::optional<std::wstring> UserTempFolder();
std::optional<std::wstring> RunningExecutablePath();

// Joins two path texts with one native separator unless the left one already ends in one.
std::wstring JoinPathText(const std::wstring& left, const std::wstring& right);

}  // namespace wn::platform
