#pragma once
// Reads a whole regular file as bytes, refusing folders, pipes and devices before reading anything.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace wn::platform {

enum class WholeFileStatus { Ok, NotFound, CannotOpen, TooLarge, Canceled, ReadError };

// Reads in 8192-byte chunks; the size limit is checked before each chunk is kept, so a file that
// grows while it is read never makes the buffer pass maxSize. canceled (may be empty) is polled after
// each chunk.
[[nodiscard]] WholeFileStatus ReadWholeRegularFile(const std::filesystem::path& path, std::string& bytes,
                                                   std::uint64_t maxSize, const std::function<bool()>& canceled);

}  // namespace wn::platform
