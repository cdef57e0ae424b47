/*
 * Turns addresses, symbols, source lines and module facts into the one-line texts of a crash
 * report's frames and module list. The platform's stack walk supplies the numbers, and these
 * functions only format them. Fixed-width hexadecimal comes from one shared helper.
 */
#include "crash/crash_stack.h"

#include <cwchar>

namespace wn::crash {

namespace {

// Formats one value into a 40-character buffer, which has room for the longest format used here:
// "0x%016llX" needs 18 characters plus the terminator.
std::wstring Hex(const wchar_t* format, unsigned long long value) {
    wchar_t buffer[40];
    std::swprintf(buffer, 40, format, value);
    return buffer;
}

}  // namespace

std::wstring PathFileName(std::wstring_view path) {
    // Either separator counts, so "C:\app\lib.dll" and "/usr/lib/x.so" both give the last
    // component, and a path that ends in a separator gives an empty name.
    const std::size_t at = path.find_last_of(L"\\/");
    return std::wstring(at == std::wstring_view::npos ? path : path.substr(at + 1));
}

std::wstring FormatLooseFrame(std::uint64_t address) {
    return Hex(L"0x%016llX", address);
}

std::wstring FormatModuleFrame(std::wstring_view moduleName, std::uint64_t offsetInModule, const FrameSymbol& symbol,
                               const FrameSource& source) {
    std::wstring text(moduleName);
    // The symbol's displacement is shown only when a symbol was found. The module offset is shown
    // only when none was found, after any source tag: offset 0x42 with no symbol reads "lib.dll
    // [a.cpp:7]+0x42".
    if (symbol.found) text += L"!" + symbol.name + Hex(L"+0x%llX", symbol.displacement);
    if (source.found && !source.file.empty()) {
        text += L"  [" + PathFileName(source.file) + L":" + std::to_wstring(source.line) + L"]";
    }
    if (!symbol.found) text += Hex(L"+0x%llX", offsetInModule);
    return text;
}

std::wstring FormatModuleLine(std::wstring_view moduleName, std::uint64_t base, std::uint32_t size,
                              std::uint32_t timestamp, std::wstring_view version) {
    wchar_t buffer[96];
    std::swprintf(buffer, 96, L"  base 0x%016llX size 0x%X timestamp 0x%08X", static_cast<unsigned long long>(base),
                  static_cast<unsigned>(size), static_cast<unsigned>(timestamp));
    std::wstring line = std::wstring(moduleName) + buffer;
    if (!version.empty()) line += L" version " + std::wstring(version);
    return line;
}

}  // namespace wn::crash
