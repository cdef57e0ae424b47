#pragma once
// The system's file and folder pickers and the save-changes question, modal to one owner window.
// Real on Windows (common item dialogs, message box); elsewhere no service can be made.
// The caller's thread must be the owner's UI thread with COM initialised (single-threaded).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wn::platform {

struct FileFilter {
    std::wstring name;
    std::vector<std::wstring> extensions;  // png, .png or *.png
};

struct SaveDialogOptions {
    std::wstring title;
    std::wstring defaultName;
    std::wstring initialFolder;
    std::vector<FileFilter> filters;
    bool overwritePrompt = true;
};

struct AccessGrant {
    std::wstring path;
    std::vector<std::uint8_t> bookmark;  // always empty on Windows
    std::int32_t kind = 0;
};

enum class SaveChangesChoice : int { Save = 0, Discard = 1, Cancel = 2 };

class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual std::optional<AccessGrant> ChooseFolder(std::wstring_view title, std::int32_t kind,
                                                    const std::filesystem::path& initialFolder) = 0;
    virtual void ChooseFolderAsync(std::wstring_view title, std::int32_t kind,
                                   const std::filesystem::path& initialFolder,
                                   std::function<void(std::optional<AccessGrant>)> completion) = 0;
    virtual std::optional<std::filesystem::path> OpenFile(std::wstring_view title,
                                                          const std::vector<FileFilter>& filters) = 0;
    virtual std::pair<std::optional<std::filesystem::path>, std::optional<AccessGrant>> OpenFileWithGrant(
        std::wstring_view title, const std::vector<FileFilter>& filters) = 0;
    virtual std::vector<std::filesystem::path> OpenFiles(std::wstring_view title,
                                                         const std::vector<FileFilter>& filters) = 0;
    virtual std::pair<std::vector<std::filesystem::path>, std::vector<AccessGrant>> OpenFilesWithGrants(
        std::wstring_view title, const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::filesystem::path> SaveFile(const SaveDialogOptions& options) = 0;
    virtual void SaveFileAsync(const SaveDialogOptions& options,
                               std::function<void(std::optional<std::filesystem::path>)> completion) = 0;
    virtual SaveChangesChoice AskSaveChanges(std::wstring_view documentName) = 0;
};

// owner is the window handle (may be null). Null when no service can be made; reason, when
// given, then says why.
std::unique_ptr<DialogService> CreateDialogService(void* owner, std::string* reason = nullptr);

// The rules of the dialogs, apart from the dialogs.
// Translated filter names and their patterns, in filter order.
struct FileTypeSpecs {
    std::vector<std::wstring> names;
    std::vector<std::wstring> patterns;
};
FileTypeSpecs BuildFileTypeSpecs(const std::vector<FileFilter>& filters);
// png -> *.png, .png -> *.png, *.png unchanged, joined with ";"; no extensions -> *.*
std::wstring FilterPattern(const FileFilter& filter);
// From the first filter's first extension without leading "." and "*"; none when there is no
// filter or the first has no extension.
std::optional<std::wstring> DefaultExtensionFor(const std::vector<FileFilter>& filters);

enum class PickerKind { OpenFile, OpenFiles, ChooseFolder, SaveFile };
// The dialog's option flags after adding the operation's own to the current ones.
std::uint32_t PickerOptionFlags(PickerKind kind, std::uint32_t current, bool overwritePrompt = true);

// The weakly canonical path of an existing location; none when it does not exist.
std::optional<AccessGrant> MakeAccessGrant(const std::filesystem::path& path, std::int32_t kind);

// "Save changes to "{0}" before closing?"
extern const wchar_t* const kSaveChangesTemplate;

}  // namespace wn::platform
