#pragma once
// The text of stack frames and module lines; the walk itself is the platform's.

#include <cstdint>
#include <string>
#include <string_view>

namespace wn::crash {

struct FrameSymbol {
    bool found = false;
    std::wstring name;
    std::uint64_t displacement = 0;
};

struct FrameSource {
    bool found = false;
    std::wstring file;  // full path; the line shows its file name
    std::uint32_t line = 0;
};

// "0x%016llX" for an address outside every module.
std::wstring FormatLooseFrame(std::uint64_t address);
// module!symbol+0xD  [file:line], or module  [file:line]+0xOFFSET when no symbol was found.
std::wstring FormatModuleFrame(std::wstring_view moduleName, std::uint64_t offsetInModule, const FrameSymbol& symbol,
                               const FrameSource& source);
// name  base 0x%016llX size 0x%X timestamp 0x%08X[ version V]
std::wstring FormatModuleLine(std::wstring_view moduleName, std::uint64_t base, std::uint32_t size,
                              std::uint32_t timestamp, std::wstring_view version);
// The text after the last separator.
std::wstring PathFileName(std::wstring_view path);

}  // namespace wn::crash
