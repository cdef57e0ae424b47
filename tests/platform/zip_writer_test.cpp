/*
 * Checks the ZIP writer at three levels: the CRC-32 routine with its cancel polling, the exact
 * byte layout of the images BuildZip and BuildZipAt return, and how WriteZip treats files on disk.
 * The layout tests read little-endian fields straight out of the image with Read16 and Read32 at
 * fixed offsets of the local header, the central directory header and the end record. BuildZipAt
 * takes a fixed local time, so the DOS date and time fields can be checked exactly. The file tests
 * each run in a fresh temporary folder and count its entries to show that a failed or cancelled
 * write leaves no stray file.
 */
#include "platform/zip_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "test_support/temp_folder.h"

namespace fs = std::filesystem;
using wn::platform::BuildZip;
using wn::platform::BuildZipAt;
using wn::platform::WriteZip;
using wn::platform::ZipEntry;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Little-endian reads; the top byte is widened to 32 bits before the shift by 24, so the shift
// stays unsigned.
std::uint32_t Read32(const std::vector<std::uint8_t>& image, std::size_t at) {
    return image[at] | (image[at + 1] << 8) | (image[at + 2] << 16) | (static_cast<std::uint32_t>(image[at + 3]) << 24);
}
std::uint16_t Read16(const std::vector<std::uint8_t>& image, std::size_t at) {
    return static_cast<std::uint16_t>(image[at] | (image[at + 1] << 8));
}

TEST(ZipCrc, KnownValuesAndCancelPolling) {
    const std::string check = "123456789";
    // crc starts at 1, so the check shows that Crc32 writes its result rather than folding it into
    // the old value.
    std::uint32_t crc = 1;
    ASSERT_TRUE(wn::platform::Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size(), {}, &crc));
    EXPECT_EQ(crc, 0xCBF43926u);

    int asked = 0;
    const auto count = [&] {
        ++asked;
        return false;
    };
    // With no bytes the result is 0 and the cancel callback is never asked.
    ASSERT_TRUE(wn::platform::Crc32(nullptr, 0, count, &crc));
    EXPECT_EQ(crc, 0u);
    EXPECT_EQ(asked, 0);

    const std::vector<std::uint8_t> data(65537, 0xAB);
    ASSERT_TRUE(wn::platform::Crc32(data.data(), data.size(), count, &crc));
    EXPECT_EQ(asked, 2);  // before bytes 0 and 65536
    EXPECT_FALSE(wn::platform::Crc32(
        data.data(), data.size(), [] { return true; }, &crc));
}

TEST(ZipImage, EmptyArchiveIsTheEndRecordAlone) {
    const auto image = BuildZip({});
    ASSERT_TRUE(image);
    // An empty archive is only the 22-byte end record: its signature followed by zero counts,
    // sizes and offset.
    std::vector<std::uint8_t> expected = {0x50, 0x4B, 0x05, 0x06};
    expected.resize(22, 0);
    EXPECT_EQ(*image, expected);
}

TEST(ZipImage, OneMemberLayout) {
    const wn::platform::LocalDateTime stamp{2024, 3, 9, 13, 45, 59};
    const auto image = BuildZipAt({{"a/b.txt", Bytes("123456789")}}, {}, stamp);
    ASSERT_TRUE(image);
    const auto& z = *image;
    // A 30-byte local header, the 7-byte name and 9 data bytes, then a 46-byte central header with
    // the name again, then the 22-byte end record: 121 bytes in all.
    ASSERT_EQ(z.size(), 30u + 7 + 9 + 46 + 7 + 22);
    EXPECT_EQ(Read32(z, 0), 0x04034b50u);
    EXPECT_EQ(Read16(z, 4), 20);
    // Flag bit 11 marks the name as UTF-8; method 0 at offset 8 means stored, so both sizes equal
    // the 9 data bytes.
    EXPECT_EQ(Read16(z, 6), 0x0800);
    EXPECT_EQ(Read16(z, 8), 0);
    // DOS time keeps seconds halved, so 59 s becomes 29; the date counts years from 1980, so 2024
    // gives 44.
    EXPECT_EQ(Read16(z, 10), 13 * 2048 + 45 * 32 + 29);
    EXPECT_EQ(Read16(z, 12), 44 * 512 + 3 * 32 + 9);
    EXPECT_EQ(Read32(z, 14), 0xCBF43926u);
    EXPECT_EQ(Read32(z, 18), 9u);
    EXPECT_EQ(Read32(z, 22), 9u);
    EXPECT_EQ(Read16(z, 26), 7);
    EXPECT_EQ(std::string(z.begin() + 30, z.begin() + 37), "a/b.txt");
    // The central header starts right after the single local record, at 30 + 7 + 9 = 46, and its
    // field at +42 points back to the local header at offset 0.
    const std::size_t central = 46;
    EXPECT_EQ(Read32(z, central), 0x02014b50u);
    EXPECT_EQ(Read32(z, central + 42), 0u);
    const std::size_t end = z.size() - 22;
    EXPECT_EQ(Read32(z, end), 0x06054b50u);
    EXPECT_EQ(Read16(z, end + 8), 1);
    EXPECT_EQ(Read16(z, end + 10), 1);
    // The end record shows one entry on this disk and one in total, and a central directory of 46
    // + 7 = 53 bytes starting at 46.
    EXPECT_EQ(Read32(z, end + 12), 46u + 7);
    EXPECT_EQ(Read32(z, end + 16), central);
}

