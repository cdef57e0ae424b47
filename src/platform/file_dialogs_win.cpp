/*
 * Implements the dialog service with COM file dialogs and a message box, each shown modally to the
 * owner window. Every picker creates a dialog, sets its options and translated title through
 * Prepare, adds filters and the start folder, then shows it and reads the chosen shell items as
 * file system paths. ComRef releases each interface on every return. The asynchronous variants run
 * the synchronous dialog and then call the completion before returning. The grant variants build
 * grants from the chosen paths afterwards.
 */
#include "platform/file_dialogs.h"

#include <windows.h>

#include <shobjidl.h>

#include "platform/app_identity.h"
#include "platform/translation.h"

namespace wn::platform {

namespace {

// Releases one COM interface on every way out.
template <typename T>
class ComRef {
  public:
    // Out and OutVoid hand the slot to a COM call that fills it. Use them only while it is empty,
    // because a held pointer would be overwritten without Release.
    ComRef() = default;
    ~ComRef() {
        if (pointer_ != nullptr) pointer_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

  private:
    T* pointer_ = nullptr;
};

std::optional<std::filesystem::path> DialogResultPath(IShellItem* item) {
    if (item == nullptr) return std::nullopt;
    PWSTR name = nullptr;
    // Items with no file system path, such as virtual shell locations, give none.
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name)) || name == nullptr) return std::nullopt;
    std::filesystem::path path(name);
    // The shell allocated the name, so it is freed with CoTaskMemFree once it has been copied into
    // the path.
    CoTaskMemFree(name);
    return path;
}

// The (name, pattern) pairs point into specs, which must outlive the dialog call.
std::vector<COMDLG_FILTERSPEC> FilterSpecArray(const FileTypeSpecs& specs) {
    std::vector<COMDLG_FILTERSPEC> array;
    // Expects names and patterns of equal length, as BuildFileTypeSpecs makes them.
    for (std::size_t i = 0; i < specs.names.size(); ++i) {
        array.push_back({specs.names[i].c_str(), specs.patterns[i].c_str()});
    }
    return array;
}

void SetInitialFolder(IFileDialog* dialog, const std::filesystem::path& folder) {
    if (folder.empty()) return;
    ComRef<IShellItem> item;
    // When the folder cannot be parsed or no longer exists, the dialog keeps its own starting
    // folder.
    if (SUCCEEDED(SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem, item.OutVoid())) && item) {
        dialog->SetFolder(item.get());
    }
}

bool Prepare(IFileDialog* dialog, PickerKind kind, std::wstring_view title, bool overwritePrompt = true) {
    FILEOPENDIALOGOPTIONS options = 0;
    // SetOptions replaces the whole set, so the current options are read first and extended.
    if (FAILED(dialog->GetOptions(&options))) return false;
    dialog->SetOptions(PickerOptionFlags(kind, options, overwritePrompt));
    const std::wstring caption = TrLabel(title);
    dialog->SetTitle(caption.c_str());
    return true;
}

class WindowsDialogService final : public DialogService {
  public:
    explicit WindowsDialogService(HWND owner) : owner_(owner) {}

