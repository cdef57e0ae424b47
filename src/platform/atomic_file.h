#pragma once
// Atomic replacement of one file: readers see the old file or the whole new one.
// The new content goes into an exclusively created temporary sibling, which is flushed and
// renamed over the target only when the writer succeeded and the target is still the file
// that was there when the publish began. Publishers of one target meet in a per-process set
// and in a per-user named lock, so concurrent publishers never overwrite each other.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace wn::platform {

enum class AtomicPublishResult : int {
    Published = 0,
    InvalidRequest = 1,
    TargetUnreadable = 2,
    WriterFailed = 3,
    Busy = 4,
    Conflict = 5,
    ReplaceFailed = 6,
};

// Given the temporary path, writes the complete new content there and returns true.
// The file already exists (empty, created by the publish); the writer fills it in place
// (opening it for writing truncates it) and must not replace it by another file.
// It may throw: the publish catches everything.
using AtomicFileWriter = std::function<bool(const std::filesystem::path& tempPath)>;

struct FileIdentity {
    std::uint64_t volumeSerial = 0;
    std::uint64_t size = 0;
    std::wstring fileId;             // 32 lower-case hex digits
    std::int64_t lastWriteTime = 0;  // 100 ns units
    std::int64_t changeTime = 0;
    bool complete = false;
};

struct TargetIdentity {
    bool valid = false;
    bool exists = false;
    std::uint64_t volumeSerial = 0;
    std::uint64_t size = 0;
    std::wstring fileId;
    std::int64_t lastWriteTime = 0;
    std::int64_t changeTime = 0;
    bool complete = false;
};

// Replace puts the new content in place of whatever file is there. CreateNew only ever adds a file:
// a target that exists, or that appears before the move, gives Conflict and stays untouched.
enum class AtomicPublishMode : int { Replace = 0, CreateNew = 1 };

[[nodiscard]] AtomicPublishResult AtomicPublish(const std::filesystem::path& target, const AtomicFileWriter& writer,
                                                AtomicPublishMode mode = AtomicPublishMode::Replace);
[[nodiscard]] bool AtomicPublishFile(const std::filesystem::path& target, const AtomicFileWriter& writer);

// The writer's usual body: opens the (temporary) file without following a link, replaces its
// content with the bytes in pieces of 1 MiB, asking cancel (when given) before each piece.
[[nodiscard]] bool WriteFileNoFollow(const std::filesystem::path& path, const void* data, std::size_t size,
                                     const std::function<bool()>& cancel = {});

// Key of a target: case and slash direction do not matter, so every process derives the same lock.
std::uint64_t PublishKey(const std::filesystem::path& path);
// Name of the cross-process lock of a key ("Local\Wendle.AtomicPublish." + 16 hex digits).
std::wstring PublishMutexName(std::uint64_t key);

struct PublishKeyClaim {
    std::uint64_t key = 0;
    bool inserted = false;
};
PublishKeyClaim RegisterPublishKey(const std::filesystem::path& path);
void ReleasePublishKey(const PublishKeyClaim& claim);

// Holds the named lock of one target while alive.
class PublishMutexGuard {
  public:
    PublishMutexGuard() = default;
    explicit PublishMutexGuard(std::intptr_t handle, bool acquired) : handle_(handle), acquired_(acquired) {}
    PublishMutexGuard(PublishMutexGuard&& other) noexcept
        : handle_(std::exchange(other.handle_, kNoHandle)), acquired_(std::exchange(other.acquired_, false)) {}
    PublishMutexGuard& operator=(PublishMutexGuard&& other) noexcept;
    PublishMutexGuard(const PublishMutexGuard&) = delete;
    PublishMutexGuard& operator=(const PublishMutexGuard&) = delete;
    ~PublishMutexGuard();

    bool acquired() const { return acquired_; }
    void Release();

    static constexpr std::intptr_t kNoHandle = -1;

  private:
    std::intptr_t handle_ = kNoHandle;
    bool acquired_ = false;
};

// Tries once, without waiting.
PublishMutexGuard AcquirePublishMutex(const std::filesystem::path& path);

std::wstring MakeTempToken();
const std::wstring& TempToken();

std::filesystem::path InsertBeforeExtension(const std::filesystem::path& path, std::wstring_view suffix);
std::filesystem::path AppendToPath(const std::filesystem::path& path, std::wstring_view suffix);
// report.zip -> report.tmp-1a2b3c4d.zip; README -> README.tmp-1a2b3c4d
std::filesystem::path TempSiblingPath(const std::filesystem::path& target);

TargetIdentity SnapshotTarget(const std::filesystem::path& path);
// The snapshot of a target that exists, from the identity read off it.
TargetIdentity SnapshotOfExisting(const FileIdentity& identity);
FileIdentity ReadFileIdentity(const std::filesystem::path& path);
std::wstring FileIdText(const std::uint8_t* bytes16);

[[nodiscard]] bool FlushFile(const std::filesystem::path& path);
[[nodiscard]] bool ReplaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target);
enum class MoveToNewResult : int { Moved = 0, TargetExists = 1, Failed = 2 };
// Flushes temp and moves it to target only when nothing is there; an existing target is never replaced.
[[nodiscard]] MoveToNewResult MoveTempToNew(const std::filesystem::path& temp, const std::filesystem::path& target);

std::filesystem::path NormalizeAbsolutePath(const std::filesystem::path& path);
// \\?\ form of an absolute Windows path (UNC as \\?\UNC\); elsewhere the normalised text.
std::wstring ToLongPath(const std::filesystem::path& path);
// The prefix rule alone, on a text with backslashes: C:\a -> \\?\C:\a, \\s\x -> \\?\UNC\s\x.
std::wstring LongPathText(std::wstring text);

// Identity of the temporary file the publish created, to notice it was swapped before the rename.
struct TempFileId {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
};
// Creates the file exclusively (fails when anything, a link included, is at the path).
[[nodiscard]] bool CreateTempExclusive(const std::filesystem::path& path, TempFileId* id);
// True when the path is still that very regular file (not a link, not another file).
bool IsSameTempFile(const std::filesystem::path& path, const TempFileId& id);
void RemoveFileQuietly(const std::filesystem::path& path);

std::uint32_t CurrentProcessNumber();

}  // namespace wn::platform
