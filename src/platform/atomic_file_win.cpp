/*
 * Provides the Windows steps for publishing a file, all through extended-length paths from
 * ToLongPath: a temp file is created with CREATE_NEW and recorded by volume serial and 64-bit file
 * index, written without following reparse points, then flushed and moved over the target or onto
 * a name that must be free with write-through. Publishers of one path are kept apart by a named
 * mutex taken without waiting and held by a PublishMutexGuard. FileHandle closes each opened
 * handle on every return path, and ReadFileIdentity and SnapshotTarget describe a path by file id,
 * times and size.
 */
#include "platform/atomic_file.h"

#include <algorithm>

#include <windows.h>

namespace wn::platform {

namespace {

// Errors treated as meaning nothing exists at the path, so SnapshotTarget can record an absent
// target as valid.
bool IsMissingError(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_NETNAME_DELETED:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return true;
        default:
            return false;
    }
}

// Owns one handle and closes it on destruction; copies are deleted so it is closed only once.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, but a null handle is rejected as well.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    // Marks the handle closed even when CloseHandle fails, so the destructor never closes it
    // again; the result lets callers treat a failed close as a failed operation.
    bool Close() {
        const bool ok = !valid() || CloseHandle(handle_) != FALSE;
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE handle_;
};

// Opening with full sharing keeps these probes from blocking, or being blocked by, handles others
// hold.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenLong(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    const std::wstring text = ToLongPath(path);
    return CreateFileW(text.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

// High word first: high 1 and low 2 give 0x100000002.
std::uint64_t Combine(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

}  // namespace

std::uint32_t CurrentProcessNumber() {
    return static_cast<std::uint32_t>(GetCurrentProcessId());
}

void PublishMutexGuard::Release() {
    if (handle_ != kNoHandle) {
        HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
        if (acquired_) ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
    handle_ = kNoHandle;
    acquired_ = false;
}

// CreateMutexW opens the existing mutex when the name is already in use; the zero-timeout wait
// then tries once, and a held mutex yields an empty guard.
PublishMutexGuard AcquirePublishMutex(const std::filesystem::path& path) {
    const std::wstring name = PublishMutexName(PublishKey(path));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr) return {};
    const DWORD wait = WaitForSingleObject(mutex, 0);
    // WAIT_ABANDONED still grants ownership: the previous owner ended without releasing.
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return {};
    }
    return PublishMutexGuard(reinterpret_cast<std::intptr_t>(mutex), true);
}

// Forward slashes become backslashes before LongPathText, since extended-length paths are not
// normalized by the system.
std::wstring ToLongPath(const std::filesystem::path& path) {
    if (path.empty()) return {};
    std::wstring text = NormalizeAbsolutePath(path).wstring();
    std::replace(text.begin(), text.end(), L'/', L'\\');
    return LongPathText(std::move(text));
}

FileIdentity ReadFileIdentity(const std::filesystem::path& path) {
    FileIdentity identity;
    // Without backup semantics CreateFileW cannot open a directory, so a directory gets no
    // identity, as on POSIX.
    FileHandle file(OpenLong(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    if (!file.valid()) return identity;

    bool haveId = false;
    FILE_ID_INFO idInfo{};
    // FileIdInfo gives the 128-bit file id; the fallback below copies the 64-bit index into the
    // low 8 bytes, least significant first.
    if (GetFileInformationByHandleEx(file.get(), FileIdInfo, &idInfo, sizeof(idInfo))) {
        identity.volumeSerial = idInfo.VolumeSerialNumber;
        identity.fileId = FileIdText(idInfo.FileId.Identifier);
        haveId = true;
    } else {
        // File systems (and emulators) without 128-bit ids: the 64-bit index, zero-extended.
        BY_HANDLE_FILE_INFORMATION info{};
        if (GetFileInformationByHandle(file.get(), &info)) {
            std::uint8_t id[16] = {};
            const std::uint64_t index = Combine(info.nFileIndexHigh, info.nFileIndexLow);
            for (int i = 0; i < 8; ++i) id[i] = static_cast<std::uint8_t>(index >> (8 * i));
            identity.volumeSerial = info.dwVolumeSerialNumber;
            identity.fileId = FileIdText(id);
            haveId = true;
        }
    }

    FILE_BASIC_INFO basic{};
    // These times are in 100-nanosecond units, the same unit Ticks uses on POSIX.
    const bool haveBasic = GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof(basic)) != FALSE;
    if (haveBasic) {
        identity.lastWriteTime = basic.LastWriteTime.QuadPart;
        identity.changeTime = basic.ChangeTime.QuadPart;
    }

    LARGE_INTEGER size{};
    const bool haveSize = GetFileSizeEx(file.get(), &size) != FALSE && size.QuadPart >= 0;
    if (haveSize) identity.size = static_cast<std::uint64_t>(size.QuadPart);

    // Complete only when the id, times and size were all read.
    identity.complete = haveId && haveBasic && haveSize && !identity.fileId.empty();
    return identity;
}

TargetIdentity SnapshotTarget(const std::filesystem::path& path) {
    TargetIdentity snapshot;
    {
        // Follows links; backup semantics only so that a directory answers "exists".
        FileHandle probe(OpenLong(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
        // The probe is closed at the end of this block, before ReadFileIdentity opens the path
        // again.
        if (!probe.valid()) {
            // Access or sharing errors leave the snapshot invalid, since they do not show that the
            // path is absent.
            if (IsMissingError(GetLastError())) snapshot.valid = true;
            return snapshot;
        }
    }
    return SnapshotOfExisting(ReadFileIdentity(path));
}

bool FlushFile(const std::filesystem::path& path) {
    // Sharing only reads, the open fails while another handle holds write or delete access to the
    // temp file.
    FileHandle file(OpenLong(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    if (!file.valid()) return false;
    const bool ok = FlushFileBuffers(file.get()) != FALSE;
    return file.Close() && ok;
}

bool ReplaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!FlushFile(temp)) return false;
    const std::wstring targetText = ToLongPath(target);
    const DWORD attributes = GetFileAttributesW(targetText.c_str());
    // A directory at the target is refused; missing attributes mean nothing is there yet, which is
    // allowed.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    const std::wstring tempText = ToLongPath(temp);
    // Write-through makes the move return only after it has reached the disk, so no separate
    // folder flush is needed.
    return MoveFileExW(tempText.c_str(), targetText.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           FALSE;
}

MoveToNewResult MoveTempToNew(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!FlushFile(temp)) return MoveToNewResult::Failed;
    const std::wstring tempText = ToLongPath(temp);
    const std::wstring targetText = ToLongPath(target);
    // Without the replace flag the move fails when anything is at the target.
    if (MoveFileExW(tempText.c_str(), targetText.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE) {
        return MoveToNewResult::Moved;
    }
    const DWORD error = GetLastError();
    // Either code means the name is taken; everything else is a failure.
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveToNewResult::TargetExists
                                                                       : MoveToNewResult::Failed;
}

bool CreateTempExclusive(const std::filesystem::path& path, TempFileId* id) {
    // CREATE_NEW fails when the path exists, and FILE_FLAG_OPEN_REPARSE_POINT opens a reparse
    // point itself instead of its target.
    FileHandle file(
        OpenLong(path, GENERIC_WRITE, kShareAll, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) {
        // The handle is closed before the delete so the file is removed at once rather than left
        // pending.
        file.Close();
        RemoveFileQuietly(path);
        return false;
    }
    if (id != nullptr) *id = {info.dwVolumeSerialNumber, Combine(info.nFileIndexHigh, info.nFileIndexLow)};
    return true;
}

bool IsSameTempFile(const std::filesystem::path& path, const TempFileId& id) {
    FileHandle file(OpenLong(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) return false;
    // A reparse point or directory never counts as the temp file, even with matching ids.
    if ((info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) return false;
    return info.dwVolumeSerialNumber == id.volume && Combine(info.nFileIndexHigh, info.nFileIndexLow) == id.index;
}

void RemoveFileQuietly(const std::filesystem::path& path) {
    if (path.empty()) return;
    const std::wstring text = ToLongPath(path);
    DeleteFileW(text.c_str());
}

// Opens or creates without following a reparse point and, by the short-circuit order, calls
// SetEndOfFile at offset 0 to empty the file only after checking that it is neither a reparse
// point nor a directory.
bool WriteFileNoFollow(const std::filesystem::path& path, const void* data, std::size_t size,
                       const std::function<bool()>& cancel) {
    FileHandle file(
        OpenLong(path, GENERIC_WRITE, kShareAll, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    bool ok = GetFileInformationByHandle(file.get(), &info) != FALSE &&
              (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
              SetEndOfFile(file.get()) != FALSE;
    const auto* bytes = static_cast<const unsigned char*>(data);
    constexpr std::size_t kPiece = 1u << 20;
    for (std::size_t offset = 0; ok && offset < size; offset += kPiece) {
        if (cancel && cancel()) {
            ok = false;
            break;
        }
        // Each piece is at most 1 MiB, so the cast to DWORD cannot truncate.
        const auto piece = static_cast<DWORD>(std::min(kPiece, size - offset));
        DWORD written = 0;
        // A short write fails the whole call; unlike the POSIX version it is not resumed.
        if (!WriteFile(file.get(), bytes + offset, piece, &written, nullptr) || written != piece) ok = false;
    }
    return file.Close() && ok;
}

}  // namespace wn::platform
