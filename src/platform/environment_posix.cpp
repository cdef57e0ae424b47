/*
 * Reads and changes the process environment through the C library; text is passed through
 * unchanged as UTF-8.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace wn::platform {

std::optional<std::string> GetEnvironmentUtf8(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::vector<std::pair<std::string, std::string>> ListEnvironment() {
    std::vector<std::pair<std::string, std::string>> entries;
    // Each entry has the form name=value. Searching for '=' from the second character keeps a
    // leading '=' in the name, and entries without '=' are skipped.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string text(*entry);
        if (text.size() < 2) continue;
        std::size_t eq = text.find('=', 1);
        if (eq == std::string::npos) continue;
        entries.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    }
    return entries;
}

bool SetEnvironmentUtf8(const std::string& name, const std::string& value) {
    // The last argument 1 replaces an existing value instead of keeping it.
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool UnsetEnvironmentUtf8(const std::string& name) {
    return ::unsetenv(name.c_str()) == 0;
}

// Does nothing; POSIX consoles have no code page to switch.
void SetConsoleOutputUtf8() {}

}  // namespace wn::platform
