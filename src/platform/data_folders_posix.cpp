/*
 * Finds the POSIX user data, temp and executable locations from environment variables and /proc.
 * An empty variable counts as unset, so the next source is tried.
 */
#include "platform/data_folders.h"

#include <limits.h>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/text.h"

namespace wn::platform {

namespace {

std::optional<std::string> NonEmptyVariable(const char* name) {
    auto value = GetEnvironmentUtf8(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace

// $LOCALAPPDATA, else $XDG_DATA_HOME, else ~/.local/share.
std::optional<std::wstring> LocalAppDataFolder() {
    if (auto value = NonEmptyVariable("LOCALAPPDATA")) return Utf8ToWide(*value);
    if (auto value = NonEmptyVariable("XDG_DATA_HOME")) return Utf8ToWide(*value);
    if (auto home = NonEmptyVariable("HOME")) return JoinPathText(Utf8ToWide(*home), L".local/share");
    return std::nullopt;
}

std::optional<std::wstring> UserTempFolder() {
    if (auto value = NonEmptyVariable("TMPDIR")) return Utf8ToWide(*value);
    // Never none here; the trailing slash means JoinPathText adds none of its own.
    return std::wstring(L"/tmp/");
}

std::optional<std::wstring> RunningExecutablePath() {
    char buffer[PATH_MAX];
    // readlink writes no terminating null, so the returned length bounds the text. Zero, or -1
    // when /proc is not mounted, gives none.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::nullopt;
    return Utf8ToWide(std::string_view(buffer, static_cast<std::size_t>(length)));
}

}  // namespace wn::platform
