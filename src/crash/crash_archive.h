#pragma once
// The crash-logs archive: the report, the other files of the same crash, the tail of the log,
// earlier reports of this program and registered attachments, as one ZIP to hand to support.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "crash/crash_dialog_model.h"
#include "platform/file_dialogs.h"
#include "platform/zip_writer.h"

namespace wn::crash {

struct CrashArchiveLimits {
    std::uint64_t logTail = 1024 * 1024;         // the last part of the application log
    std::uint64_t member = 64ull * 1024 * 1024;  // any other file or attachment, whole or not at all
    std::uint64_t total = 256ull * 1024 * 1024;  // everything together
};

// Gathers the members and writes the archive; reason gets a lower-case phrase on failure.
[[nodiscard]] bool WriteCrashLogsArchive(const std::wstring& archivePath, const std::wstring& reportPath,
                                         const CrashArchiveLimits& limits, std::string* reason);
// The archive named after the report, beside it (or in the temporary folder).
[[nodiscard]] bool WriteArchiveBesideReport(const CrashDialogModel& model, std::wstring* archivePath,
                                            std::string* reason);
// True only when the archive went on the clipboard as a file; otherwise the report text is offered
// as text and the result is false.
[[nodiscard]] bool CopyCrashLogsToClipboard(const CrashDialogModel& model, std::wstring* archivePath,
                                            std::string* reason);
// Asks where to save; false with empty path and reason when the user cancels.
[[nodiscard]] bool SaveCrashLogsAs(void* owner, const CrashDialogModel& model, std::wstring* chosenPath,
                                   std::string* reason);
[[nodiscard]] bool SaveCrashLogsWith(platform::DialogService& dialogs, const CrashDialogModel& model,
                                     std::wstring* chosenPath, std::string* reason);
platform::SaveDialogOptions CrashLogsSaveRequest(const CrashDialogModel& model);

std::wstring DefaultArchiveName(const std::wstring& reportPath);
// Adds the member under its name, or with -2, -3, ... before the last "." when the name is taken.
void AddArchiveEntry(std::set<std::string>& names, std::vector<platform::ZipEntry>& entries, const std::string& name,
                     std::vector<std::uint8_t> bytes);
std::string ArchiveEntryName(const std::wstring& prefix, const std::filesystem::path& path);
// A plain file name: no folders, drive, root or dot-only names ("attachment" when nothing is left).
std::string CleanAttachmentName(const std::string& name);
// The last min(size, limit) bytes; none when the file cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::uint64_t limit);

}  // namespace wn::crash
