/*
 * Tests AtomicPublish, which has a writer fill a temporary sibling of the target and then moves
 * that file into place, along with the helpers it rests on. The cases cover whole-content
 * replacement, a writer that fails or throws, invalid requests, and a directory target. They also
 * cover keys held in the same process or by another holder, targets changed while the writer runs,
 * CreateNew mode, MoveTempToNew, a swapped temporary file and, on POSIX, symbolic links at the
 * temporary name. Name tests pin the temporary suffix, the case-folded publish key, the long path
 * prefixes and the file id text.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "test_support/temp_folder.h"

namespace fs = std::filesystem;
using wn::platform::AtomicPublish;
using wn::platform::AtomicPublishResult;

namespace {

class AtomicFileTest : public wn::test_support::TempFolderTest {
  protected:
    // Reads the whole file in binary mode; a missing file reads as empty.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Returns a writer that writes the text to the temporary path with WriteFileNoFollow and
    // reports its result. The text is captured by value, so the writer outlives the argument.
    static wn::platform::AtomicFileWriter WriterOf(std::string text) {
        return [text](const fs::path& temp) { return wn::platform::WriteFileNoFollow(temp, text.data(), text.size()); };
    }
    // Names left in the folder besides the expected ones: a temporary file would show up here.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Sorted so comparisons do not depend on directory order.
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Replacing long content with shorter content leaves only the new text, so the target is replaced
// as a whole and not overwritten in place.
TEST_F(AtomicFileTest, CreatesMissingTargetAndReplacesWholeContent) {
    const fs::path target = folder_ / "report.zip";
    EXPECT_EQ(AtomicPublish(target, WriterOf("first content, rather long")), AtomicPublishResult::Published);
    EXPECT_EQ(Read(target), "first content, rather long");
    EXPECT_EQ(AtomicPublish(target, WriterOf("short")), AtomicPublishResult::Published);
    EXPECT_EQ(Read(target), "short");
    EXPECT_EQ(Names(), std::vector<std::string>{"report.zip"});
}

// A writer that writes part of its output and then fails, by returning false or by throwing, gives
// WriterFailed. The exception does not escape, the target keeps its old text, and the temporary
// file is removed.
TEST_F(AtomicFileTest, FailedWriterLeavesTargetAndNoTemporaryFile) {
    const fs::path target = folder_ / "keep.txt";
    Write(target, "old");
    const wn::platform::AtomicFileWriter partialThenFalse = [](const fs::path& temp) {
        EXPECT_TRUE(wn::platform::WriteFileNoFollow(temp, "half", 4));
        return false;
    };
    const wn::platform::AtomicFileWriter partialThenThrow = [](const fs::path& temp) -> bool {
        EXPECT_TRUE(wn::platform::WriteFileNoFollow(temp, "half", 4));
        throw std::runtime_error("disk on fire");
    };
    for (const auto& writer : {partialThenFalse, partialThenThrow}) {
        EXPECT_EQ(AtomicPublish(target, writer), AtomicPublishResult::WriterFailed);
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"keep.txt"});
    }
}

TEST_F(AtomicFileTest, InvalidRequests) {
    // An empty target path or an empty writer is an InvalidRequest; AtomicPublishFile reports the
    // same case as false.
    EXPECT_EQ(AtomicPublish({}, WriterOf("x")), AtomicPublishResult::InvalidRequest);
    EXPECT_EQ(AtomicPublish(folder_ / "a.txt", {}), AtomicPublishResult::InvalidRequest);
    EXPECT_FALSE(wn::platform::AtomicPublishFile(folder_ / "a.txt", {}));
}

// A directory at the target cannot be read as a file, so publishing stops before the writer runs.
TEST_F(AtomicFileTest, DirectoryTargetIsUnreadableAndWriterNotCalled) {
    fs::create_directories(folder_ / "folder.zip");
    bool called = false;
    EXPECT_EQ(AtomicPublish(folder_ / "folder.zip",
                            [&](const fs::path&) {
                                called = true;
                                return true;
                            }),
              AtomicPublishResult::TargetUnreadable);
    EXPECT_FALSE(called);
}

// While the outer publish holds the key for its target, a nested publish of the same file in
// another letter case is refused as Busy at once, and its writer never runs. The outer publish
// still succeeds.
TEST_F(AtomicFileTest, SecondPublishOfSameTargetInProcessIsBusy) {
    const fs::path target = folder_ / "Same.TXT";
    AtomicPublishResult inner = AtomicPublishResult::Published;
    bool innerCalled = false;
    const auto outer = AtomicPublish(target, [&](const fs::path& temp) {
        // The same file spelled in another case: one key.
        inner = AtomicPublish(folder_ / "same.txt", [&](const fs::path&) {
            innerCalled = true;
            return true;
        });
        return wn::platform::WriteFileNoFollow(temp, "outer", 5);
    });
    EXPECT_EQ(outer, AtomicPublishResult::Published);
    EXPECT_EQ(inner, AtomicPublishResult::Busy);
    EXPECT_FALSE(innerCalled);
    // The key is released afterwards.
    EXPECT_EQ(AtomicPublish(target, WriterOf("again")), AtomicPublishResult::Published);
}

TEST_F(AtomicFileTest, HeldNamedLockMakesPublishBusyWithoutWaiting) {
    const fs::path target = folder_ / "locked.txt";
    Write(target, "theirs");
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool done = false;
    // Another holder (a thread owns a Windows mutex; a second open file description conflicts for flock).
    std::thread holder([&] {
        auto guard = wn::platform::AcquirePublishMutex(target);
        std::unique_lock<std::mutex> lock(mutex);
        held = guard.acquired();
        changed.notify_all();
        // Keeps the guard alive until the main thread sets done.
        changed.wait(lock, [&] { return done; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return held; });
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(AtomicPublish(target, WriterOf("mine")), AtomicPublishResult::Busy);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        changed.notify_all();
    }
    holder.join();
    EXPECT_EQ(Read(target), "theirs");
    EXPECT_EQ(Names(), std::vector<std::string>{"locked.txt"});
    EXPECT_EQ(AtomicPublish(target, WriterOf("mine")), AtomicPublishResult::Published);
}

// In each case the writer changes the target while it runs, by creating, rewriting or removing it.
// Publishing notices the target differs from what it was at the start and returns Conflict. The
// other writer's result stays, and the temporary file is removed.
TEST_F(AtomicFileTest, TargetChangedDuringWriteIsConflictAndKeepsOtherContent) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"appears.txt", false}, {"rewritten.txt", true}, {"vanishes.txt", true}};
    for (const auto& [name, existsBefore] : cases) {
        const fs::path target = folder_ / name;
        if (existsBefore) Write(target, "original");
        const auto result = AtomicPublish(target, [&](const fs::path& temp) {
            if (name == "vanishes.txt") {
                fs::remove(target);
            } else {
                Write(target, "other writer's longer content");
            }
            return wn::platform::WriteFileNoFollow(temp, "mine", 4);
        });
        EXPECT_EQ(result, AtomicPublishResult::Conflict) << name;
        if (name == "vanishes.txt") {
            EXPECT_FALSE(fs::exists(target));
        } else {
            EXPECT_EQ(Read(target), "other writer's longer content") << name;
        }
        fs::remove(target);
        EXPECT_TRUE(Names().empty()) << name;
    }
}

// CreateNew publishes only to a target that does not exist. It checks before calling the writer
// and again when placing the result, so a file made in between is kept.
TEST_F(AtomicFileTest, CreateNewOnlyEverAddsAFile) {
    using wn::platform::AtomicPublishMode;
    const fs::path fresh = folder_ / "fresh.png";
    EXPECT_EQ(AtomicPublish(fresh, WriterOf("new"), AtomicPublishMode::CreateNew), AtomicPublishResult::Published);
    EXPECT_EQ(Read(fresh), "new");

    // Already there: the writer is not called.
    bool called = false;
    EXPECT_EQ(AtomicPublish(
                  fresh,
                  [&](const fs::path&) {
                      called = true;
                      return true;
                  },
                  AtomicPublishMode::CreateNew),
              AtomicPublishResult::Conflict);
    EXPECT_FALSE(called);
    EXPECT_EQ(Read(fresh), "new");

    // Made by another writer while this one wrote: theirs stays.
    const fs::path raced = folder_ / "raced.png";
    EXPECT_EQ(AtomicPublish(
                  raced,
                  [&](const fs::path& temp) {
                      Write(raced, "theirs");
                      return wn::platform::WriteFileNoFollow(temp, "mine", 4);
                  },
                  AtomicPublishMode::CreateNew),
              AtomicPublishResult::Conflict);
    EXPECT_EQ(Read(raced), "theirs");
    EXPECT_EQ(Names(), (std::vector<std::string>{"fresh.png", "raced.png"}));
}

// MoveTempToNew refuses to replace an existing file and leaves the temporary file where it is; to
// a free name it moves it.
TEST_F(AtomicFileTest, MoveToNewNeverReplaces) {
    using wn::platform::MoveToNewResult;
    const fs::path temp = folder_ / "a.tmp";
    Write(temp, "mine");
    Write(folder_ / "taken.png", "theirs");
    EXPECT_EQ(wn::platform::MoveTempToNew(temp, folder_ / "taken.png"), MoveToNewResult::TargetExists);
    EXPECT_EQ(Read(folder_ / "taken.png"), "theirs");
    EXPECT_EQ(wn::platform::MoveTempToNew(temp, folder_ / "free.png"), MoveToNewResult::Moved);
    EXPECT_EQ(Read(folder_ / "free.png"), "mine");
    EXPECT_FALSE(fs::exists(temp));
}

// Once another file has replaced the temporary file, publish refuses to move it over the target.
// The replacement is removed, and the target keeps its content.
TEST_F(AtomicFileTest, TemporaryFileSwappedByWriterIsNotMovedOverTarget) {
    const fs::path target = folder_ / "swap.txt";
    Write(target, "old");
    const auto result = AtomicPublish(target, [&](const fs::path& temp) {
        // Another file moved over it (made first, so it cannot reuse the same file number).
        Write(folder_ / "planted", "planted");
        fs::rename(folder_ / "planted", temp);
        return true;
    });
    EXPECT_EQ(result, AtomicPublishResult::ReplaceFailed);
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"swap.txt"});
}

#ifndef _WIN32
// A symbolic link already at the temporary name is neither written through nor published. The
// victim keeps its text, the target ends up a regular file, and the link is gone afterwards.
TEST_F(AtomicFileTest, LinkAtTemporaryNameIsNotFollowed) {
    const fs::path victim = folder_ / "victim.txt";
    Write(victim, "precious");
    const fs::path target = folder_ / "out.txt";
    fs::create_symlink(victim, wn::platform::TempSiblingPath(target));
    EXPECT_EQ(AtomicPublish(target, WriterOf("new")), AtomicPublishResult::Published);
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_EQ(Read(target), "new");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Names(), (std::vector<std::string>{"out.txt", "victim.txt"}));
}

// The writer replaces its own temporary file with a link. WriteFileNoFollow refuses to write
// through it, so the writer fails and nothing is published.
TEST_F(AtomicFileTest, LinkSwappedInDuringWriteIsNotWrittenThroughNorPublished) {
    const fs::path victim = folder_ / "victim.txt";
    Write(victim, "precious");
    const fs::path target = folder_ / "out.txt";
    const auto result = AtomicPublish(target, [&](const fs::path& temp) {
        fs::remove(temp);
        fs::create_symlink(victim, temp);
        return wn::platform::WriteFileNoFollow(temp, "evil", 4);
    });
    EXPECT_EQ(result, AtomicPublishResult::WriterFailed);
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Names(), std::vector<std::string>{"victim.txt"});
}
#endif

// The token is 8 lowercase hex characters and the same object on every call. It goes before the
// last extension, so archive.tar.gz becomes archive.tar, then the suffix, then .gz. A name with no
// extension, or whose only dot starts it, gets the suffix at the end, and an empty path gives an
// empty path.
TEST(AtomicFileNames, TemporarySiblingKeepsExtensionAndOneToken) {
    const std::wstring& token = wn::platform::TempToken();
    ASSERT_EQ(token.size(), 8u);
    EXPECT_EQ(token.find_first_not_of(L"0123456789abcdef"), std::wstring::npos);
    EXPECT_EQ(&token, &wn::platform::TempToken());
    const std::wstring suffix = L".tmp-" + token;
    const fs::path folder = fs::path("out");
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"report.zip", L"report" + suffix + L".zip"},
        {L"README", L"README" + suffix},
        {L".profile", L".profile" + suffix},
        {L"archive.tar.gz", L"archive.tar" + suffix + L".gz"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(wn::platform::TempSiblingPath(folder / name), folder / expected);
    }
    EXPECT_TRUE(wn::platform::TempSiblingPath({}).empty());
}

// Letter case and slash direction fold to the same key. The mutex name shows the key as 16
// zero-padded hex digits after a fixed prefix.
TEST(AtomicFileNames, KeyIgnoresCaseAndSlashDirection) {
    EXPECT_EQ(wn::platform::PublishKey("C:\\Out\\A.ZIP"), wn::platform::PublishKey("c:/out/a.zip"));
    EXPECT_NE(wn::platform::PublishKey("c:/out/a.zip"), wn::platform::PublishKey("c:/out/b.zip"));
    const std::wstring name = wn::platform::PublishMutexName(0x00ab00000000001full);
    EXPECT_EQ(name, L"Local\\Wendle.AtomicPublish.00ab00000000001f");
}

TEST(AtomicFileNames, KeyHashIsTheDocumentedFold) {
    // "/" alone, hashed by hand: h = (start ^ '/') * prime.
    const std::uint64_t expected = (0x14650fb0739d0383ull ^ 0x2Full) * 0x100000001b3ull;
#ifndef _WIN32
    // The check runs only where _WIN32 is not defined.
    EXPECT_EQ(wn::platform::PublishKey("/"), expected);
#else
    (void)expected;
#endif
}

TEST(AtomicFileNames, LongPathPrefixRules) {
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"C:\\a.txt", L"\\\\?\\C:\\a.txt"},
        {L"\\\\server\\share\\a.txt", L"\\\\?\\UNC\\server\\share\\a.txt"},
        {L"\\\\?\\C:\\x", L"\\\\?\\C:\\x"},
        {L"\\\\.\\pipe\\p", L"\\\\.\\pipe\\p"},
        {L"C", L"C"},
        {L"\\rel", L"\\rel"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(wn::platform::LongPathText(input), expected) << input.size();
#ifdef _WIN32
    // ToLongPath first resolves the path, turning forward slashes into backslashes and removing ..
    // segments, before adding the prefix.
    EXPECT_EQ(wn::platform::ToLongPath(L"C:/dir/../a.txt"), L"\\\\?\\C:\\a.txt");
    EXPECT_EQ(wn::platform::ToLongPath(L"\\\\server\\share\\a.txt"), L"\\\\?\\UNC\\server\\share\\a.txt");
#endif
}

// The bytes 0x00, 0x11 up to 0xff come out as hex in their stored order, two lowercase digits
// each, not as a byte-swapped integer.
TEST(AtomicFileNames, FileIdTextIsStorageOrderHex) {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(wn::platform::FileIdText(bytes), L"00112233445566778899aabbccddeeff");
}

}  // namespace
