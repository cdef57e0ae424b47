/*
 * Builds a ZIP archive in memory from named byte buffers and writes it out. BuildZipAt first
 * checks every entry's name and size, then appends a local header and the stored bytes for each
 * entry, then one central record per entry, then the end record. ZipCentralEntry carries each
 * entry's CRC, size and local-header offset from the first pass to the central records. Sizes and
 * offsets are checked against the 32-bit and 16-bit field limits, and the optional cancel callback
 * is polled between entries and pieces; a limit or a cancel yields no archive. WriteZip builds the
 * whole image before writing any file.
 */
#include "platform/zip_writer.h"

#include <algorithm>
#include <cctype>

#include "platform/atomic_file.h"

namespace wn::platform {

namespace {

// Largest value a classic 32-bit size or offset field can hold; anything bigger fails instead of
// being cut.
constexpr std::uint64_t kMaxField32 = 0xFFFFFFFFull;
// Entry counts and name lengths are written into 16-bit fields.
constexpr std::size_t kMaxEntries = 0xFFFF;
constexpr std::size_t kMaxNameLength = 0xFFFF;
// Data is appended in 64 KiB pieces so that cancellation is checked between pieces of one large
// entry.
constexpr std::size_t kCopyPiece = 65536;
constexpr std::uint16_t kVersion = 20;
// General-purpose flag bit 11: the names are UTF-8.
constexpr std::uint16_t kUtf8Names = 0x0800;

// An empty callback means the work can't be cancelled.
bool Cancelled(const ZipCancel& cancel) {
    return cancel && cancel();
}

// Both writers append little-endian, low byte first: Put16 of 0x1234 adds 0x34, then 0x12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
    out.insert(out.end(), name.begin(), name.end());
}

}  // namespace

// Hour goes in bits 11-15, minute in bits 5-10 and seconds halved in bits 0-4, so 13:45:31 gives
// 13*2048 + 45*32 + 15 = 28079; odd seconds round down.
std::uint16_t DosTime(const LocalDateTime& stamp) {
    return static_cast<std::uint16_t>(stamp.hour * 2048 + stamp.minute * 32 + stamp.second / 2);
}

// Years since 1980 go in bits 9-15, the month in bits 5-8 and the day in bits 0-4. A year before
// 1980 is written as 1980, and the modulo keeps the sum in 16 bits.
std::uint16_t DosDate(const LocalDateTime& stamp) {
    const int year = std::max(stamp.year, 1980);
    return static_cast<std::uint16_t>(((year - 1980) * 512 + stamp.month * 32 + stamp.day) % 65536);
}

// Splits the name on '/' and rejects any segment equal to "..". Because the loop runs while start
// <= size, an empty name or a trailing '/' gives one empty last segment, which passes; a segment
// such as "..." also passes.
bool IsSafeZipMemberName(std::string_view name) {
    if (name.find('\\') != std::string_view::npos) return false;
    if (!name.empty() && name.front() == '/') return false;
    // Rejects a drive prefix such as "C:", whatever follows it.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Bitwise reflected CRC-32 with polynomial 0xEDB88320, starting from all ones and inverted at the
// end. Empty input gives 0, the same value the loop would reach. A null crc drops the result.
bool Crc32(const std::uint8_t* bytes, std::size_t length, const ZipCancel& cancel, std::uint32_t* crc) {
    if (length == 0) {
        if (crc != nullptr) *crc = 0;
        return true;
    }
    std::uint32_t value = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        // Cancellation is polled at byte 0 and then every 65536 bytes, not at every byte.
        if ((i & 0xFFFF) == 0 && Cancelled(cancel)) return false;
        value ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) value = (value & 1u) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    }
    if (crc != nullptr) *crc = ~value;
    return true;
}

std::optional<std::vector<std::uint8_t>> BuildZip(const std::vector<ZipEntry>& entries, const ZipCancel& cancel) {
    // Checked here as well as in BuildZipAt, before the current time is read.
    if (entries.size() > kMaxEntries) return std::nullopt;
    return BuildZipAt(entries, cancel, CurrentLocalTime());
}

