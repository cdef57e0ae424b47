#pragma once
// Names of crash files and their pruning. Every file of one crash shares one stem:
// <internal name>-crash-<yyyymmdd>-<hhmmss>[-N], with the extensions log, dmp and zip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wn::crash {

// Local time of 100-ns ticks since 1970: "%04d%02d%02d-%02d%02d%02d" and "%04d-%02d-%02d %02d:%02d:%02d".
std::wstring FormatFileStamp(std::int64_t ticks);
std::wstring FormatLocalTime(std::int64_t ticks);

// The identity's internal name in lower case ("wn" when empty) followed by "-crash-".
std::wstring CrashStemPrefix();
std::wstring CrashStemPrefixFor(std::wstring_view internalName);
// The identity's internal name in upper case: the prefix of this program's environment variables.
std::wstring InternalNameUpperCase();

struct CrashFileName {
    std::wstring stem;         // file name without the extension
    std::wstring stamp;        // yyyymmdd-hhmmss
    std::uint32_t number = 1;  // the -N of a later crash in the same second; 1 without
    std::wstring extension;    // log, dmp or zip
};

// The parts of a file name of this program's crash files; none for any other name.
std::optional<CrashFileName> ParseCrashFileName(std::wstring_view fileName, std::wstring_view prefix);

// Deletes every file of the oldest crashes (this program's crash files only) so that at most keep
// crashes remain; returns the number of files deleted. Any error while listing ends it quietly.
std::uint64_t PruneCrashFiles(const std::wstring& directory, std::uint64_t keep);
std::uint64_t PruneCrashFilesWithPrefix(const std::wstring& directory, std::uint64_t keep, std::wstring_view prefix);

// Claims a stem in the folder by creating its report exclusively: base, else base-2, base-3, ...
// The first whose report, minidump and archive are all new wins. When the folder cannot be
// written the base is returned unclaimed (claimed, when given, tells which).
std::wstring ReserveCrashStem(const std::wstring& directory, const std::wstring& base, bool* claimed = nullptr);

// This crash's file with the extension (without dot). The stem is chosen and reserved on the first
// call and kept. Empty when there is no absolute crash directory to write to.
std::wstring CrashFilePath(std::wstring_view extension);
// Removes this crash's file with the extension, when the stem was reserved by this process: the
// reserved name of a report that could not be finished leaves no empty file behind.
void DiscardCrashFile(std::wstring_view extension);

}  // namespace wn::crash
