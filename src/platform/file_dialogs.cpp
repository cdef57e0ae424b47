/*
 * Holds the platform-free rules of the pickers: turning filters into translated names and wildcard
 * patterns, choosing a default extension, building the option flags for each picker kind, and
 * making a grant for a chosen path. The Windows dialog service uses these, so they can be used and
 * tested without showing a dialog.
 */
#include "platform/file_dialogs.h"

#include <system_error>

#include "platform/path_text.h"
#include "platform/translation.h"

namespace wn::platform {

// FormatText puts the document name in place of "{0}".
const wchar_t* const kSaveChangesTemplate = L"Save changes to \"{0}\" before closing?";

namespace {
// OR-ed by PickerOptionFlags into the options the dialog already has.
constexpr std::uint32_t kOverwritePrompt = 0x2;
constexpr std::uint32_t kPickFolders = 0x20;
constexpr std::uint32_t kForceFileSystem = 0x40;
constexpr std::uint32_t kAllowMultiSelect = 0x200;
constexpr std::uint32_t kPathMustExist = 0x800;
constexpr std::uint32_t kFileMustExist = 0x1000;
}  // namespace

std::wstring FilterPattern(const FileFilter& filter) {
    if (filter.extensions.empty()) return L"*.*";
    std::wstring pattern;
    for (const std::wstring& extension : filter.extensions) {
        if (!pattern.empty()) pattern += L';';
        // Extensions {"png", ".jpg", "*.gif"} give "*.png;*.jpg;*.gif". An empty extension gives
        // "*.".
        if (extension.find(L'*') != std::wstring::npos) {
            pattern += extension;
        } else if (!extension.empty() && extension.front() == L'.') {
            pattern += L"*" + extension;
        } else {
            pattern += L"*." + extension;
        }
    }
    return pattern;
}

FileTypeSpecs BuildFileTypeSpecs(const std::vector<FileFilter>& filters) {
    FileTypeSpecs specs;
    for (const FileFilter& filter : filters) {
        specs.names.push_back(TrLabel(filter.name));
        specs.patterns.push_back(FilterPattern(filter));
    }
    return specs;
}

std::optional<std::wstring> DefaultExtensionFor(const std::vector<FileFilter>& filters) {
    if (filters.empty() || filters.front().extensions.empty()) return std::nullopt;
    const std::wstring& first = filters.front().extensions.front();
    const std::size_t start = first.find_first_not_of(L".*");
    // "*.png" gives "png". An extension made only of dots and stars, such as "*", gives an empty
    // string rather than none.
    return start == std::wstring::npos ? std::wstring() : first.substr(start);
}

std::uint32_t PickerOptionFlags(PickerKind kind, std::uint32_t current, bool overwritePrompt) {
    switch (kind) {
        case PickerKind::OpenFile:
            return current | kForceFileSystem | kPathMustExist | kFileMustExist;
        case PickerKind::OpenFiles:
            return current | kForceFileSystem | kPathMustExist | kFileMustExist | kAllowMultiSelect;
        case PickerKind::ChooseFolder:
            return current | kPickFolders | kForceFileSystem | kPathMustExist;
        case PickerKind::SaveFile:
            if (overwritePrompt) return current | kOverwritePrompt | kForceFileSystem | kPathMustExist;
            // A save without the prompt also clears that bit from the current options, so the
            // prompt is off even when the dialog had it on.
            return (current & ~kOverwritePrompt) | kForceFileSystem | kPathMustExist;
    }
    return current;
}

std::optional<AccessGrant> MakeAccessGrant(const std::filesystem::path& path, std::int32_t kind) {
    std::error_code ec;
    // A missing path, or one whose status cannot be read, gives none.
    if (!std::filesystem::exists(std::filesystem::status(path, ec)) || ec) return std::nullopt;
    AccessGrant grant;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // When canonicalising fails, the grant is still returned with the kind set and an empty path.
    if (!ec) grant.path = PathToWide(canonical);
    grant.kind = kind;
    return grant;
}

}  // namespace wn::platform