std::optional<std::vector<std::uint8_t>> BuildZipAt(const std::vector<ZipEntry>& entries, const ZipCancel& cancel,
                                                    const LocalDateTime& stamp) {
    if (entries.size() > kMaxEntries) return std::nullopt;
    // Every limit and name is checked before any byte is built, so one bad entry fails the whole
    // archive with no partial work.
    for (const ZipEntry& entry : entries) {
        if (entry.name.size() > kMaxNameLength || entry.data.size() > kMaxField32) return std::nullopt;
        // A member must not land outside the folder it is extracted into.
        if (!IsSafeZipMemberName(entry.name)) return std::nullopt;
    }

    // One time stamp, taken once, is used for every entry.
    const std::uint16_t time = DosTime(stamp);
    const std::uint16_t date = DosDate(stamp);
    std::vector<std::uint8_t> image;
    std::vector<ZipCentralEntry> central;
    central.reserve(entries.size());

    for (const ZipEntry& entry : entries) {
        if (Cancelled(cancel)) return std::nullopt;
        // 30 is the fixed size of a local header. This entry's header, name and data must end
        // within 32-bit range so that the next entry's offset still fits.
        if (static_cast<std::uint64_t>(entry.name.size()) + entry.data.size() + image.size() + 30 > kMaxField32) {
            return std::nullopt;
        }
        ZipCentralEntry record;
        // The CRC is computed before the header because the header holds it; a cancel during the
        // CRC ends the build.
        if (!Crc32(entry.data.data(), entry.data.size(), cancel, &record.crc)) return std::nullopt;
        record.name = entry.name;
        // Both values fit in 32 bits because of the checks above.
        record.size = static_cast<std::uint32_t>(entry.data.size());
        record.offset = static_cast<std::uint32_t>(image.size());

        Put32(image, 0x04034b50u);
        Put16(image, kVersion);
        Put16(image, kUtf8Names);
        Put16(image, 0);  // stored
        Put16(image, time);
        Put16(image, date);
        Put32(image, record.crc);
        Put32(image, record.size);
        // The data is stored, so the compressed and uncompressed sizes are the same.
        Put32(image, record.size);
        Put16(image, static_cast<std::uint16_t>(entry.name.size()));
        Put16(image, 0);
        PutName(image, entry.name);
        for (std::size_t offset = 0; offset < entry.data.size(); offset += kCopyPiece) {
            if (Cancelled(cancel)) return std::nullopt;
            const std::size_t piece = std::min(kCopyPiece, entry.data.size() - offset);
            const auto first = entry.data.begin() + static_cast<std::ptrdiff_t>(offset);
            image.insert(image.end(), first, first + static_cast<std::ptrdiff_t>(piece));
        }
        central.push_back(std::move(record));
    }

    // The central directory starts right after the last local entry, and the end record points
    // here.
    const std::uint64_t centralOffset = image.size();
    for (const ZipCentralEntry& record : central) {
        if (Cancelled(cancel)) return std::nullopt;
        Put32(image, 0x02014b50u);
        Put16(image, kVersion);  // made by: version 2.0, host 0
        // Version needed to extract, the same as in the local header.
        Put16(image, kVersion);
        Put16(image, kUtf8Names);
        Put16(image, 0);
        Put16(image, time);
        Put16(image, date);
        Put32(image, record.crc);
        Put32(image, record.size);
        Put32(image, record.size);
        Put16(image, static_cast<std::uint16_t>(record.name.size()));
        Put16(image, 0);  // extra
        Put16(image, 0);  // comment
        Put16(image, 0);  // disk
        Put16(image, 0);  // internal attributes
        Put32(image, 0);  // external attributes
        Put32(image, record.offset);
        PutName(image, record.name);
    }
    // Each central record adds 46 bytes plus its name. The directory's size and start must each
    // fit in 32 bits.
    const std::uint64_t centralSize = image.size() - centralOffset;
    if (centralOffset > kMaxField32 || centralSize > kMaxField32) return std::nullopt;

    Put32(image, 0x06054b50u);
    Put16(image, 0);
    Put16(image, 0);
    // Entries on this disk and in total are equal because the archive is one disk; the count is at
    // most 0xFFFF after the check at the top.
    Put16(image, static_cast<std::uint16_t>(central.size()));
    Put16(image, static_cast<std::uint16_t>(central.size()));
    Put32(image, static_cast<std::uint32_t>(centralSize));
    Put32(image, static_cast<std::uint32_t>(centralOffset));
    Put16(image, 0);
    // The end record itself can push the image past 32-bit range, so the total is checked last.
    if (image.size() > kMaxField32) return std::nullopt;
    return image;
}

bool WriteBytesToFile(const std::vector<std::uint8_t>& bytes, const ZipCancel& cancel,
                      const std::filesystem::path& path) {
    // Opened without following a link that someone may have put at the path.
    return WriteFileNoFollow(path, bytes.data(), bytes.size(), cancel);
}

// The whole image is built before any file is touched, so a cancel or a size limit returns false
// without writing to the path.
bool WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries, const ZipCancel& cancel) {
    const std::optional<std::vector<std::uint8_t>> image = BuildZip(entries, cancel);
    if (!image) return false;
    return AtomicPublishFile(path,
                             [&](const std::filesystem::path& temp) { return WriteBytesToFile(*image, cancel, temp); });
}

}  // namespace wn::platform
