#pragma once
// A description of the machine for crash reports: operating system, processor, memory,
// graphics adapters, displays and locale. Every fact is gathered on its own; a fact that
// cannot be learned stays empty or 0. On POSIX the adapter and display lists stay empty.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wn::platform {

struct GpuInfo {
    std::wstring name;
    std::wstring driver;
    std::uint32_t vendor = 0;
    std::uint32_t device = 0;
    std::uint64_t dedicated = 0;
    bool software = false;
};

struct DisplayInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t scalePercent = 100;
    std::int32_t refreshHz = 0;
    bool primary = false;
};

struct SystemFacts {
    std::wstring osName;
    std::wstring osVersion;
    std::wstring architecture;
    std::wstring computer;
    std::wstring cpu;
    std::uint32_t cores = 0;
    std::uint32_t threads = 0;
    std::uint64_t totalMem = 0;
    std::uint64_t availMem = 0;
    std::vector<GpuInfo> gpus;
    std::vector<DisplayInfo> displays;
    std::wstring locale;
};

struct OsVersionNumbers {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
};

SystemFacts CollectSystemFacts();
// The language part of the user's locale in lower case ("en" when unavailable).
std::wstring SystemLanguage();
// The user's default locale name as the system gives it; empty when it cannot be read.
std::wstring UserLocaleName();
// "16.0 GB"
std::wstring FormatGigabytes(std::uint64_t bytes);
// The running Windows version (all 0 elsewhere or when unknown); read once.
OsVersionNumbers OsVersion();

// The rules behind the facts, apart from where their inputs come from.
// Windows 10 names become Windows 11 from build 22000; an empty name becomes "Windows".
std::wstring OsProductName(std::wstring registryName, std::uint32_t build);
// 10.0.22631.4317 (23H2): ubr 0 and an empty display version are left out.
std::wstring OsVersionText(const OsVersionNumbers& version, std::uint32_t ubr, std::wstring_view displayVersion);
// Windows processor architecture values (0 x86, 5 arm, 9 x64, 12 arm64), with a note when the
// process architecture differs from the machine's.
std::wstring ArchitectureName(std::uint16_t processorArchitecture);
std::wstring ArchitectureText(std::wstring_view nativeName, std::wstring_view processName);
// uname machine names (x86_64, aarch64, ...) in the same vocabulary.
std::wstring ArchitectureFromMachine(std::string_view machine);
std::wstring ComputerText(std::wstring_view manufacturer, std::wstring_view product);
std::int32_t ScalePercentForDpi(std::uint32_t dpi);
std::wstring LanguageFromLocaleName(std::wstring_view localeName);
// Registry text: ends at the first NUL, trailing then leading spaces removed (spaces only).
std::wstring TrimRegistryText(std::wstring_view text);

// POSIX sources, parsed apart from the files.
std::map<std::string, std::string> ParseOsRelease(std::string_view text);
struct CpuInfoFacts {
    std::string model;
    std::uint32_t cores = 0;  // distinct (physical id, core id) pairs
};
CpuInfoFacts ParseCpuInfo(std::string_view text);
// The same facts from the first processor's block alone, where it says its package's core count
// ("cpu cores") and thread count ("siblings"): cores = cpu cores x online threads / siblings.
// Empty when the block lacks any of these or the model name.
std::optional<CpuInfoFacts> ParseFirstCpuRecord(std::string_view record, std::uint32_t onlineThreads);
struct MemInfoFacts {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};
MemInfoFacts ParseMemInfo(std::string_view text);
// LC_ALL, then LC_MESSAGES, then LANG; the codeset and modifier are cut off; "C" and "POSIX"
// name no language and give an empty text.
std::wstring LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace wn::platform
