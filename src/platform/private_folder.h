#pragma once
// A folder that only the current user may enter, for files other users must neither read nor plant.

#include <filesystem>
#include <string>

namespace wn::platform {

// With create set, makes the folder (mode 0700 on POSIX) when it is missing; then checks that it is
// a real folder, not a link, owned by this user, that nobody else may read, write or enter. On
// Windows, where a user's folders are guarded by their access lists, it checks that it is a folder
// and not a link.
[[nodiscard]] bool EnsurePrivateFolder(const std::filesystem::path& folder, bool create, std::string* error);

}  // namespace wn::platform
