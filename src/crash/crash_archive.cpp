/*
 * Builds the crash-logs ZIP. WriteCrashLogsArchive collects members through ArchiveMembers in a
 * fixed order: the report, other files sharing its stem, the tail of the application log, earlier
 * crash logs, then attachments from a registered provider. Each member either fits the per-member
 * and total limits or is named in skipped.txt, and AddArchiveEntry numbers clashing names. The
 * beside-report, clipboard and save entry points choose the archive path, then call
 * WriteCrashLogsArchive with default limits and report failure through an optional reason string.
 */
#include "crash/crash_archive.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "crash/crash_files.h"
#include "crash/crash_state.h"
#include "platform/clipboard.h"
#include "platform/data_folders.h"
#include "platform/failure.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace wn::crash {

namespace {

namespace fs = std::filesystem;
using platform::Fail;

// A file whose size cannot be read counts as 0 bytes, so it passes the size checks; AddFile then
// adds nothing if the read fails.
std::uint64_t FileSize(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

// The members under their limits; what does not fit is named in skipped.txt.
class ArchiveMembers {
  public:
    explicit ArchiveMembers(const CrashArchiveLimits& limits) : limits_(limits) {}

    void AddFile(const std::string& name, const fs::path& path) {
        const std::uint64_t size = FileSize(path);
        // Files are taken whole or not at all: one over the member limit, or one that would push
        // the total past its limit, is listed as skipped. Because members are taken in order, a
        // large early file can crowd out later ones.
        if (size > limits_.member || !Fits(size)) {
            Skip(name, size);
            return;
        }
        if (auto bytes = ReadFileBytes(path, limits_.member)) Add(name, std::move(*bytes));
    }
    void AddTail(const std::string& name, const fs::path& path) {
        // The log is cut to its last logTail bytes rather than refused, so only the total limit
        // can leave it out. For example, a 5 MiB log with the default 1 MiB tail contributes its
        // final 1 MiB.
        auto bytes = ReadFileBytes(path, limits_.logTail);
        if (!bytes) return;
        if (!Fits(bytes->size())) {
            Skip(name, bytes->size());
            return;
        }
        Add(name, std::move(*bytes));
    }
    void AddBytes(const std::string& name, std::vector<std::uint8_t> bytes) {
        if (bytes.size() > limits_.member || !Fits(bytes.size())) {
            Skip(name, bytes.size());
            return;
        }
        Add(name, std::move(bytes));
    }
    // skipped.txt goes through AddArchiveEntry directly, so it counts against neither limit. The
    // entries are moved out, so Finish is meant to be called once.
    std::vector<platform::ZipEntry> Finish(const std::string& folder) {
        if (!skipped_.empty()) {
            AddArchiveEntry(names_, entries_, folder + "/skipped.txt",
                            std::vector<std::uint8_t>(skipped_.begin(), skipped_.end()));
        }
        return std::move(entries_);
    }

  private:
    // For example, with the default 256 MiB total and 250 MiB already taken, a 7 MiB member does
    // not fit.
    bool Fits(std::uint64_t size) const { return total_ + size <= limits_.total; }
    void Add(const std::string& name, std::vector<std::uint8_t> bytes) {
        total_ += bytes.size();
        AddArchiveEntry(names_, entries_, name, std::move(bytes));
    }
    void Skip(const std::string& name, std::uint64_t size) {
        skipped_ += name + " (" + std::to_string(size) + " bytes) was left out: over the size limit\r\n";
    }

    CrashArchiveLimits limits_;
    std::set<std::string> names_;
    std::vector<platform::ZipEntry> entries_;
    std::uint64_t total_ = 0;
    std::string skipped_;
};

// Regular files of the folder except the report, in ascending order of their paths.
std::vector<fs::path> FolderFiles(const fs::path& folder, const fs::path& report) {
    std::vector<fs::path> files;
    std::error_code error;
    // A report given by bare file name has an empty parent, which means the current directory.
    fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error);
    // The listing stops at the first iteration error and keeps the files found so far.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code kind;
        if (entry->is_regular_file(kind) && !kind && entry->path() != report) files.push_back(entry->path());
    }
    // Sorting makes the member order, and so the numbering of clashing names, independent of the
    // order the directory returns.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path, std::uint64_t limit) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff end = file.tellg();
    if (end < 0) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(end);
    // For example, a 5000-byte file with limit 1024 starts at byte 3976 and yields its last 1024
    // bytes; a limit above the size starts at 0.
    const std::uint64_t start = limit < size ? size - limit : 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size - start));
    file.seekg(static_cast<std::streamoff>(start));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Shrinks to the bytes actually read, so a file that got shorter while open gives fewer bytes
    // rather than trailing zeros.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

