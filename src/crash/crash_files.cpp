/*
 * Builds and parses crash-file names, prunes old crashes from a folder, and fixes one stem per
 * process for the current crash's files. A stem is the lower-cased prefix plus a local-time stamp
 * and an optional -N. ParseCrashFileName recognises such a stem, and pruning groups each stem's
 * log, dmp and zip so that whole crashes are deleted, oldest first. ChooseCrashStem runs
 * ReserveCrashStem once, using the crash snapshot, and both CrashFilePath and DiscardCrashFile go
 * through it, so whichever is called first fixes the stem for the rest of the process.
 */
#include "crash/crash_files.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

#include "crash/crash_platform.h"
#include "crash/crash_state.h"
#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/local_time.h"
#include "platform/path_text.h"

namespace wn::crash {

namespace {

// Ticks are 100-ns units, so dividing by 10'000'000 gives whole seconds: 25'000'000 ticks become 2
// seconds, and the fraction is dropped.
std::wstring FormatTicks(std::int64_t ticks, const wchar_t* format) {
    // A time the system cannot convert shows as the start of 1970.
    const platform::LocalDateTime time =
        platform::LocalTimeOf(ticks / 10'000'000).value_or(platform::LocalDateTime{1970, 1, 1, 0, 0, 0});
    wchar_t buffer[64];
    // Six integers fit easily in 64 wide characters, and swprintf truncates rather than writing
    // past the buffer.
    std::swprintf(buffer, 64, format, time.year, time.month, time.day, time.hour, time.minute, time.second);
    return buffer;
}

bool AllDigits(std::wstring_view text) {
    // Empty text does not count as digits, so a bare trailing "-" is rejected.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

}  // namespace

std::wstring FormatFileStamp(std::int64_t ticks) {
    return FormatTicks(ticks, L"%04d%02d%02d-%02d%02d%02d");
}

std::wstring FormatLocalTime(std::int64_t ticks) {
    return FormatTicks(ticks, L"%04d-%02d-%02d %02d:%02d:%02d");
}

std::wstring CrashStemPrefixFor(std::wstring_view internalName) {
    std::wstring prefix;
    for (wchar_t c : internalName) prefix += static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    // An empty internal name still yields a usable prefix, "wn-crash-".
    if (prefix.empty()) prefix = L"wn";
    return prefix + L"-crash-";
}

std::wstring InternalNameUpperCase() {
    std::wstring upper;
    for (wchar_t c : platform::AppIdentity::Current().internalName) {
        upper += static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
    }
    return upper;
}

std::wstring CrashStemPrefix() {
    return CrashStemPrefixFor(platform::AppIdentity::Current().internalName);
}

std::optional<CrashFileName> ParseCrashFileName(std::wstring_view fileName, std::wstring_view prefix) {
    // The match is case-sensitive, and CrashStemPrefixFor produces a lower-case prefix.
    if (fileName.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::size_t dot = fileName.rfind(L'.');
    if (dot == std::wstring_view::npos) return std::nullopt;
    const std::wstring_view extension = fileName.substr(dot + 1);
    if (extension != L"log" && extension != L"dmp" && extension != L"zip") return std::nullopt;
    // For "wn-crash-11112233-445566-3.dmp", rest is "11112233-445566-3": the first 15 characters
    // become the stamp and "-3" becomes number 3.
    std::wstring_view rest = fileName.substr(prefix.size(), dot - prefix.size());
    // yyyymmdd-hhmmss, then an optional -N
    if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != L'-' || !AllDigits(rest.substr(9, 6))) {
        return std::nullopt;
    }
    CrashFileName name;
    name.stamp = std::wstring(rest.substr(0, 15));
    rest.remove_prefix(15);
    if (!rest.empty()) {
        const std::wstring_view digits = rest.substr(1);
        // Rejecting a leading zero and more than 9 digits keeps the value within uint32 and gives
        // each number one spelling. Rejecting numbers below 2 matches ReserveCrashStem, which
        // leaves the first stem without a suffix.
        if (rest[0] != L'-' || !AllDigits(digits) || digits[0] == L'0' || digits.size() > 9) return std::nullopt;
        name.number = static_cast<std::uint32_t>(std::stoul(std::wstring(digits)));
        if (name.number < 2) return std::nullopt;
    }
    name.stem = std::wstring(fileName.substr(0, dot));
    name.extension = std::wstring(extension);
    return name;
}

std::uint64_t PruneCrashFilesWithPrefix(const std::wstring& directory, std::uint64_t keep, std::wstring_view prefix) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = platform::PathFromWide(directory);
    if (directory.empty() || !fs::is_directory(folder, error) || error) return 0;

