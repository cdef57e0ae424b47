#pragma once
// ZIP archives of in-memory members: stored (no compression), UTF-8 names, one time stamp,
// classic format only (a member or archive beyond its limits fails instead of being damaged).
// The archive is built whole in memory and published atomically.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"

namespace wn::platform {

struct ZipEntry {
    std::string name;  // UTF-8, "/" between folders
    std::vector<std::uint8_t> data;
};

// True means: stop the work.
using ZipCancel = std::function<bool()>;

struct ZipCentralEntry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

[[nodiscard]] bool WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries,
                            const ZipCancel& cancel = {});

std::optional<std::vector<std::uint8_t>> BuildZip(const std::vector<ZipEntry>& entries, const ZipCancel& cancel = {});
// The same with a given time stamp instead of the current local time.
std::optional<std::vector<std::uint8_t>> BuildZipAt(const std::vector<ZipEntry>& entries, const ZipCancel& cancel,
                                                    const LocalDateTime& stamp);

// CRC-32 of ZIP; false when cancelled.
[[nodiscard]] bool Crc32(const std::uint8_t* bytes, std::size_t length, const ZipCancel& cancel, std::uint32_t* crc);

[[nodiscard]] bool WriteBytesToFile(const std::vector<std::uint8_t>& bytes, const ZipCancel& cancel,
                                    const std::filesystem::path& path);

std::uint16_t DosTime(const LocalDateTime& stamp);
std::uint16_t DosDate(const LocalDateTime& stamp);

// A name that stays inside the folder it is extracted to: relative, no drive, no ".." segment,
// no backslash (which extractors on Windows take for a separator).
bool IsSafeZipMemberName(std::string_view name);

}  // namespace wn::platform
