/*
 * Makes and checks the private folder on Windows, where only its kind is checked: it must be a
 * folder and not a reparse point, so a junction or symbolic link is refused.
 */
#include "platform/private_folder.h"

#include <windows.h>

#include "platform/failure.h"
#include "platform/text.h"

namespace wn::platform {

bool EnsurePrivateFolder(const std::filesystem::path& folder, bool create, std::string* error) {
    if (create && !CreateDirectoryW(folder.c_str(), nullptr)) {
        const DWORD code = GetLastError();
        // An existing path passes here even when it is a file; the attribute test below rejects
        // anything but a plain folder.
        if (code != ERROR_ALREADY_EXISTS) {
            return Fail(error, "CreateDirectoryW failed with error " + std::to_string(code));
        }
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // The path's own attributes are read, so a reparse point shows its flag instead of its
        // target's kind.
        return Fail(error, "GetFileAttributesW failed with error " + std::to_string(GetLastError()));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return Fail(error, "the folder " + WideToUtf8(folder.wstring()) + " is not a private folder of this user");
    }
    return true;
}

}  // namespace wn::platform
