#include "platform/path_text.h"

#include "platform/text.h"

namespace wn::platform {

// Windows paths are UTF-16, POSIX paths are bytes taken as UTF-8. Going through our own conversions
// (rather than the library's) means an ill-formed name becomes U+FFFD instead of throwing.

std::filesystem::path PathFromUtf8(std::string_view utf8) {
#ifdef _WIN32
    return std::filesystem::path(Utf8ToWide(utf8));
#else
    return std::filesystem::path(std::string(utf8));
#endif
}

std::filesystem::path PathFromWide(std::wstring_view text) {
#ifdef _WIN32
    return std::filesystem::path(std::wstring(text));
#else
    return std::filesystem::path(WideToUtf8(text));
#endif
}

std::string PathToUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
    return WideToUtf8(path.native());
#else
    return path.native();
#endif
}

std::wstring PathToWide(const std::filesystem::path& path) {
#ifdef _WIN32
    return path.native();
#else
    return Utf8ToWide(path.native());
#endif
}

}  // namespace wn::platform
