/*
 * Computes the byte size of the Windows file-list clipboard block.
 */
#include "platform/clipboard.h"

#include "platform/path_text.h"

namespace wn::platform {

std::size_t FileListBlockSize(const std::vector<std::filesystem::path>& files) {
    std::size_t units = 1;
    // Units counts the final NUL plus each path and its own NUL: one 5-unit path gives 7 units, so
    // 20 + 14 = 34 bytes.
    for (const auto& file : files) units += PathToWide(file).size() + 1;
    return 20 + 2 * units;
}

}  // namespace wn::platform
