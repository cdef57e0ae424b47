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

// Resolves the folders afresh and creates them; none when the system cannot tell where they are
// or a folder cannot be created. "<INTERNALNAME>_DATA_DIR" replaces the root when set.
std::optional<DataFolders> ResolveDataFolders();

// What the system says, each as a wide path; none on failure.
std::optional<std::wstring> LocalAppDataFolder();
std::optional<std::wstring> UserTempFolder();
std::optional<std::wstring> RunningExecutablePath();

// Joins two path texts with one native separator unless the left one already ends in one.
std::wstring JoinPathText(const std::wstring& left, const std::wstring& right);

}  // namespace wn::platform
