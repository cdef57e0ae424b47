/*
 * Provides the POSIX steps for publishing a file: creating a temp file exclusively and recording
 * its device and inode, writing it without following links, then flushing it and renaming it over
 * the target or onto a name that must still be free, syncing the folder after each rename.
 * Publishers of one path are kept apart by an exclusive flock on a per-user lock file, held by a
 * PublishMutexGuard until Release. ReadFileIdentity and SnapshotTarget describe a path by device,
 * inode, times and size.
 */
#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wn::platform {

namespace {

// Ticks are 100-nanosecond units, so one second is ten million of them.
constexpr std::int64_t kTicksPerSecond = 10000000;

// Whole seconds scale up and nanoseconds drop their last two digits: tv_sec 2 and tv_nsec 350 give
// 20000000 + 3 = 20000003.
std::int64_t Ticks(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kTicksPerSecond + time.tv_nsec / 100;
}

// Each UTF-16 unit becomes one wchar_t, so a character outside the basic plane stays as two units.
std::wstring WideOf(const std::filesystem::path& path) {
    std::wstring text;
    for (char16_t unit : path.u16string()) text += static_cast<wchar_t>(unit);
    return text;
}

// A folder that only this user can write to; the lock files live there.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0022) == 0;
}

// Prefers the session runtime folder when it is absolute and private; otherwise uses a per-user
// folder under /tmp named by the effective uid, and returns empty when neither passes the privacy
// check.
std::string LockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        if (IsPrivateFolder(runtime)) return runtime;
    }
    // The mkdir result is not checked: an existing folder is fine, and the IsPrivateFolder test
    // below rejects one owned by another user or writable by others.
    const std::string folder = "/tmp/Wendle.AtomicPublish-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), 0700);
    if (!IsPrivateFolder(folder)) return {};
    return folder;
}

// Retries only on EINTR; O_NOFOLLOW makes the open fail when the last path component is a symbolic
// link.
int OpenNoFollow(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A rename reaches the disk with its folder.
void SyncFolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    // A bare file name has an empty parent, which means the current folder.
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::uint32_t CurrentProcessNumber() {
    return static_cast<std::uint32_t>(::getpid());
}

// Unlocks only a lock that was taken, then closes and resets both fields, so a second call does
// nothing.
void PublishMutexGuard::Release() {
    if (handle_ != kNoHandle) {
        const int fd = static_cast<int>(handle_);
        if (acquired_) ::flock(fd, LOCK_UN);
        ::close(fd);
    }
    handle_ = kNoHandle;
    acquired_ = false;
}

// Returns an empty guard when there is no private lock folder, the lock file cannot be opened, or
// another holder has the lock.
PublishMutexGuard AcquirePublishMutex(const std::filesystem::path& path) {
    const std::string folder = LockFolder();
    if (folder.empty()) return {};
    std::wstring name = PublishMutexName(PublishKey(path));
    // With no backslash, find gives npos and npos + 1 wraps to 0, so the whole name is kept.
    name = name.substr(name.find(L'\\') + 1);  // no "Local\" namespace here: the folder is per user
    const std::string file = folder + "/" + std::string(name.begin(), name.end()) + ".lock";
    const int fd = OpenNoFollow(file, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return {};
    // LOCK_NB makes a held lock fail at once instead of waiting; the lock goes away when its
    // descriptor is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return {};
    }
    return PublishMutexGuard(fd, true);
}

// Returns a default-constructed identity when stat fails or the path is a directory.
FileIdentity ReadFileIdentity(const std::filesystem::path& path) {
    FileIdentity identity;
    struct stat info {};
    // Like the Windows query: follows links, and a directory has no identity.
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return identity;
    identity.volumeSerial = static_cast<std::uint64_t>(info.st_dev);
    std::uint8_t id[16] = {};
    auto inode = static_cast<std::uint64_t>(info.st_ino);
    // The inode fills the low 8 of 16 bytes, least significant first, matching the 64-bit index
    // fallback on Windows.
    for (int i = 0; i < 8; ++i) id[i] = static_cast<std::uint8_t>(inode >> (8 * i));
    identity.fileId = FileIdText(id);
    identity.lastWriteTime = Ticks(info.st_mtim);
    identity.changeTime = Ticks(info.st_ctim);
    if (info.st_size >= 0) identity.size = static_cast<std::uint64_t>(info.st_size);
    // Complete only when FileIdText produced text.
    identity.complete = !identity.fileId.empty();
    return identity;
}

// A missing path is a valid snapshot with no identity; any other stat error leaves the snapshot
// invalid.
TargetIdentity SnapshotTarget(const std::filesystem::path& path) {
    TargetIdentity snapshot;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) snapshot.valid = true;
        return snapshot;
    }
    return SnapshotOfExisting(ReadFileIdentity(path));
}

