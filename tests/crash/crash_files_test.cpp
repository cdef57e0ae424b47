/*
 * Tests crash-file naming and housekeeping: which names count as this program's crash files, the
 * prefix and time stamp formats, pruning a folder down to the newest crashes, and reserving a
 * fresh stem. A stem groups the files of one crash, such as its report, minidump and archive, and
 * both pruning and reservation work per stem. The tests therefore check that a stem's files are
 * kept or removed together, and that names which do not parse are left alone.
 */
#include "crash/crash_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/path_text.h"
#include "platform/text.h"
#include "test_support/temp_folder.h"

namespace wn::crash {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolderTest;

TEST(CrashFileNames, OnlyThisProgramsCrashFilesParse) {
    // Expected outcome for each name; stem and number are checked only for names that parse.
    struct Row {
        const wchar_t* name;
        bool parses;
        const wchar_t* stem;
        std::uint32_t number;
    };
    // Accepted names have the prefix, eight date digits, a dash and six time digits, then an
    // optional -N with N of 2 or more and no leading zero, then a lower-case .log, .dmp or .zip. A
    // name without a suffix has number 1, and the stem is the name without its extension.
    const Row rows[] = {
        {L"zorvane-crash-20261122-141740.log", true, L"zorvane-crash-20261122-141740", 1},
        {L"zorvane-crash-20261122-141740.dmp", true, L"zorvane-crash-20261122-141740", 1},
        {L"zorvane-crash-20261122-141740-2.zip", true, L"zorvane-crash-20261122-141740-2", 2},
        {L"zorvane-crash-20261122-141740-12.log", true, L"zorvane-crash-20261122-141740-12", 12},
        {L"zorvane-crash-20261122-141740-1.log", false, L"", 0},
        {L"zorvane-crash-20261122-141740-02.log", false, L"", 0},
        {L"zorvane-crash-20261122-141740.txt", false, L"", 0},
        {L"zorvane-crash-20261122-141740.LOG", false, L"", 0},
        {L"zorvane-crash-2026112-141740.log", false, L"", 0},
        {L"zorvane-crash-20261122-14174x.log", false, L"", 0},
        {L"zorvane-crash-20261122-141740-notes.log", false, L"", 0},
        {L"other-crash-20261122-141740.log", false, L"", 0},
        {L"notes-crash-summary.txt", false, L"", 0},
        {L"zorvane-crash-20261122-141740", false, L"", 0},
    };
    for (const Row& row : rows) {
        const auto name = ParseCrashFileName(row.name, L"zorvane-crash-");
        EXPECT_EQ(name.has_value(), row.parses) << platform::WideToUtf8(row.name);
        if (name && row.parses) {
            EXPECT_EQ(name->stem, row.stem);
            EXPECT_EQ(name->number, row.number);
        }
    }
}

TEST(CrashFileNames, PrefixIsTheLowerCaseInternalName) {
    // The prefix is the application name in lower case plus "-crash-"; an empty name falls back to
    // "wn-crash-".
    EXPECT_EQ(CrashStemPrefixFor(L"Zorvane"), L"zorvane-crash-");
    EXPECT_EQ(CrashStemPrefixFor(L""), L"wn-crash-");
}

TEST(CrashFileNames, StampsHaveTheirFixedShape) {
    // Seconds times 10,000,000, so ticks are counted in 100-nanosecond units.
    const std::int64_t ticks = 1'795'000'000LL * 10'000'000LL;
    const std::wstring stamp = FormatFileStamp(ticks);
    // The stamp has 15 characters with a dash at index 8: eight digits, then six.
    ASSERT_EQ(stamp.size(), 15u);
    EXPECT_EQ(stamp[8], L'-');
    const std::wstring local = FormatLocalTime(ticks);
    ASSERT_EQ(local.size(), 19u);
    // Both are the same local time.
    EXPECT_EQ(local.substr(0, 4) + local.substr(5, 2) + local.substr(8, 2), stamp.substr(0, 8));
    EXPECT_EQ(local.substr(11, 2) + local.substr(14, 2) + local.substr(17, 2), stamp.substr(9, 6));
}

class PruneTest : public TempFolderTest {
  protected:
    // Lists every entry in the folder, directories included, so the tests also see folders that
    // pruning must leave.
    std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
        return names;
    }
    // The value returned is compared as the number of files deleted.
    std::uint64_t Prune(std::uint64_t keep) {
        return PruneCrashFilesWithPrefix(platform::PathToWide(folder_), keep, L"zorvane-crash-");
    }
};

