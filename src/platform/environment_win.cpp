/*
 * Reads and changes the environment through the wide-character Windows calls, converting names and
 * values between UTF-8 and UTF-16.
 */
#include "platform/environment.h"

#include "platform/text.h"

#include <windows.h>

namespace wn::platform {

std::optional<std::string> GetEnvironmentUtf8(const std::string& name) {
    const std::wstring wide = Utf8ToWide(name);
    SetLastError(ERROR_SUCCESS);
    // With no buffer, the call returns the size needed including the terminating null, or zero. A
    // zero with an error other than "not found" is taken as a variable that is set but empty.
    DWORD size = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (size == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    // For "abc" the size is 4. The second call writes 3 characters plus the null and returns 3,
    // which leaves the value at "abc".
    std::wstring value(size, L'\0');
    DWORD written = GetEnvironmentVariableW(wide.c_str(), value.data(), size);
    if (written >= size) return std::nullopt;  // changed between the two calls
    value.resize(written);
    return WideToUtf8(value);
}

std::vector<std::pair<std::string, std::string>> ListEnvironment() {
    std::vector<std::pair<std::string, std::string>> entries;
    wchar_t* block = GetEnvironmentStringsW();
    if (block == nullptr) return entries;
    // The block is a run of null-terminated entries that ends with an empty one. Names such as
    // "=C:" begin with '='. The search starts at 1, so "=C:=C:\x" gives the name "=C:" and the
    // value "C:\x".
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        std::wstring_view text(entry);
        if (text.size() < 2) continue;
        std::size_t eq = text.find(L'=', 1);
        if (eq == std::wstring_view::npos) continue;
        entries.emplace_back(WideToUtf8(text.substr(0, eq)), WideToUtf8(text.substr(eq + 1)));
    }
    // The block came from GetEnvironmentStringsW and is handed back once every entry has been
    // copied out.
    FreeEnvironmentStringsW(block);
    return entries;
}

bool SetEnvironmentUtf8(const std::string& name, const std::string& value) {
    return SetEnvironmentVariableW(Utf8ToWide(name).c_str(), Utf8ToWide(value).c_str()) != FALSE;
}

bool UnsetEnvironmentUtf8(const std::string& name) {
    // A null value removes the variable.
    return SetEnvironmentVariableW(Utf8ToWide(name).c_str(), nullptr) != FALSE;
}

void SetConsoleOutputUtf8() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace wn::platform
