#pragma once
// The platform half of reading a whole file: open a path only when it is a regular file (never a folder,
// pipe or device, and without waiting on a FIFO), report its size, and read it in chunks.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace wn::platform {

enum class RegularFileOpen { Ok, NotFound, NotRegular };

class RegularFile {
  public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // On Ok, size() is the size the file had when opened (a hint: it may change while it is read).
    [[nodiscard]] RegularFileOpen Open(const std::filesystem::path& path);
    std::uint64_t size() const { return size_; }
    // The bytes read into buffer, 0 at the end of the file; empty on a read error.
    [[nodiscard]] std::optional<std::size_t> Read(char* buffer, std::size_t capacity);

  private:
    void* handle_ = nullptr;  // a HANDLE, or a file descriptor + 1 on POSIX
    std::uint64_t size_ = 0;
};

}  // namespace wn::platform
