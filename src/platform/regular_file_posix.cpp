/*
 * Opens a path with POSIX calls, keeping the descriptor plus one in handle_ so that a null handle
 * means nothing is open, and reads with retries when a signal interrupts the call.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>

namespace wn::platform {

namespace {

// Undoes the +1 that Open applies, so a stored 1 is descriptor 0.
int Descriptor(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle)) - 1;
}

}  // namespace

RegularFile::~RegularFile() {
    if (handle_) ::close(Descriptor(handle_));
}

RegularFileOpen RegularFile::Open(const std::filesystem::path& path) {
    struct stat info {};
    // Any stat failure, not only a missing path, is reported as NotFound.
    if (::stat(path.c_str(), &info) != 0) return RegularFileOpen::NotFound;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return RegularFileOpen::NotRegular;
    // Stored before the type check, so the destructor also closes a descriptor whose Open returned
    // NotRegular.
    handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return RegularFileOpen::NotRegular;
    size_ = static_cast<std::uint64_t>(info.st_size);
    return RegularFileOpen::Ok;
}

std::optional<std::size_t> RegularFile::Read(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(Descriptor(handle_), buffer, capacity);
        if (got >= 0) return static_cast<std::size_t>(got);
        // EINTR retries the same read; every other error ends with an empty result.
        if (errno != EINTR) return std::nullopt;
    }
}

}  // namespace wn::platform
