#include "platform/json_file.h"
#include "platform/json.h"
#include "platform/path_text.h"
#include "test_support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using wn::platform::Json;
using wn::platform::ReadJsonFile;

class JsonFileTest : public wn::test_support::TempFolderTest {
  protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = folder_ / wn::platform::PathFromUtf8(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Read(const std::filesystem::path& path, std::uint64_t maxSize = UINT64_MAX,
                     const Json::CancelHook& cancel = {}) {
        Json out("untouched");
        std::string error;
        if (ReadJsonFile(path, &out, cancel, maxSize, &error)) return "ok: " + out.Dump();
        EXPECT_EQ(out.AsString(), "untouched");
        return error;
    }
};

TEST_F(JsonFileTest, ReadsAndParses) {
    EXPECT_EQ(Read(Write("doc.json", "\xEF\xBB\xBF{\"b\":[1,2],\"a\":\"x\"}\n")), R"(ok: {"a":"x","b":[1,2]})");
    EXPECT_EQ(Read(Write("bad.json", "{\"a\":}")), "invalid number at byte 5");
    EXPECT_EQ(Read(Write("empty.json", "")), "unexpected end of input at byte 0");
    // Duplicate keys are allowed: the later value wins.
    EXPECT_EQ(Read(Write("dup.json", R"({"a":1,"a":2})")), R"(ok: {"a":2})");
    // A name outside ASCII, from UTF-8.
    EXPECT_EQ(Read(Write("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80.json", "[true]")), "ok: [true]");
}

TEST_F(JsonFileTest, RefusesWhatIsNotARegularFile) {
    EXPECT_EQ(Read(folder_ / "missing.json"), "file not found");
    EXPECT_EQ(Read(folder_ / "missing" / "deeper.json"), "file not found");
    EXPECT_EQ(Read(folder_), "cannot open file");
#ifndef _WIN32
    // A FIFO without a writer must be refused at once, not wait for one.
    const auto fifo = folder_ / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Read(fifo), "cannot open file");
    EXPECT_EQ(Read("/dev/null"), "cannot open file");
    EXPECT_EQ(Read("/dev/zero", 100), "cannot open file");
#else
    // A device has no file status on Windows ("file not found"); either way it is refused.
    EXPECT_THAT(Read(L"\\\\.\\NUL"), ::testing::AnyOf("file not found", "cannot open file"));
#endif
}

TEST_F(JsonFileTest, SizeLimit) {
    const auto path = Write("sized.json", "[1,2,3]");
    EXPECT_EQ(Read(path, 7), "ok: [1,2,3]");
    EXPECT_EQ(Read(path, 6), "file exceeds the read size limit");
    EXPECT_EQ(Read(path, 0), "file exceeds the read size limit");
    const auto big = Write("big.json", "[\"" + std::string(100000, 'x') + "\"]");
    EXPECT_EQ(Read(big, 100004).substr(0, 3), "ok:");
    EXPECT_EQ(Read(big, 100003), "file exceeds the read size limit");
#ifdef __linux__
    // Files of /proc report size 0 but have content: the limit holds while reading.
    EXPECT_EQ(Read("/proc/self/status", 100), "file exceeds the read size limit");
#endif
}

TEST_F(JsonFileTest, Cancel) {
    const auto path = Write("big.json", "[\"" + std::string(100000, 'x') + "\"]");
    EXPECT_EQ(Read(path, UINT64_MAX, [] { return true; }), "canceled");
    // Canceled while the chunks are being read.
    int calls = 0;
    EXPECT_EQ(Read(path, UINT64_MAX, [&] { return ++calls == 3; }), "canceled");
    EXPECT_EQ(calls, 3);
    // Canceled while parsing: the parser's own message with its offset.
    // (one call before reading, one per 8192-byte chunk, then the parser polls at bytes 0 and 4098)
    calls = 0;
    const int readChunks = 100004 / 8192 + 1;
    EXPECT_EQ(Read(path, UINT64_MAX, [&] { return ++calls == 1 + readChunks + 2; }), "canceled at byte 4098");
}

}  // namespace
