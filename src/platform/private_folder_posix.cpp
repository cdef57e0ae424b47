/*
 * Makes and checks the user's private folder on POSIX: mkdir with mode 0700, then lstat on the
 * path itself, so a symbolic link is judged as a link, not a folder, and every failure goes to
 * Fail with an errno text.
 */
#include "platform/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/failure.h"

namespace wn::platform {

namespace {

std::string ErrnoText(std::string_view function, int code) {
    return std::string(function) + " failed with error " + std::to_string(code) + " (" + std::strerror(code) + ")";
}

}  // namespace

bool EnsurePrivateFolder(const std::filesystem::path& folder, bool create, std::string* error) {
    // EEXIST passes, since an existing path is judged by the checks below.
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Fail(error, ErrnoText("mkdir", errno));
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return Fail(error, ErrnoText("lstat", errno));
    // The 077 bits are group and other permissions; any one set fails.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0) {
        return Fail(error, "the folder " + folder.string() + " is not a private folder of this user");
    }
    return true;
}

}  // namespace wn::platform
