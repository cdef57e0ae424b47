/*
 * Tests the environment-driven crash switches and how crash reporting options are completed and
 * published. Parsing of the test delay, thread choice and variable length is checked on plain
 * inputs. The dialog switches and the option completion are checked with variables set through
 * ScopedVariable, which restores each variable's earlier value or absence when it leaves scope.
 * Tests that read the product name call platform::RegisterApplication first. On POSIX, the
 * fallback crash folder under TMPDIR is checked against folders planted in several unsafe forms.
 */
#include "crash/crash_test_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "crash/crash_dialog_model.h"
#include "crash/crash_report.h"
#include "crash/crash_reporting.h"
#include "crash/crash_state.h"
#include "crash/crash_test_variables.h"
#include "platform/app_identity.h"
#include "platform/environment.h"
#include "platform/path_text.h"
#include "platform/text.h"
#include "test_support/temp_folder.h"

namespace wn::crash {
namespace {

// Leading blanks and tabs and a '+' are skipped, digits are read and trailing text such as "ms" is
// ignored. Negative or non-numeric text gives 0, and anything above 4294967295, the largest uint32
// value, is clamped to it.
TEST(CrashTestDelay, ParsedAndClamped) {
    struct Row {
        const wchar_t* text;
        std::uint32_t delay;
    };
    const Row rows[] = {
        {L"0", 0},
        {L"250", 250},
        {L"  42ms", 42},
        {L"+7", 7},
        {L"-1", 0},
        {L"-999999999999", 0},
        {L"abc", 0},
        {L"", 0},
        {L"4294967295", 4294967295u},
        {L"4294967296", 4294967295u},
        {L"99999999999999999999999", 4294967295u},
        {L"\t12", 12},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseCrashTestDelay(row.text), row.delay) << platform::WideToUtf8(row.text);
}

// Only the exact lowercase name "ui" picks the UI thread by name. An empty name picks it only when
// the flag is true, and any other name, "UI" included, never does.
TEST(CrashTestThread, UiOnlyByNameOrWithTheDialog) {
    EXPECT_TRUE(CrashTestOnUiThread(L"ui", false));
    EXPECT_FALSE(CrashTestOnUiThread(L"UI", true));
    EXPECT_FALSE(CrashTestOnUiThread(L"worker", true));
    EXPECT_TRUE(CrashTestOnUiThread(L"", true));
    EXPECT_FALSE(CrashTestOnUiThread(L"", false));
}

// Sets a variable for one test and puts the old value back.
class ScopedVariable {
  public:
    // The old value is read before any change, so the destructor can put it back; a null value
    // means the variable is unset.
    ScopedVariable(const char* name, const char* value) : name_(name), previous_(platform::GetEnvironmentUtf8(name)) {
        if (value) {
            EXPECT_TRUE(platform::SetEnvironmentUtf8(name, value));
        } else {
            EXPECT_TRUE(platform::UnsetEnvironmentUtf8(name));
        }
    }
    ~ScopedVariable() {
        if (previous_) {
            EXPECT_TRUE(platform::SetEnvironmentUtf8(name_, *previous_));
        } else {
            EXPECT_TRUE(platform::UnsetEnvironmentUtf8(name_));
        }
    }

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

// A value of 31 characters is read back, while one of 32 counts as unset, exactly like a missing
// variable.
TEST(CrashTestVariables, LongValuesCountAsUnset) {
    {
        ScopedVariable variable("WN_CRASH_TEST_PROBE", std::string(31, 'a').c_str());
        EXPECT_EQ(ReadCrashTestVariable("WN_CRASH_TEST_PROBE"), std::wstring(31, L'a'));
    }
    {
        ScopedVariable variable("WN_CRASH_TEST_PROBE", std::string(32, 'a').c_str());
        EXPECT_FALSE(ReadCrashTestVariable("WN_CRASH_TEST_PROBE"));
    }
    ScopedVariable unset("WN_CRASH_TEST_PROBE", nullptr);
    EXPECT_FALSE(ReadCrashTestVariable("WN_CRASH_TEST_PROBE"));
}

TEST(CrashTestVariables, UnknownKindsDoNothing) {
    // Unknown kinds, including the empty string and near matches, must return without crashing the
    // test process.
    for (const wchar_t* kind : {L"AV", L"", L"avx", L"none"}) EXPECT_NO_FATAL_FAILURE(TriggerCrashTest(kind));
}

TEST(CrashDialogSwitches, OnlyTheExactValuesSuppress) {
    platform::RegisterApplication();
    struct Row {
        const char* uiTestMode;
        const char* dialog;
        bool suppressed;
    };
    // Suppression needs ZORVANE_UI_TEST_MODE to be exactly "1" or WN_CRASH_DIALOG to be exactly
    // "0"; "01", "true", "00" and a mode of "0" with a dialog of "1" do not suppress.
    const Row rows[] = {
        {nullptr, nullptr, false}, {"1", nullptr, true},   {"01", nullptr, false}, {"true", nullptr, false},
        {nullptr, "0", true},      {nullptr, "00", false}, {nullptr, "1", false},  {"0", "1", false},
    };
    for (const Row& row : rows) {
        ScopedVariable mode("ZORVANE_UI_TEST_MODE", row.uiTestMode);
        ScopedVariable dialog("WN_CRASH_DIALOG", row.dialog);
        EXPECT_EQ(IsCrashDialogSuppressed(), row.suppressed)
            << (row.uiTestMode ? row.uiTestMode : "-") << " " << (row.dialog ? row.dialog : "-");
    }
}

class CrashOptionsTest : public test_support::TempFolderTest {};

// With ZORVANE_DATA_DIR set to the test folder, root becomes that folder, reports go to its
// Crashes folder and the log is its startup.log. WN_CRASH_DIALOG=0 turns showDialog off.
TEST_F(CrashOptionsTest, CompletedFromTheIdentityAndTheDataFolders) {
    platform::RegisterApplication();
    ScopedVariable data("ZORVANE_DATA_DIR", platform::PathToUtf8(folder_).c_str());
    ScopedVariable dialog("WN_CRASH_DIALOG", "0");
    std::wstring root;
    const CrashReportingOptions options =
        CompleteCrashReportingOptions(CrashReportingOptions{}, IsCrashDialogSuppressed(), &root);
    EXPECT_EQ(options.productName, L"Zorvane");
    EXPECT_EQ(platform::PathFromWide(root), folder_);
    EXPECT_EQ(platform::PathFromWide(options.crashDirectory), folder_ / "Crashes");
    EXPECT_EQ(platform::PathFromWide(options.logFile), folder_ / "startup.log");
    EXPECT_FALSE(options.showDialog);
}

// A relative crash folder becomes absolute but keeps its own name, while a given log file path is
// passed through unchanged.
TEST_F(CrashOptionsTest, RelativeCrashFolderIsMadeAbsolute) {
    platform::RegisterApplication();
    ScopedVariable data("ZORVANE_DATA_DIR", platform::PathToUtf8(folder_).c_str());
    CrashReportingOptions given;
    given.crashDirectory = L"relative-crashes";
    given.logFile = L"log.txt";
    std::wstring root;
    const CrashReportingOptions options = CompleteCrashReportingOptions(given, IsCrashDialogSuppressed(), &root);
    EXPECT_TRUE(platform::PathFromWide(options.crashDirectory).is_absolute());
    EXPECT_EQ(platform::PathFromWide(options.crashDirectory).filename(), "relative-crashes");
    EXPECT_EQ(options.logFile, L"log.txt");
}

#ifndef _WIN32
// Without a data folder the reports go under the temporary folder every user shares: into a folder
// of this user's own, made private, and never into one somebody else made or can enter.
TEST_F(CrashOptionsTest, FallbackFolderIsThisUsersOwn) {
    namespace fs = std::filesystem;
    platform::RegisterApplication();
    // ZORVANE_DATA_DIR names a file, so no data folder is usable and root stays empty in every
    // row.
    Write(folder_ / "not-a-folder", "x");
    ScopedVariable data("ZORVANE_DATA_DIR", platform::PathToUtf8(folder_ / "not-a-folder").c_str());
    // TMPDIR points at the test folder, so the per-user fallback folder Zorvane-<uid> is created
    // here.
    ScopedVariable temp("TMPDIR", platform::PathToUtf8(folder_).c_str());
    const fs::path own = folder_ / ("Zorvane-" + std::to_string(::getuid()));
    const fs::path elsewhere = folder_ / "elsewhere";
    fs::create_directories(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);

    struct Row {
        const char* name;
        std::function<void()> plant;
        bool used;
    };
    const Row rows[] = {
        {"missing", [] {}, true},
        {"private",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::owner_all);
         },
         true},
        {"open to others",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::all);
         },
         false},
        {"a link to a private folder", [&] { fs::create_directory_symlink(elsewhere, own); }, false},
        {"a file", [&] { Write(own, "x"); }, false},
        {"another owner's",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::owner_all);
             // Only root can give a folder away; as anyone else the row is a private folder of ours.
             if (::getuid() == 0 && ::chown(own.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown";
         },
         ::getuid() != 0},
    };
    // Each row starts from no fallback folder and plants one form of it. A usable folder yields
    // its Crashes subfolder and is left with mode 0700; any other form leaves crashDirectory
    // empty.
    for (const Row& row : rows) {
        std::error_code ignored;
        fs::remove_all(own, ignored);
        row.plant();
        std::wstring root;
        const CrashReportingOptions options =
            CompleteCrashReportingOptions(CrashReportingOptions{}, IsCrashDialogSuppressed(), &root);
        EXPECT_EQ(root, L"") << row.name;
        if (row.used) {
            EXPECT_EQ(platform::PathFromWide(options.crashDirectory), own / "Crashes") << row.name;
            struct stat status {};
            // lstat examines the entry itself, so a planted symbolic link is not followed to its
            // target.
            ASSERT_EQ(::lstat(own.c_str(), &status), 0) << row.name;
            EXPECT_EQ(status.st_mode & 0777, 0700u) << row.name;
        } else {
            EXPECT_EQ(options.crashDirectory, L"") << row.name;
        }
    }
}
#endif

