/*
 * Reads a whole regular file through RegularFile into the caller's string, in 8192-byte chunks.
 * Open sorts the path into found, missing or not a regular file. The reported size is checked
 * against maxSize before any read, and the reserve is capped at 256 MiB. The string is emptied
 * before every non-Ok return.
 */
#include "platform/whole_file.h"

#include <algorithm>

#include "platform/regular_file.h"

namespace wn::platform {

namespace {

// The size is only a hint (the file may change while it is read): the buffer grows past this as needed.
constexpr std::uint64_t kMaxReserve = 256u << 20;
constexpr std::size_t kChunk = 8192;

}  // namespace

WholeFileStatus ReadWholeRegularFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxSize,
                                     const std::function<bool()>& canceled) {
    bytes.clear();
    RegularFile file;
    // The switch handles the three RegularFileOpen results shown here; NotRegular is reported as
    // CannotOpen.
    switch (file.Open(path)) {
        case RegularFileOpen::Ok:
            break;
        case RegularFileOpen::NotFound:
            return WholeFileStatus::NotFound;
        case RegularFileOpen::NotRegular:
            return WholeFileStatus::CannotOpen;
    }
    if (file.size() > maxSize) return WholeFileStatus::TooLarge;
    bytes.reserve(static_cast<std::size_t>(std::min(file.size(), kMaxReserve)));
    char chunk[kChunk];
    for (;;) {
        const std::optional<std::size_t> got = file.Read(chunk, sizeof chunk);
        if (!got) {
            bytes.clear();
            return WholeFileStatus::ReadError;
        }
        if (*got == 0) break;
        // The limit is checked again on the bytes actually read, because the file may have grown
        // since its size was taken.
        if (bytes.size() + static_cast<std::uint64_t>(*got) > maxSize) {
            bytes.clear();
            return WholeFileStatus::TooLarge;
        }
        bytes.append(chunk, *got);
        if (canceled && canceled()) {
            bytes.clear();
            return WholeFileStatus::Canceled;
        }
    }
    return WholeFileStatus::Ok;
}

}  // namespace wn::platform