TEST(ZipImage, DosStamp) {
    struct Case {
        wn::platform::LocalDateTime stamp;
        std::uint16_t date;
        std::uint16_t time;
    };
    // A year before 1980 gives a year field of 0 with month and day kept, the 1-second stamp
    // rounds down to time 0, and 2107 is the largest year the 7-bit field holds (127).
    const Case cases[] = {
        {{1979, 12, 31, 23, 59, 59}, 12 * 32 + 31, 23 * 2048 + 59 * 32 + 29},
        {{1980, 1, 1, 0, 0, 1}, 1 * 32 + 1, 0},
        {{2107, 12, 31, 0, 0, 0}, 127 * 512 + 12 * 32 + 31, 0},
        {{2108, 1, 2, 0, 0, 0}, 1 * 32 + 2, 0},  // the 7-bit year wraps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wn::platform::DosDate(c.stamp), c.date) << c.stamp.year;
        EXPECT_EQ(wn::platform::DosTime(c.stamp), c.time) << c.stamp.year;
    }
}

TEST(ZipImage, Limits) {
    // 65535 is the most a 16-bit entry count can hold; one more entry must make BuildZip fail.
    std::vector<ZipEntry> entries(65535);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].name = std::to_string(i);
    const auto full = BuildZip(entries);
    ASSERT_TRUE(full);
    EXPECT_EQ(Read16(*full, full->size() - 22 + 10), 65535);
    entries.push_back({"x", {}});
    EXPECT_FALSE(BuildZip(entries));

    // The name length is a 16-bit field as well: 65535 bytes fit, 65536 must be refused.
    EXPECT_TRUE(BuildZip({{std::string(65535, 'n'), {}}}));
    EXPECT_FALSE(BuildZip({{std::string(65536, 'n'), {}}}));
}

TEST(ZipImage, NamesThatWouldEscapeTheExtractionFolderAreRefused) {
    // Only a component that is exactly "..", a leading slash, a drive prefix with or without a
    // slash, or a backslash is refused; dots inside or around other text, a "." component and the
    // empty name are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"a/b.txt", true},   {"..a", true},        {"a..b/c", true}, {"...", true},
        {".hidden/x", true}, {"a/./b", true},      {"", true},       {"..", false},
        {"../x", false},     {"a/../../x", false}, {"a/..", false},  {"/etc/passwd", false},
        {"C:/x", false},     {"c:x", false},       {"a\\b", false},  {"..\\x", false},
    };
    for (const auto& [name, safe] : cases) {
        EXPECT_EQ(wn::platform::IsSafeZipMemberName(name), safe) << name;
        // BuildZip must refuse exactly the names that IsSafeZipMemberName rejects.
        EXPECT_EQ(BuildZip({{name, Bytes("x")}}).has_value(), safe) << name;
    }
}

class ZipFileTest : public wn::test_support::TempFolderTest {
  protected:
    // Counts every entry directly in the test's folder, so a test can show that no stray file
    // remains.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
};

TEST_F(ZipFileTest, CancelBeforeAnythingTouchesNoFile) {
    // A callback that cancels at its first poll leaves the folder empty.
    EXPECT_FALSE(WriteZip(folder_ / "a.zip", {{"m.txt", Bytes("data")}}, [] { return true; }));
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(ZipFileTest, FailedWriteKeepsOldArchiveAndLeavesNoTemporaryFile) {
    const fs::path target = folder_ / "crash-logs.zip";
    ASSERT_TRUE(WriteZip(target, {{"old.txt", Bytes("old")}}));
    const auto oldSize = fs::file_size(target);
    // Cancels once the temporary file is being written, i.e. after the image was built.
    const auto cancelWhileWriting = [&] {
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
        }
        return false;
    };
    // The polls made while the image is built see no temporary file and let the work go on, so the
    // cancellation lands during the write of the 100000 data bytes.
    EXPECT_FALSE(WriteZip(target, {{"new.txt", std::vector<std::uint8_t>(100000, 1)}}, cancelWhileWriting));
    EXPECT_EQ(fs::file_size(target), oldSize);
    // Only the old archive remains: the temporary file is gone and the target was not replaced.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(ZipFileTest, TargetThatIsAFolderFails) {
    fs::create_directories(folder_ / "out.zip");
    // A folder in the target's place makes the write fail, and no temporary file is left beside
    // it.
    EXPECT_FALSE(WriteZip(folder_ / "out.zip", {{"a", Bytes("a")}}));
    EXPECT_EQ(FileCount(), 1u);
}

}  // namespace