// Each ApplyCrashReportingOptions publishes a new snapshot. The earlier one stays readable with
// its own values, and the start times carry over unchanged.
TEST_F(CrashOptionsTest, EachConfigurationIsANewSnapshotAndOldOnesStay) {
    platform::RegisterApplication();
    ScopedVariable data("ZORVANE_DATA_DIR", platform::PathToUtf8(folder_).c_str());
    CrashReportingOptions first;
    first.version = L"1";
    ApplyCrashReportingOptions(first, false, L"", CurrentCrashNames());
    const CrashSnapshot* before = CurrentCrashSnapshot();
    ASSERT_NE(before, nullptr);
    CrashReportingOptions second;
    second.version = L"2";
    second.keepReports = 3;
    ApplyCrashReportingOptions(second, false, L"", CurrentCrashNames());
    const CrashSnapshot* after = CurrentCrashSnapshot();
    ASSERT_NE(after, before);
    // A crash still reading the first configuration sees it whole.
    EXPECT_EQ(before->options.version, L"1");
    EXPECT_EQ(after->options.version, L"2");
    EXPECT_EQ(after->options.keepReports, 3u);
    EXPECT_EQ(after->startTime, before->startTime);
    EXPECT_EQ(after->startSteady, before->startSteady);
    EXPECT_EQ(CurrentCrashReportingOptions().version, L"2");
}

}  // namespace
}  // namespace wn::crash