bool FlushFile(const std::filesystem::path& path) {
    const int fd = OpenNoFollow(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The temp data is flushed before the rename so the target name never points at unflushed content;
// a directory at the target is refused.
bool ReplaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!FlushFile(temp)) return false;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
    if (::rename(temp.c_str(), target.c_str()) != 0) return false;
    // rename replaces the name atomically, and the folder sync makes that change durable.
    SyncFolderOf(target);
    return true;
}

MoveToNewResult MoveTempToNew(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!FlushFile(temp)) return MoveToNewResult::Failed;
#ifdef RENAME_NOREPLACE
    // RENAME_NOREPLACE fails with EEXIST instead of overwriting, so the check and the move are one
    // step.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolderOf(target);
        return MoveToNewResult::Moved;
    }
    if (errno == EEXIST) return MoveToNewResult::TargetExists;
    // Only these errors mean the file system lacks the exclusive rename; any other error is a real
    // failure.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return MoveToNewResult::Failed;
#endif
    // A file system without the exclusive rename: the publish locks keep other publishers out meanwhile.
    struct stat info {};
    // lstat counts a dangling symbolic link at the target as something already there.
    if (::lstat(target.c_str(), &info) == 0) return MoveToNewResult::TargetExists;
    if (errno != ENOENT) return MoveToNewResult::Failed;
    if (::rename(temp.c_str(), target.c_str()) != 0) return MoveToNewResult::Failed;
    SyncFolderOf(target);
    return MoveToNewResult::Moved;
}

// An empty path stays empty rather than becoming the normalized current folder.
std::wstring ToLongPath(const std::filesystem::path& path) {
    if (path.empty()) return {};
    return WideOf(NormalizeAbsolutePath(path));
}

bool CreateTempExclusive(const std::filesystem::path& path, TempFileId* id) {
    // O_EXCL fails when anything, including a link, already exists at the path; the 0666 mode is
    // narrowed by the umask.
    const int fd = OpenNoFollow(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0;
    ::close(fd);
    // A file whose identity cannot be read is unlinked, so a failed call leaves nothing behind.
    if (!ok) {
        ::unlink(path.c_str());
        return false;
    }
    if (id != nullptr) *id = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return true;
}

bool IsSameTempFile(const std::filesystem::path& path, const TempFileId& id) {
    struct stat info {};
    // lstat does not follow links, so a link placed at the path never matches the recorded device
    // and inode.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return static_cast<std::uint64_t>(info.st_dev) == id.volume && static_cast<std::uint64_t>(info.st_ino) == id.index;
}

void RemoveFileQuietly(const std::filesystem::path& path) {
    if (!path.empty()) ::unlink(path.c_str());
}

bool WriteFileNoFollow(const std::filesystem::path& path, const void* data, std::size_t size,
                       const std::function<bool()>& cancel) {
    // O_TRUNC empties an existing file before writing.
    const int fd = OpenNoFollow(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return false;
    struct stat info {};
    // Anything other than a regular file, such as a FIFO, fails here but is still closed below.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Data goes out in 1 MiB pieces: 2.5 MiB is written as 1048576, 1048576, then 524288 bytes.
    constexpr std::size_t kPiece = 1u << 20;
    for (std::size_t offset = 0; ok && offset < size; offset += kPiece) {
        // Cancellation is checked only between pieces, and leaves the file holding what was
        // written so far.
        if (cancel && cancel()) {
            ok = false;
            break;
        }
        const std::size_t piece = std::min(kPiece, size - offset);
        std::size_t done = 0;
        while (done < piece) {
            const ssize_t n = ::write(fd, bytes + offset + done, piece - done);
            if (n < 0 && errno == EINTR) continue;
            // A write of zero bytes counts as failure, so the loop cannot spin without progress.
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    // A failed close can report a delayed write error, so it fails the whole write.
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace wn::platform