    std::optional<AccessGrant> ChooseFolder(std::wstring_view title, std::int32_t kind,
                                            const std::filesystem::path& initialFolder) override {
        ComRef<IFileOpenDialog> dialog;
        if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                    dialog.OutVoid())) ||
            !dialog || !Prepare(dialog.get(), PickerKind::ChooseFolder, title)) {
            return std::nullopt;
        }
        SetInitialFolder(dialog.get(), initialFolder);
        // Cancelling the dialog also makes Show fail, so a cancel gives none, just like an error.
        if (FAILED(dialog->Show(owner_))) return std::nullopt;
        ComRef<IShellItem> item;
        if (FAILED(dialog->GetResult(item.Out()))) return std::nullopt;
        const auto path = DialogResultPath(item.get());
        if (!path) return std::nullopt;
        return MakeAccessGrant(*path, kind);
    }

    void ChooseFolderAsync(std::wstring_view title, std::int32_t kind, const std::filesystem::path& initialFolder,
                           std::function<void(std::optional<AccessGrant>)> completion) override {
        // With no completion, no dialog is shown.
        if (!completion) return;
        // Runs on the calling thread: the completion is called before this method returns.
        completion(ChooseFolder(title, kind, initialFolder));
    }

    std::optional<std::filesystem::path> OpenFile(std::wstring_view title,
                                                  const std::vector<FileFilter>& filters) override {
        ComRef<IFileOpenDialog> dialog;
        if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                    dialog.OutVoid())) ||
            !dialog || !Prepare(dialog.get(), PickerKind::OpenFile, title)) {
            return std::nullopt;
        }
        // specs must stay alive until Show returns, because the array's entries point into its
        // strings.
        const FileTypeSpecs specs = BuildFileTypeSpecs(filters);
        const auto array = FilterSpecArray(specs);
        if (!array.empty()) dialog->SetFileTypes(static_cast<UINT>(array.size()), array.data());
        if (FAILED(dialog->Show(owner_))) return std::nullopt;
        ComRef<IShellItem> item;
        if (FAILED(dialog->GetResult(item.Out()))) return std::nullopt;
        return DialogResultPath(item.get());
    }

    std::pair<std::optional<std::filesystem::path>, std::optional<AccessGrant>> OpenFileWithGrant(
        std::wstring_view title, const std::vector<FileFilter>& filters) override {
        auto path = OpenFile(title, filters);
        std::optional<AccessGrant> grant;
        // A picked file gets a grant of kind 0; a path that has vanished by then gives no grant.
        if (path) grant = MakeAccessGrant(*path, 0);
        return {std::move(path), std::move(grant)};
    }

    std::vector<std::filesystem::path> OpenFiles(std::wstring_view title,
                                                 const std::vector<FileFilter>& filters) override {
        std::vector<std::filesystem::path> paths;
        ComRef<IFileOpenDialog> dialog;
        if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                    dialog.OutVoid())) ||
            !dialog || !Prepare(dialog.get(), PickerKind::OpenFiles, title)) {
            return paths;
        }
        const FileTypeSpecs specs = BuildFileTypeSpecs(filters);
        const auto array = FilterSpecArray(specs);
        if (!array.empty()) dialog->SetFileTypes(static_cast<UINT>(array.size()), array.data());
        if (FAILED(dialog->Show(owner_))) return paths;
        ComRef<IShellItemArray> results;
        DWORD count = 0;
        // Any failure here gives an empty list, just like a cancel.
        if (FAILED(dialog->GetResults(results.Out())) || !results || FAILED(results->GetCount(&count))) return paths;
        for (DWORD i = 0; i < count; ++i) {
            ComRef<IShellItem> item;
            // Items that cannot be read or that have no file system path are skipped, so the list
            // can be shorter than count.
            if (FAILED(results->GetItemAt(i, item.Out()))) continue;
            if (auto path = DialogResultPath(item.get())) paths.push_back(std::move(*path));
        }
        return paths;
    }

    std::pair<std::vector<std::filesystem::path>, std::vector<AccessGrant>> OpenFilesWithGrants(
        std::wstring_view title, const std::vector<FileFilter>& filters) override {
        auto paths = OpenFiles(title, filters);
        std::vector<AccessGrant> grants;
        // Grants are made only for paths that still exist, so the two lists need not line up by
        // index.
        for (const auto& path : paths) {
            if (auto grant = MakeAccessGrant(path, 0)) grants.push_back(std::move(*grant));
        }
        return {std::move(paths), std::move(grants)};
    }

    std::optional<std::filesystem::path> SaveFile(const SaveDialogOptions& options) override {
        ComRef<IFileSaveDialog> dialog;
        if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                    dialog.OutVoid())) ||
            !dialog || !Prepare(dialog.get(), PickerKind::SaveFile, options.title, options.overwritePrompt)) {
            return std::nullopt;
        }
        // Called even when defaultName is empty.
        dialog->SetFileName(options.defaultName.c_str());
        SetInitialFolder(dialog.get(), options.initialFolder);
        const FileTypeSpecs specs = BuildFileTypeSpecs(options.filters);
        const auto array = FilterSpecArray(specs);
        if (!array.empty()) {
            dialog->SetFileTypes(static_cast<UINT>(array.size()), array.data());
            // A default extension is set only when there are filters, and then from the first
            // filter's first extension.
            if (const auto extension = DefaultExtensionFor(options.filters)) {
                dialog->SetDefaultExtension(extension->c_str());
            }
        }
        if (FAILED(dialog->Show(owner_))) return std::nullopt;
        ComRef<IShellItem> item;
        if (FAILED(dialog->GetResult(item.Out()))) return std::nullopt;
        return DialogResultPath(item.get());
    }

    void SaveFileAsync(const SaveDialogOptions& options,
                       std::function<void(std::optional<std::filesystem::path>)> completion) override {
        if (!completion) return;
        completion(SaveFile(options));
    }

    SaveChangesChoice AskSaveChanges(std::wstring_view documentName) override {
        const std::wstring text = FormatText(kSaveChangesTemplate, {documentName});
        const int answer = MessageBoxW(owner_, text.c_str(), AppIdentity::Current().displayName.c_str(),
                                       MB_ICONWARNING | MB_YESNOCANCEL);
        if (answer == IDYES) return SaveChangesChoice::Save;
        if (answer == IDNO) return SaveChangesChoice::Discard;
        // With Yes, No and Cancel buttons, closing the box counts as Cancel, and any other answer
        // does too.
        return SaveChangesChoice::Cancel;
    }

  private:
    HWND owner_;
};

}  // namespace

// Always makes a service on Windows; owner may be null, and reason is left untouched.
std::unique_ptr<DialogService> CreateDialogService(void* owner, std::string*) {
    return std::make_unique<WindowsDialogService>(static_cast<HWND>(owner));
}

}  // namespace wn::platform
