/*
 * Tests crash-log archiving: zip entry naming, cleaning of attachment names, the default archive
 * name, saving through a save dialog, copying to the clipboard and the dialog model's translated
 * texts. FakeDialogs stands in for the platform dialog service: it records the options SaveFile
 * was given and returns a preset answer, while every other dialog returns nothing.
 * SaveCrashLogsTest writes a report into a temporary folder and builds the dialog model from it
 * before each test. Translation modes are global, so the text test sets English pass-through and
 * pseudo-localization 0 again at its end.
 */
#include "crash/crash_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "crash/crash_dialog_model.h"
#include "platform/app_identity.h"
#include "platform/path_text.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "test_support/temp_folder.h"

namespace wn::crash {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolderTest;

// A repeated name gets -2, -3 and so on inserted before its last extension only. A name without an
// extension gets the suffix at its end, and "x.tar.gz" becomes "x.tar-2.gz".
TEST(CrashArchiveNames, TakenNamesGetANumberBeforeTheExtension) {
    std::set<std::string> names;
    std::vector<platform::ZipEntry> entries;
    for (const char* name : {"s/a.log", "s/a.log", "s/a.log", "s/noext", "s/noext", "s/x.tar.gz", "s/x.tar.gz"}) {
        // The names set carries the taken names from call to call; every entry has empty content.
        AddArchiveEntry(names, entries, name, {});
    }
    std::vector<std::string> got;
    for (const auto& entry : entries) got.push_back(entry.name);
    EXPECT_EQ(got, (std::vector<std::string>{"s/a.log", "s/a-2.log", "s/a-3.log", "s/noext", "s/noext-2", "s/x.tar.gz",
                                             "s/x.tar-2.gz"}));
}

TEST(CrashArchiveNames, AttachmentNamesBecomePlainFileNames) {
    struct Row {
        const char* name;
        const char* clean;
    };
    // Only the last path component survives, split on slash or backslash, with a drive prefix like
    // "C:" removed. If what is left is empty, "..", or "...", the name becomes "attachment". A
    // leading dot alone is kept.
    const Row rows[] = {
        {"notes.txt", "notes.txt"}, {"../../evil.txt", "evil.txt"}, {"C:\\Windows\\win.ini", "win.ini"},
        {"C:boot.ini", "boot.ini"}, {"/etc/passwd", "passwd"},      {"..", "attachment"},
        {"a/b/..", "attachment"},   {"dir/", "attachment"},         {"...", "attachment"},
        {".hidden", ".hidden"},
    };
    for (const Row& row : rows) EXPECT_EQ(CleanAttachmentName(row.name), row.clean) << row.name;
    // A cleaned name placed under a stem folder must pass the zip member-name check.
    EXPECT_TRUE(platform::IsSafeZipMemberName("stem/" + CleanAttachmentName("..\\..\\x")));
}

TEST(CrashArchiveNames, DefaultArchiveNameFollowsTheReport) {
    // The report's file name with .zip in place of its extension. An empty path gives crash.zip.
    EXPECT_EQ(DefaultArchiveName(L"/d/zorvane-crash-20260101-000000.log"), L"zorvane-crash-20260101-000000.zip");
    EXPECT_EQ(DefaultArchiveName(L""), L"crash.zip");
}

class FakeDialogs : public platform::DialogService {
  public:
    std::optional<fs::path> answer;
    platform::SaveDialogOptions asked;
    std::optional<platform::AccessGrant> ChooseFolder(std::wstring_view, std::int32_t, const fs::path&) override {
        return {};
    }
    void ChooseFolderAsync(std::wstring_view, std::int32_t, const fs::path&,
                           std::function<void(std::optional<platform::AccessGrant>)>) override {}
    std::optional<fs::path> OpenFile(std::wstring_view, const std::vector<platform::FileFilter>&) override {
        return {};
    }
    std::pair<std::optional<fs::path>, std::optional<platform::AccessGrant>> OpenFileWithGrant(
        std::wstring_view, const std::vector<platform::FileFilter>&) override {
        return {};
    }
    std::vector<fs::path> OpenFiles(std::wstring_view, const std::vector<platform::FileFilter>&) override { return {}; }
    std::pair<std::vector<fs::path>, std::vector<platform::AccessGrant>> OpenFilesWithGrants(
        std::wstring_view, const std::vector<platform::FileFilter>&) override {
        return {};
    }
    // The options are kept for the test to inspect. An unset answer means the dialog was
    // cancelled.
    std::optional<fs::path> SaveFile(const platform::SaveDialogOptions& options) override {
        asked = options;
        return answer;
    }
    void SaveFileAsync(const platform::SaveDialogOptions&, std::function<void(std::optional<fs::path>)>) override {}
    platform::SaveChangesChoice AskSaveChanges(std::wstring_view) override {
        return platform::SaveChangesChoice::Cancel;
    }
};

class SaveCrashLogsTest : public TempFolderTest {
  protected:
    // The report on disk has CRLF line ends, while the model is given the LF text.
    void SetUp() override {
        TempFolderTest::SetUp();
        platform::RegisterApplication();
        report_ = folder_ / "zorvane-crash-20260102-030405.log";
        Write(report_, "report\r\n");
        model_ = BuildCrashDialogModel(L"report\n", platform::PathToWide(report_));
    }
    fs::path report_;
    CrashDialogModel model_;
};

TEST_F(SaveCrashLogsTest, TheDialogAddsTheExtensionAndNothingIsAppendedAfterIt) {
    FakeDialogs dialogs;
    // The answer has no extension. The archive must appear at exactly that path with no ".zip"
    // appended; the single filter supplies the default extension to the dialog instead.
    dialogs.answer = folder_ / "chosen";
    std::wstring chosen;
    std::string reason = "stale";
    EXPECT_TRUE(SaveCrashLogsWith(dialogs, model_, &chosen, &reason));
    EXPECT_EQ(platform::PathFromWide(chosen), folder_ / "chosen");
    EXPECT_TRUE(fs::exists(folder_ / "chosen"));
    EXPECT_FALSE(fs::exists(folder_ / "chosen.zip"));
    EXPECT_EQ(dialogs.asked.title, L"Save Crash Logs");
    EXPECT_EQ(dialogs.asked.defaultName, L"zorvane-crash-20260102-030405.zip");
    EXPECT_TRUE(dialogs.asked.initialFolder.empty());
    ASSERT_EQ(dialogs.asked.filters.size(), 1u);
    EXPECT_EQ(dialogs.asked.filters[0].name, L"Zip archive");
    EXPECT_EQ(platform::DefaultExtensionFor(dialogs.asked.filters), L"zip");
    EXPECT_TRUE(dialogs.asked.overwritePrompt);
}

// Cancelling returns false and clears both chosen and reason. A directory already at the chosen
// path makes the write fail; chosen keeps that path and reason gets the failure text.
TEST_F(SaveCrashLogsTest, CancelAndFailureAreTold) {
    FakeDialogs dialogs;
    std::wstring chosen = L"stale";
    std::string reason = "stale";
    EXPECT_FALSE(SaveCrashLogsWith(dialogs, model_, &chosen, &reason));
    EXPECT_EQ(chosen, L"");
    EXPECT_EQ(reason, "");
    fs::create_directories(folder_ / "taken.zip");
    dialogs.answer = folder_ / "taken.zip";
    EXPECT_FALSE(SaveCrashLogsWith(dialogs, model_, &chosen, &reason));
    EXPECT_EQ(platform::PathFromWide(chosen), folder_ / "taken.zip");
    EXPECT_EQ(reason, "the archive could not be written");
}

#ifndef _WIN32
// No clipboard here: the archive is written beside the report, and the copy says it failed.
TEST_F(SaveCrashLogsTest, CopyWithoutAClipboardIsAFailure) {
    // The archive is written beside the report under the default name before the clipboard step
    // fails. Saving with a null dialog service fails with its own reason.
    std::wstring archive;
    std::string reason;
    EXPECT_FALSE(CopyCrashLogsToClipboard(model_, &archive, &reason));
    EXPECT_EQ(reason, "the clipboard could not be written");
    EXPECT_EQ(platform::PathFromWide(archive), folder_ / "zorvane-crash-20260102-030405.zip");
    EXPECT_TRUE(fs::exists(folder_ / "zorvane-crash-20260102-030405.zip"));
    std::string saveReason;
    EXPECT_FALSE(SaveCrashLogsAs(nullptr, model_, &archive, &saveReason));
    EXPECT_EQ(saveReason, "no save panel is available");
}
#endif

// With the report missing and no attachments, nothing is written and the reason says so.
TEST_F(SaveCrashLogsTest, NothingToArchive) {
    std::string reason;
    EXPECT_FALSE(WriteCrashLogsArchive(platform::PathToWide(folder_ / "a.zip"),
                                       platform::PathToWide(folder_ / "missing" / "x.log"), {}, &reason));
    EXPECT_EQ(reason, "nothing to archive");
}

// Mode 0 with pass-through must give the plain English. Mode 2 must change the labels but keep the
// product name inside the headline.
TEST(CrashDialogModelTexts, EighteenTextsThroughTheTranslation) {
    platform::RegisterApplication();
    for (int mode : {0, 2}) {
        // English passes through untouched unless the host says otherwise.
        platform::TranslationHost::SetEnglishPassThrough(mode == 0);
        platform::TranslationHost::SetPseudoLocalizationMode(mode);
        const CrashDialogModel model = BuildCrashDialogModel(L"text\n", L"/d/r.log");
        // helpTarget is compared with itself, so it only counts toward the total.
        const std::vector<std::pair<const std::wstring*, std::wstring>> expected = {
            {&model.product, L"Zorvane"},
            {&model.headline, platform::FormatText(L"{0} has stopped because of an unexpected error.", {L"Zorvane"})},
            {&model.message, platform::TrLabel(L"A crash report was saved. Copy the details below and share them "
                                               L"when you ask for help.")},
            {&model.reportText, L"text\n"},
            {&model.reportPath, L"/d/r.log"},
            {&model.copyDetails, platform::TrLabel(L"Copy Details")},
            {&model.copied, platform::TrLabel(L"Copied")},
            {&model.copyCrashLogs, platform::TrLabel(L"Copy Crash Logs")},
            {&model.copyFailed, platform::TrLabel(L"The crash logs could not be copied.")},
            {&model.openReportFolder, platform::TrLabel(L"Open Report Folder")},
            {&model.getHelp, platform::TrLabel(L"Get Help")},
            {&model.helpTarget, model.helpTarget},
            {&model.close, platform::TrLabel(L"Close")},
            {&model.saveCrashLogs, platform::TrLabel(L"Save Crash Logs...")},
            {&model.saved, platform::TrLabel(L"Saved")},
            {&model.saveDialogTitle, platform::TrLabel(L"Save Crash Logs")},
            {&model.zipArchive, platform::TrLabel(L"Zip archive")},
            {&model.saveFailed, platform::TrLabel(L"The crash logs could not be saved to {0}.")},
        };
        // The count of 18 ties this list to the model's text fields, so a new field shows up here.
        ASSERT_EQ(expected.size(), 18u);
        for (const auto& [field, text] : expected) EXPECT_EQ(*field, text) << platform::WideToUtf8(text);
        if (mode == 0) {
            EXPECT_EQ(model.headline, L"Zorvane has stopped because of an unexpected error.");
            EXPECT_EQ(model.copyDetails, L"Copy Details");
        } else {
            EXPECT_NE(model.copyDetails, L"Copy Details");
            EXPECT_NE(model.headline.find(L"Zorvane"), std::wstring::npos);
        }
    }
    platform::TranslationHost::SetPseudoLocalizationMode(0);
    platform::TranslationHost::SetEnglishPassThrough(true);
    // Each "\n" becomes "\r\n".
    EXPECT_EQ(ToCrLf(L"a\nb\n"), L"a\r\nb\r\n");
}

}  // namespace
}  // namespace wn::crash
