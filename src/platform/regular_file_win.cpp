/*
 * Opens a path with Win32 calls, accepting only a disk file that is not a folder, and reads it
 * with ReadFile.
 */
#include "platform/regular_file.h"

#include <windows.h>

#include <algorithm>

namespace wn::platform {

RegularFile::~RegularFile() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
}

RegularFileOpen RegularFile::Open(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    // Any failure to read the attributes is reported as NotFound.
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return RegularFileOpen::NotFound;
    // A folder cannot be opened without backup semantics; devices and pipes are refused by their type.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return RegularFileOpen::NotRegular;
    // Kept before the checks below, so the destructor closes the handle even when Open returns
    // NotRegular.
    handle_ = file;
    BY_HANDLE_FILE_INFORMATION info{};
    // FILE_TYPE_DISK refuses character devices and pipes; the directory attribute is checked as
    // well.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return RegularFileOpen::NotRegular;
    }
    // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301.
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return RegularFileOpen::Ok;
}

std::optional<std::size_t> RegularFile::Read(char* buffer, std::size_t capacity) {
    DWORD got = 0;
    // ReadFile takes a DWORD length, so one call reads at most MAXDWORD bytes; a larger capacity
    // just gets a shorter read.
    const auto want = static_cast<DWORD>(std::min<std::size_t>(capacity, MAXDWORD));
    if (!ReadFile(static_cast<HANDLE>(handle_), buffer, want, &got, nullptr)) return std::nullopt;
    return static_cast<std::size_t>(got);
}

}  // namespace wn::platform
