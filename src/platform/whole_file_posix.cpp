#include "platform/whole_file.h"

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wn::platform {

namespace {

// The size is only a hint (the file may change while it is read): the buffer grows past this as needed.
constexpr std::uint64_t kMaxReserve = 256u << 20;
constexpr std::size_t kChunk = 8192;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

WholeFileStatus ReadWholeRegularFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxSize,
                                     const std::function<bool()>& canceled) {
    bytes.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return WholeFileStatus::NotFound;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked on the open descriptor.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return WholeFileStatus::CannotOpen;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return WholeFileStatus::CannotOpen;
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    if (fileSize > maxSize) return WholeFileStatus::TooLarge;
    bytes.reserve(static_cast<std::size_t>(std::min(fileSize, kMaxReserve)));
    char chunk[kChunk];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return WholeFileStatus::ReadError;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<std::uint64_t>(got) > maxSize) {
            bytes.clear();
            return WholeFileStatus::TooLarge;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (canceled && canceled()) {
            bytes.clear();
            return WholeFileStatus::Canceled;
        }
    }
    return WholeFileStatus::Ok;
}

}  // namespace wn::platform
