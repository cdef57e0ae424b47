/*
 * Win32 version of the whole-file read: checks that the path exists through its attributes, then
 * opens it with read, write and delete sharing so other processes keep full access. It accepts
 * only disk files that are not folders, then reads in 8192-byte chunks under the same size and
 * cancel rules. FileHandle closes the handle on every return path.
 */
#include "platform/whole_file.h"

#include <algorithm>

#include <windows.h>

namespace wn::platform {

namespace {

// The size is only a hint (the file may change while it is read): the buffer grows past this as needed.
constexpr std::uint64_t kMaxReserve = 256u << 20;
// DWORD matches the byte count parameter of ReadFile, so no cast is needed.
constexpr DWORD kChunk = 8192;

// Copying is deleted, so exactly one owner closes the handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

WholeFileStatus ReadWholeRegularFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxSize,
                                     const std::function<bool()>& canceled) {
    bytes.clear();
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    // Any failure here, whatever its cause, is reported as NotFound.
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return WholeFileStatus::NotFound;
    // A folder cannot be opened without backup semantics; devices and pipes are refused by their type.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return WholeFileStatus::CannotOpen;
    BY_HANDLE_FILE_INFORMATION info{};
    // FILE_TYPE_DISK excludes pipes, consoles and character devices.
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return WholeFileStatus::CannotOpen;
    }
    // Joins the two 32-bit halves; a high part of 1 and a low part of 0 gives 4294967296.
    const std::uint64_t fileSize = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (fileSize > maxSize) return WholeFileStatus::TooLarge;
    bytes.reserve(static_cast<std::size_t>(std::min(fileSize, kMaxReserve)));
    char chunk[kChunk];
    for (;;) {
        DWORD got = 0;
        // A synchronous read; success with 0 bytes marks the end of the file.
        if (!ReadFile(file.get(), chunk, kChunk, &got, nullptr)) {
            bytes.clear();
            return WholeFileStatus::ReadError;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<std::uint64_t>(got) > maxSize) {
            bytes.clear();
            return WholeFileStatus::TooLarge;
        }
        // Each chunk is appended only after it passes the size check, and cancellation is polled
        // only after it is kept.
        bytes.append(chunk, got);
        if (canceled && canceled()) {
            bytes.clear();
            return WholeFileStatus::Canceled;
        }
    }
    return WholeFileStatus::Ok;
}

}  // namespace wn::platform