std::wstring DefaultArchiveName(const std::wstring& reportPath) {
    std::wstring stem = platform::PathToWide(platform::PathFromWide(reportPath).stem());
    // For example, a report "reports/app-3.txt" gives "app-3.zip", and an empty stem gives
    // "crash.zip".
    return (stem.empty() ? std::wstring(L"crash") : stem) + L".zip";
}

void AddArchiveEntry(std::set<std::string>& names, std::vector<platform::ZipEntry>& entries, const std::string& name,
                     std::vector<std::uint8_t> bytes) {
    std::string candidate = name;
    // The suffix is always applied to the original name: if "a.txt" is taken, it tries "a-2.txt",
    // then "a-3.txt", and a name without a dot becomes "a-2".
    for (int n = 2; names.count(candidate) != 0; ++n) {
        const std::size_t dot = name.rfind('.');
        std::string number = "-";
        number += std::to_string(n);
        candidate = dot == std::string::npos ? name + number : name.substr(0, dot) + number + name.substr(dot);
    }
    names.insert(candidate);
    entries.push_back({candidate, std::move(bytes)});
}

std::string ArchiveEntryName(const std::wstring& prefix, const fs::path& path) {
    return platform::WideToUtf8(prefix) + "/" + platform::PathToUtf8(path.filename());
}

std::string CleanAttachmentName(const std::string& name) {
    // Keeps what follows the last slash or backslash, then drops a drive prefix such as "C:". For
    // example, "..\\x\\dump.bin" gives "dump.bin", and ".." gives "attachment".
    std::string clean = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    if (clean.size() >= 2 && clean[1] == ':') clean.erase(0, 2);
    if (clean.empty() || clean.find_first_not_of('.') == std::string::npos) return "attachment";
    return clean;
}

bool WriteCrashLogsArchive(const std::wstring& archivePath, const std::wstring& reportPath,
                           const CrashArchiveLimits& limits, std::string* reason) {
    const fs::path report = platform::PathFromWide(reportPath);
    const std::wstring stem = platform::PathToWide(report.stem());
    const std::string folder = platform::WideToUtf8(stem);
    ArchiveMembers members(limits);

    // The report goes first, so it claims its plain name and is the first member counted against
    // the total.
    members.AddFile(ArchiveEntryName(stem, report), report);
    const std::vector<fs::path> listed = FolderFiles(report.parent_path(), report);
    for (const fs::path& file : listed) {
        // Files of the same crash share the report's stem. ZIP files are left out, so an archive
        // written there earlier is not packed into a new one.
        if (platform::PathToWide(file.stem()) == stem && file.extension() != ".zip") {
            members.AddFile(ArchiveEntryName(stem, file), file);
        }
    }
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    if (snapshot != nullptr && !snapshot->options.logFile.empty()) {
        const fs::path log = platform::PathFromWide(snapshot->options.logFile);
        members.AddTail(ArchiveEntryName(stem, log), log);
    }
    const std::wstring prefix = CrashStemPrefix();
    for (const fs::path& file : listed) {
        // Earlier logs are files whose names parse with this program's crash prefix, have the
        // extension "log" and a different stem; they are placed under earlier/.
        const auto name = ParseCrashFileName(platform::PathToWide(file.filename()), prefix);
        if (name && name->extension == L"log" && name->stem != stem) {
            members.AddFile("earlier/" + platform::PathToUtf8(file.filename()), file);
        }
    }
    if (const CrashAttachmentsProviderFunction& provider = CrashAttachmentsProvider()) {
        std::vector<CrashAttachment> attachments;
        // A provider that throws is treated as offering no attachments, so the rest of the archive
        // is still written.
        try {
            attachments = provider();
        } catch (...) {
            attachments.clear();
        }
        for (CrashAttachment& attachment : attachments) {
            if (attachment.name.empty()) continue;
            members.AddBytes(folder + "/" + CleanAttachmentName(attachment.name),
                             std::vector<std::uint8_t>(attachment.bytes.begin(), attachment.bytes.end()));
        }
    }
    const std::vector<platform::ZipEntry> entries = members.Finish(folder);
    // This is empty only when nothing was read and nothing was skipped, since any skip adds
    // skipped.txt.
    if (entries.empty()) return Fail(reason, "nothing to archive");
    if (!platform::WriteZip(platform::PathFromWide(archivePath), entries)) {
        return Fail(reason, "the archive could not be written");
    }
    return true;
}

