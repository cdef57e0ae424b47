/*
 * Holds the shared rules behind the system facts, fed by whichever platform collector reads the
 * raw inputs: Windows name, version and architecture text, display scale, language from a locale
 * name, and parsers for os-release, cpuinfo and meminfo text and the locale variables. The parsers
 * walk text with ForEachLine and split each line at its first separator with SplitField.
 */
#include "platform/system_facts.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <set>
#include <utility>

#include "platform/text.h"

namespace wn::platform {

namespace {

// Only space, tab, CR and LF count as blanks, so a CRLF line loses its CR here.
std::string_view TrimAscii(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Calls visit(line) for every line of the text.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // A final newline adds no empty line, since the text is then empty: "a\n\nb\n" visits "a", "",
    // "b".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// "key : value" of /proc files.
bool SplitField(std::string_view line, char separator, std::string_view* key, std::string_view* value) {
    // Splits at the first separator only, so "A=b=c" gives key "A" and value "b=c".
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos) return false;
    *key = TrimAscii(line.substr(0, at));
    *value = TrimAscii(line.substr(at + 1));
    return true;
}

// Reads leading digits and stops at the first other character: "8046 kB" gives 8046, "abc" gives
// 0.
std::uint64_t ParseUnsigned(std::string_view text) {
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

std::wstring OsProductName(std::wstring name, std::uint32_t build) {
    // Only the first ten characters change: "Windows 10 Pro" at build 22631 becomes "Windows 11
    // Pro", while build 19045 keeps it.
    if (build >= 22000 && name.size() >= 10 && name.starts_with(L"Windows 10")) name.replace(0, 10, L"Windows 11");
    if (name.empty()) name = L"Windows";
    return name;
}

std::wstring OsVersionText(const OsVersionNumbers& version, std::uint32_t ubr, std::wstring_view displayVersion) {
    std::wstring text =
        std::to_wstring(version.major) + L"." + std::to_wstring(version.minor) + L"." + std::to_wstring(version.build);
    if (ubr != 0) text += L"." + std::to_wstring(ubr);
    if (!displayVersion.empty()) text += L" (" + std::wstring(displayVersion) + L")";
    return text;
}

std::wstring ArchitectureName(std::uint16_t processorArchitecture) {
    switch (processorArchitecture) {
        case 0:
            return L"x86";
        case 5:
            return L"arm";
        case 9:
            return L"x64";
        case 12:
            return L"arm64";
        default:
            return L"unknown";
    }
}

std::wstring ArchitectureText(std::wstring_view nativeName, std::wstring_view processName) {
    std::wstring text(nativeName);
    // Example: "arm64" and "x64" give "arm64 running a x64 process"; equal names give the native
    // name alone.
    if (nativeName != processName) text += L" running a " + std::wstring(processName) + L" process";
    return text;
}

std::wstring ArchitectureFromMachine(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64") return L"x64";
    if (machine == "aarch64" || machine == "arm64") return L"arm64";
    // Four characters: 'i', any one, then "86", such as i386 or i686.
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return L"x86";
    // Checked after the exact arm64 names, so "arm64" never reaches this test; "armv7l" gives
    // "arm".
    if (machine.starts_with("arm")) return L"arm";
    return L"unknown";
}

std::wstring ComputerText(std::wstring_view manufacturer, std::wstring_view product) {
    std::wstring text(manufacturer);
    if (!product.empty()) {
        // The space is added only when both parts are present: "" and "X" give "X".
        if (!text.empty()) text += L' ';
        text += product;
    }
    return text;
}

std::int32_t ScalePercentForDpi(std::uint32_t dpi) {
    if (dpi == 0) return 100;
    // Adding 48, half of 96, rounds to the nearest percent: 120 dpi gives 12048 / 96 = 125, 144
    // gives 150.
    return static_cast<std::int32_t>((dpi * 100u + 48u) / 96u);
}

std::wstring LanguageFromLocaleName(std::wstring_view localeName) {
    std::wstring language;
    for (wchar_t unit : localeName) {
        // Stops at the first '-' or '_': "en-US" gives "en", "PT_br" gives "pt"; an empty name
        // falls back to "en".
        if (unit == L'-' || unit == L'_') break;
        language += static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(unit)));
    }
    if (language.empty()) return L"en";
    return language;
}

std::wstring TrimRegistryText(std::wstring_view text) {
    // Cut at the first NUL, so a caller may pass a whole zero-filled buffer instead of its
    // measured length.
    text = text.substr(0, text.find(L'\0'));
    while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
    return std::wstring(text);
}

std::wstring FormatGigabytes(std::uint64_t bytes) {
    char buffer[32];
    // Divides by 1024 cubed and keeps one decimal: 1610612736 bytes give "1.5 GB".
    std::snprintf(buffer, sizeof(buffer), "%.1f GB", static_cast<double>(bytes) / 1073741824.0);
    return Utf8ToWide(buffer);
}

std::wstring SystemLanguage() {
    return LanguageFromLocaleName(UserLocaleName());
}

std::map<std::string, std::string> ParseOsRelease(std::string_view text) {
    std::map<std::string, std::string> fields;
    ForEachLine(text, [&](std::string_view line) {
        line = TrimAscii(line);
        if (line.empty() || line.front() == '#') return;
        std::string_view key;
        std::string_view raw;
        if (!SplitField(line, '=', &key, &raw) || key.empty()) return;
        std::string value;
        // A quoted value runs to its matching quote, or to the end when unclosed; inside double
        // quotes a backslash takes the next character as it is, so "A \"B\"" gives A "B".
        if (!raw.empty() && (raw.front() == '"' || raw.front() == '\'')) {
            const char quote = raw.front();
            for (std::size_t i = 1; i < raw.size() && raw[i] != quote; ++i) {
                if (quote == '"' && raw[i] == '\\' && i + 1 < raw.size()) ++i;
                value += raw[i];
            }
        } else {
            value = std::string(raw);
        }
        // A repeated key keeps its last value.
        fields[std::string(key)] = std::move(value);
    });
    return fields;
}

// Blank lines separate processor blocks; each block with a core id adds its (physical id, core id)
// pair to a set, so two blocks that share physical id 0 and core id 0 count as 1 core.
CpuInfoFacts ParseCpuInfo(std::string_view text) {
    CpuInfoFacts facts;
    std::string fallbackModel;
    std::set<std::pair<std::string, std::string>> coreIds;
    std::string physical;
    std::string core;
    bool haveCore = false;
    // Records the finished block's pair and resets; a block with no core id adds nothing.
    const auto endBlock = [&] {
        if (haveCore) coreIds.emplace(physical, core);
        physical.clear();
        core.clear();
        haveCore = false;
    };
    ForEachLine(text, [&](std::string_view line) {
        std::string_view key;
        std::string_view value;
        if (TrimAscii(line).empty()) {
            endBlock();
            return;
        }
        if (!SplitField(line, ':', &key, &value)) return;
        // The first "model name" wins; Hardware, Model or cpu model is used only when no model
        // name line exists.
        if (key == "model name" && facts.model.empty()) facts.model = std::string(value);
        if ((key == "Hardware" || key == "Model" || key == "cpu model") && fallbackModel.empty()) {
            fallbackModel = std::string(value);
        }
        if (key == "physical id") physical = std::string(value);
        if (key == "core id") {
            core = std::string(value);
            haveCore = true;
        }
    });
    // The last block may end without a blank line, so it is closed here.
    endBlock();
    if (facts.model.empty()) facts.model = fallbackModel;
    facts.cores = static_cast<std::uint32_t>(coreIds.size());
    return facts;
}

std::optional<CpuInfoFacts> ParseFirstCpuRecord(std::string_view record, std::uint32_t onlineThreads) {
    // Only the first processor's block, up to the first blank line, is read.
    record = record.substr(0, record.find("\n\n"));
    CpuInfoFacts facts;
    std::uint64_t packageCores = 0;
    std::uint64_t siblings = 0;
    ForEachLine(record, [&](std::string_view line) {
        std::string_view key;
        std::string_view value;
        if (!SplitField(line, ':', &key, &value)) return;
        if (key == "model name") facts.model = std::string(value);
        if (key == "cpu cores") packageCores = ParseUnsigned(value);
        if (key == "siblings") siblings = ParseUnsigned(value);
    });
    if (facts.model.empty() || packageCores == 0 || siblings == 0 || onlineThreads == 0) return std::nullopt;
    // Packages are online threads over threads per package, at least 1: cpu cores 8, siblings 16
    // and 32 online give 16 cores; 8 online give 8 cores.
    const std::uint64_t packages = std::max<std::uint64_t>(1, onlineThreads / siblings);
    facts.cores = static_cast<std::uint32_t>(packageCores * packages);
    return facts;
}

MemInfoFacts ParseMemInfo(std::string_view text) {
    MemInfoFacts facts;
    ForEachLine(text, [&](std::string_view line) {
        std::string_view key;
        std::string_view value;
        if (!SplitField(line, ':', &key, &value)) return;
        std::uint64_t amount = ParseUnsigned(value);
        // "MemTotal: 16384000 kB" gives 16777216000 bytes; a key that never appears stays 0.
        if (value.ends_with("kB")) amount *= 1024;
        if (key == "MemTotal") facts.total = amount;
        if (key == "MemAvailable") facts.available = amount;
    });
    return facts;
}

std::wstring LocaleFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view value;
    // The first variable that is set and non-empty wins; when none is, the result is empty.
    for (const char* candidate : {lcAll, lcMessages, lang}) {
        if (candidate != nullptr && candidate[0] != '\0') {
            value = candidate;
            break;
        }
    }
    // "en_US.UTF-8" gives "en_US", "de_DE@euro" gives "de_DE", and "C.UTF-8" reduces to "C", which
    // gives empty text.
    value = value.substr(0, value.find_first_of(".@"));
    if (value == "C" || value == "POSIX") return {};
    return Utf8ToWide(value);
}

}  // namespace wn::platform