TEST_F(PruneTest, KeepsTheNewestCrashesWithAllTheirFiles) {
    for (const char* name : {"zorvane-crash-20260101-000001.log", "zorvane-crash-20260101-000001.dmp",
                             "zorvane-crash-20260101-000001.zip", "zorvane-crash-20260102-000000.log",
                             "zorvane-crash-20260102-000000-2.log", "zorvane-crash-20260102-000000-2.dmp",
                             "zorvane-crash-20260102-000000-10.log", "zorvane-crash-20260103-000000.log"}) {
        Write(folder_ / name, "x");
    }
    // There are five stems: the earliest with three files, three sharing one second (no suffix, -2
    // with two files, and -10), and the latest. Keeping two leaves the latest and -10, so 3 + 1 +
    // 2 = 6 files go.
    EXPECT_EQ(Prune(2), 6u);
    // -10 came after -2 in the same second, whatever the text order says.
    EXPECT_EQ(Names(),
              (std::set<std::string>{"zorvane-crash-20260102-000000-10.log", "zorvane-crash-20260103-000000.log"}));
}

TEST_F(PruneTest, LeavesOtherFilesAndFoldersAlone) {
    // Twelve one-file stems, one per day; keeping ten removes the two oldest.
    for (int day = 1; day <= 12; ++day) {
        Write(
            folder_ / ("zorvane-crash-202601" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "-000000.log"),
            "x");
    }
    Write(folder_ / "notes-crash-summary.txt", "my notes");
    Write(folder_ / "other-crash-20200101-000000.log", "another program");
    Write(folder_ / "zorvane-crash-notes.log", "not a crash file");
    // A directory with a valid crash-file name is not a crash file and survives.
    fs::create_directories(folder_ / "zorvane-crash-20200101-000000.log");
    fs::create_directories(folder_ / "x-crash-y");
    EXPECT_EQ(Prune(10), 2u);
    const auto names = Names();
    EXPECT_EQ(names.count("zorvane-crash-20260101-000000.log"), 0u);
    EXPECT_EQ(names.count("zorvane-crash-20260102-000000.log"), 0u);
    EXPECT_EQ(names.count("zorvane-crash-20260103-000000.log"), 1u);
    for (const char* kept : {"notes-crash-summary.txt", "other-crash-20200101-000000.log", "zorvane-crash-notes.log",
                             "zorvane-crash-20200101-000000.log", "x-crash-y"}) {
        EXPECT_EQ(names.count(kept), 1u) << kept;
    }
}

TEST_F(PruneTest, KeepingAsManyAsThereAreDeletesNothingAndZeroDeletesAll) {
    Write(folder_ / "zorvane-crash-20260101-000000.log", "x");
    Write(folder_ / "zorvane-crash-20260101-000000.dmp", "x");
    Write(folder_ / "zorvane-crash-20260102-000000.log", "x");
    // Three files but only two stems: keeping two deletes nothing, and keeping zero deletes all
    // three files.
    EXPECT_EQ(Prune(2), 0u);
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Prune(0), 3u);
    EXPECT_TRUE(Names().empty());
}

TEST_F(PruneTest, MissingOrUnreadableFolderIsQuiet) {
    EXPECT_EQ(PruneCrashFilesWithPrefix(platform::PathToWide(folder_ / "missing"), 0, L"zorvane-crash-"), 0u);
    EXPECT_EQ(PruneCrashFilesWithPrefix(L"", 0, L"zorvane-crash-"), 0u);
    Write(folder_ / "zorvane-crash-20260101-000000.log", "x");
    std::error_code error;
    // Removing every permission makes the folder unreadable; the test only requires that pruning
    // does not throw, and the permissions are restored afterwards so the fixture can remove the
    // folder.
    fs::permissions(folder_, fs::perms::none, error);
    EXPECT_NO_THROW(Prune(0));
    fs::permissions(folder_, fs::perms::owner_all, error);
}

TEST_F(PruneTest, ReservedStemsTakeTheNextFreeNumber) {
    const std::wstring folder = platform::PathToWide(folder_);
    const std::wstring base = L"zorvane-crash-20260101-000000";
    // The first reservation creates the stem's .log file, which is why the next call moves on to
    // -2.
    EXPECT_EQ(ReserveCrashStem(folder, base), base);
    EXPECT_TRUE(fs::exists(folder_ / "zorvane-crash-20260101-000000.log"));
    EXPECT_EQ(ReserveCrashStem(folder, base), base + L"-2");
    // A stem whose minidump is already there belongs to another crash.
    Write(folder_ / "zorvane-crash-20260101-000000-3.dmp", "x");
    bool claimed = false;
    // -2 was reserved above and -3 is taken by its minidump, so the next free number is 4; claimed
    // is true here and false below, where nothing could be created.
    EXPECT_EQ(ReserveCrashStem(folder, base, &claimed), base + L"-4");
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(fs::exists(folder_ / "zorvane-crash-20260101-000000-3.log"));
    // A folder that cannot be written gives the stem unreserved: nothing of it may be removed later.
    EXPECT_EQ(ReserveCrashStem(platform::PathToWide(folder_ / "missing"), base, &claimed), base);
    EXPECT_FALSE(claimed);
}

}  // namespace
}  // namespace wn::crash