bool WriteArchiveBesideReport(const CrashDialogModel& model, std::wstring* archivePath, std::string* reason) {
    if (archivePath) archivePath->clear();
    std::wstring folder = platform::PathToWide(platform::PathFromWide(model.reportPath).parent_path());
    if (folder.empty()) folder = platform::UserTempFolder().value_or(std::wstring());
    if (folder.empty()) return Fail(reason, "no directory is available for the crash logs");
    const std::wstring archive = platform::JoinPathText(folder, DefaultArchiveName(model.reportPath));
    // The path is handed back before writing, so the caller has it even when writing fails.
    if (archivePath) *archivePath = archive;
    return WriteCrashLogsArchive(archive, model.reportPath, {}, reason);
}

bool CopyCrashLogsToClipboard(const CrashDialogModel& model, std::wstring* archivePath, std::string* reason) {
    std::wstring archive;
    const bool written = WriteArchiveBesideReport(model, &archive, reason);
    // The archive path is passed out even when writing failed.
    if (archivePath) *archivePath = archive;
    if (!written) return false;
    // The report text travels with the file on the clipboard.
    if (platform::CopyFilesToClipboard({platform::PathFromWide(archive)}, model.reportText)) return true;
    // The report's text alone is still worth pasting into a request for help.
    if (platform::CopyTextToClipboard(model.reportText)) return true;
    return Fail(reason, "the clipboard could not be written");
}

platform::SaveDialogOptions CrashLogsSaveRequest(const CrashDialogModel& model) {
    platform::SaveDialogOptions request;
    request.title = model.saveDialogTitle;
    request.defaultName = DefaultArchiveName(model.reportPath);
    // The filter's extension is the dialog's default extension: the dialog adds ".zip" itself,
    // before it asks whether to replace an existing file.
    request.filters = {platform::FileFilter{model.zipArchive, {L"zip"}}};
    request.overwritePrompt = true;
    return request;
}

bool SaveCrashLogsWith(platform::DialogService& dialogs, const CrashDialogModel& model, std::wstring* chosenPath,
                       std::string* reason) {
    if (chosenPath) chosenPath->clear();
    const std::optional<fs::path> chosen = dialogs.SaveFile(CrashLogsSaveRequest(model));
    // A cancel returns false with an empty reason and path, which lets callers tell it apart from
    // a failure.
    if (!chosen) {
        if (reason) reason->clear();
        return false;
    }
    const std::wstring path = platform::PathToWide(*chosen);
    if (chosenPath) *chosenPath = path;
    return WriteCrashLogsArchive(path, model.reportPath, {}, reason);
}

bool SaveCrashLogsAs(void* owner, const CrashDialogModel& model, std::wstring* chosenPath, std::string* reason) {
    if (chosenPath) chosenPath->clear();
    // The dialog service is owned here only for this call.
    const std::unique_ptr<platform::DialogService> dialogs = platform::CreateDialogService(owner);
    if (!dialogs) return Fail(reason, "no save panel is available");
    return SaveCrashLogsWith(*dialogs, model, chosenPath, reason);
}

}  // namespace wn::crash