    // Stems ordered oldest first: by stamp, then by the number of a later crash in the same second.
    using StemKey = std::tuple<std::wstring, std::uint32_t, std::wstring>;
    // The stamps are fixed-width digits, so ordering them as strings is chronological; all
    // extensions of one stem share a key.
    std::map<StemKey, std::vector<fs::path>> crashes;
    fs::directory_iterator entry(folder, error);
    if (error) return 0;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) return 0;
        std::error_code kindError;
        if (!entry->is_regular_file(kindError) || kindError) continue;
        const std::wstring fileName = platform::PathToWide(entry->path().filename());
        const auto name = ParseCrashFileName(fileName, prefix);
        if (!name) continue;
        crashes[{name->stamp, name->number, name->stem}].push_back(entry->path());
    }
    // A keep of 0 removes every crash; with keep at or above the count, nothing is removed.
    if (error || crashes.size() <= keep) return 0;

    std::uint64_t deleted = 0;
    // With 5 crashes and keep 3, the post-decrement test lets the first 2 keys through and then
    // stops.
    std::uint64_t toDelete = crashes.size() - keep;
    for (const auto& [key, files] : crashes) {
        if (toDelete-- == 0) break;
        for (const fs::path& file : files) {
            std::error_code removeError;
            // Only files actually removed are counted, and a crash counts toward toDelete even
            // when some of its files stay.
            if (fs::remove(file, removeError) && !removeError) ++deleted;
        }
    }
    return deleted;
}

std::uint64_t PruneCrashFiles(const std::wstring& directory, std::uint64_t keep) {
    return PruneCrashFilesWithPrefix(directory, keep, CrashStemPrefix());
}

std::wstring ReserveCrashStem(const std::wstring& directory, const std::wstring& base, bool* claimed) {
    namespace fs = std::filesystem;
    if (claimed) *claimed = false;
    // n == 1 is the bare base; later tries add -2, -3 and so on, up to 9999.
    for (int n = 1; n < 10000; ++n) {
        const std::wstring stem = n == 1 ? base : base + L"-" + std::to_wstring(n);
        const std::wstring report = platform::JoinPathText(directory, stem + L".log");
        const ExclusiveCreate created = CreateFileExclusively(report);
        // If the folder cannot be written, trying further suffixes is pointless, so the base is
        // returned unclaimed.
        if (created == ExclusiveCreate::Failed) return base;
        if (created == ExclusiveCreate::Exists) continue;
        std::error_code error;
        // A leftover dump or archive under this stem would mix two crashes, so the report just
        // created is removed and the next suffix is tried.
        const bool taken =
            fs::exists(platform::PathFromWide(platform::JoinPathText(directory, stem + L".dmp")), error) ||
            fs::exists(platform::PathFromWide(platform::JoinPathText(directory, stem + L".zip")), error);
        if (!taken) {
            if (claimed) *claimed = true;
            return stem;
        }
        fs::remove(platform::PathFromWide(report), error);
    }
    return base;
}

namespace {

struct ChosenStem {
    std::once_flag once;
    std::wstring directory;
    std::wstring stem;
    bool claimed = false;
};

// Never destroyed: a crash may still be naming its files while the process exits.
ChosenStem& ChooseCrashStem() {
    static ChosenStem& chosen = *new ChosenStem;
    // call_once makes concurrent callers wait. An early return leaves the directory empty for
    // good, so later calls get empty paths and do not retry.
    std::call_once(chosen.once, [] {
        const CrashSnapshot* snapshot = CurrentCrashSnapshot();
        if (snapshot == nullptr) return;
        const std::filesystem::path folder = platform::PathFromWide(snapshot->options.crashDirectory);
        if (snapshot->options.crashDirectory.empty() || !folder.is_absolute()) return;
        chosen.directory = snapshot->options.crashDirectory;
        std::error_code error;
        // A failure here shows up as Failed in ReserveCrashStem, leaving the base unclaimed.
        std::filesystem::create_directories(folder, error);
        chosen.stem = ReserveCrashStem(chosen.directory, snapshot->names.stemPrefix + FormatFileStamp(WallClockTicks()),
                                       &chosen.claimed);
    });
    return chosen;
}

}  // namespace

std::wstring CrashFilePath(std::wstring_view extension) {
    const ChosenStem& chosen = ChooseCrashStem();
    if (chosen.directory.empty()) return {};
    return platform::JoinPathText(chosen.directory, chosen.stem + L"." + std::wstring(extension));
}

void DiscardCrashFile(std::wstring_view extension) {
    // Only a stem this process created exclusively is removed; an unclaimed base may name another
    // crash's files.
    if (!ChooseCrashStem().claimed) return;
    std::error_code error;
    std::filesystem::remove(platform::PathFromWide(CrashFilePath(extension)), error);
}

}  // namespace wn::crash
