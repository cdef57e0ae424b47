/*
 * Platform-neutral half of atomic publishing: the per-process key registry, the hashed key and
 * lock name of a target, temporary-name and path helpers, and the publish sequence. AtomicPublish
 * claims the target's key, snapshots the target, and has the caller's writer fill an exclusively
 * created temporary sibling. It then takes the named cross-process lock and checks that neither
 * the target nor the temporary file changed before moving the file into place. Every failure after
 * the temporary file exists removes it before returning.
 */
#include "platform/atomic_file.h"

#include <chrono>
#include <cwctype>
#include <mutex>
#include <system_error>
#include <unordered_set>

namespace wn::platform {

namespace {

// Start value and multiplier of the xor-then-multiply hash behind publish keys; MakeTempToken also
// multiplies by kHashPrime.
constexpr std::uint64_t kHashStart = 0x14650fb0739d0383ull;
constexpr std::uint64_t kHashPrime = 0x100000001b3ull;

std::mutex& PublishKeyMutex() {
    static std::mutex mutex;
    return mutex;
}

// Keys of the targets this process is publishing now. A second publish of a key already in the set
// fails to insert it and returns Busy.
std::unordered_set<std::uint64_t>& PublishKeyRegistry() {
    static std::unordered_set<std::uint64_t> keys;
    return keys;
}

// Releases the key on every way out, last of all (declared before the mutex guard).
class PublishKeyScope {
  public:
    explicit PublishKeyScope(const PublishKeyClaim& claim) : claim_(claim) {}
    ~PublishKeyScope() { ReleasePublishKey(claim_); }
    PublishKeyScope(const PublishKeyScope&) = delete;
    PublishKeyScope& operator=(const PublishKeyScope&) = delete;

  private:
    PublishKeyClaim claim_;
};

// Two missing targets match. An existing one matches only when volume, size, file id and both
// times are equal. An invalid snapshot on either side never matches, which AtomicPublish reports
// as Conflict.
bool SameIdentity(const TargetIdentity& before, const TargetIdentity& after) {
    if (!before.valid || !after.valid || before.exists != after.exists) return false;
    if (!before.exists) return true;
    return before.volumeSerial == after.volumeSerial && before.size == after.size && before.fileId == after.fileId &&
           before.lastWriteTime == after.lastWriteTime && before.changeTime == after.changeTime;
}

// Fixed-width lower-case hex of the low 4*digits bits, padded with zeros: HexDigits(0x2a, 4) gives
// L"002a"; higher bits are dropped.
std::wstring HexDigits(std::uint64_t value, int digits) {
    static constexpr wchar_t kHex[] = L"0123456789abcdef";
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    for (int i = digits - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
        value >>= 4;
    }
    return text;
}

}  // namespace

std::uint64_t PublishKey(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // When weakly_canonical fails, the lexical absolute form is hashed, so a key is still
    // produced.
    if (ec || canonical.empty()) canonical = NormalizeAbsolutePath(path);
    // generic form: backslashes become slashes on both platforms
    std::u16string units = canonical.generic_u16string();
    for (char16_t& unit : units) {
        if (unit == u'\\') unit = u'/';
    }
    std::uint64_t h = kHashStart;
    for (char16_t unit : units) {
        // Each unit is lower-cased before it is mixed in, so two spellings differing only in case
        // and slash direction hash alike.
        const auto lowered = static_cast<std::uint16_t>(std::towlower(static_cast<std::wint_t>(unit)));
        h ^= lowered;
        h *= kHashPrime;
    }
    return h;
}

std::wstring PublishMutexName(std::uint64_t key) {
    return L"Local\\Wendle.AtomicPublish." + HexDigits(key, 16);
}

PublishKeyClaim RegisterPublishKey(const std::filesystem::path& path) {
    PublishKeyClaim claim;
    claim.key = PublishKey(path);
    std::lock_guard<std::mutex> lock(PublishKeyMutex());
    // Only a claim that inserted the key may erase it later, so a rejected second publisher cannot
    // free the first one's key.
    claim.inserted = PublishKeyRegistry().insert(claim.key).second;
    return claim;
}

void ReleasePublishKey(const PublishKeyClaim& claim) {
    if (!claim.inserted) return;
    std::lock_guard<std::mutex> lock(PublishKeyMutex());
    PublishKeyRegistry().erase(claim.key);
}

// Releases what this guard held, then takes over the other's handle and state; the moved-from
// guard is left with kNoHandle and not acquired.
PublishMutexGuard& PublishMutexGuard::operator=(PublishMutexGuard&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, kNoHandle);
        acquired_ = std::exchange(other.acquired_, false);
    }
    return *this;
}

PublishMutexGuard::~PublishMutexGuard() {
    Release();
}

// Folds the process number, wall time in 100 ns ticks and steady-clock nanoseconds into one value.
// It then xors the value's two halves and keeps the low 32 bits as 8 hex digits.
std::wstring MakeTempToken() {
    constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15ull;
    const auto fold = [](std::uint64_t h, std::uint64_t v) {
        h ^= v + kMix + (h << 6) + (h >> 2);
        return h * kHashPrime;
    };
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const auto wall = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto steady =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::uint64_t h = kHashStart;
    h = fold(h, static_cast<std::uint64_t>(CurrentProcessNumber()));
    h = fold(h, static_cast<std::uint64_t>(wall));
    h = fold(h, static_cast<std::uint64_t>(steady));
    return HexDigits((h ^ (h >> 32)) & 0xFFFFFFFFull, 8);
}

const std::wstring& TempToken() {
    // Made once per process, so every publish of one target by this process uses the same
    // temporary name; the next publish removes a stale one first.
    static const std::wstring token = MakeTempToken();
    return token;
}

// Only the last extension moves after the suffix: a.tar.gz with ".tmp-x" gives a.tar.tmp-x.gz, in
// the same directory.
std::filesystem::path InsertBeforeExtension(const std::filesystem::path& path, std::wstring_view suffix) {
    std::filesystem::path name = path.stem();
    name += std::filesystem::path(std::wstring(suffix));
    name += path.extension();
    return path.parent_path() / name;
}

std::filesystem::path AppendToPath(const std::filesystem::path& path, std::wstring_view suffix) {
    std::filesystem::path result = path;
    result += std::filesystem::path(std::wstring(suffix));
    return result;
}

std::filesystem::path TempSiblingPath(const std::filesystem::path& target) {
    // An empty result is rejected by AtomicPublish as InvalidRequest.
    if (target.empty()) return {};
    const std::wstring suffix = L".tmp-" + TempToken();
    if (target.has_extension()) return InsertBeforeExtension(target, suffix);
    return AppendToPath(target, suffix);
}

// Reads exactly 16 bytes and gives two hex digits each, in array order, for the 32 digits of
// FileIdentity::fileId.
std::wstring FileIdText(const std::uint8_t* bytes16) {
    std::wstring text;
    text.reserve(32);
    for (int i = 0; i < 16; ++i) text += HexDigits(bytes16[i], 2);
    return text;
}

std::filesystem::path NormalizeAbsolutePath(const std::filesystem::path& path) {
    if (path.empty()) return {};
    if constexpr (std::filesystem::path::preferred_separator == L'\\') {
        // \\server\share\... and \\?\... are absolute, but this standard library does not
        // always see them so; their two leading separators are kept out of the normalisation.
        const auto& text = path.native();
        const auto isSeparator = [](auto c) { return c == '\\' || c == '/'; };
        if (text.size() > 2 && isSeparator(text[0]) && isSeparator(text[1])) {
            if (text.size() >= 4 && (text[2] == '?' || text[2] == '.') && isSeparator(text[3])) return path;
            std::filesystem::path rest = std::filesystem::path(text.substr(2)).lexically_normal();
            // For \\server\share\a\..\b only the part after the two separators is normalised,
            // giving \\server\share\b.
            return std::filesystem::path(text.substr(0, 2)) += rest;
        }
    }
    if (path.is_absolute()) return path.lexically_normal();
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // If the absolute form cannot be made, the path as given is normalised instead.
    if (ec) absolute = path;
    return absolute.lexically_normal();
}

std::wstring LongPathText(std::wstring text) {
    if (text.size() >= 4 && (text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\"))) return text;
    if (text.size() < 2) return text;
    if (text.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + text.substr(2);
    // Relative and rooted-without-drive text falls through unchanged.
    if (text[1] == L':') return L"\\\\?\\" + text;
    return text;
}

AtomicPublishResult AtomicPublish(const std::filesystem::path& target, const AtomicFileWriter& writer,
                                  AtomicPublishMode mode) {
    const bool createNew = mode == AtomicPublishMode::CreateNew;
    // An empty std::function is rejected before any key or file is touched.
    if (target.empty() || !writer) return AtomicPublishResult::InvalidRequest;

    const PublishKeyClaim claim = RegisterPublishKey(target);
    const PublishKeyScope keyScope(claim);
    if (!claim.inserted) return AtomicPublishResult::Busy;

    // The baseline that the target must still match once the named lock is held.
    const TargetIdentity before = SnapshotTarget(target);
    if (!before.valid) return AtomicPublishResult::TargetUnreadable;
    if (createNew && before.exists) return AtomicPublishResult::Conflict;

    const std::filesystem::path temp = TempSiblingPath(target);
    // A temporary name equal to the target would make the writer fill the target itself.
    if (temp.empty() || temp == target) return AtomicPublishResult::InvalidRequest;

    // Whatever sits at the temporary name (a stale file, or a link planted there) is removed,
    // not followed; the new file is then created exclusively.
    RemoveFileQuietly(temp);
    TempFileId created;
    if (!CreateTempExclusive(temp, &created)) return AtomicPublishResult::InvalidRequest;

    bool written = false;
    try {
        written = writer(temp);
    } catch (...) {
        written = false;
    }
    if (!written) {
        RemoveFileQuietly(temp);
        return AtomicPublishResult::WriterFailed;
    }

    // The named lock is taken only after writing, so a slow writer does not hold other processes
    // off. A lock held elsewhere gives Busy at once.
    PublishMutexGuard mutex = AcquirePublishMutex(target);
    if (!mutex.acquired()) {
        RemoveFileQuietly(temp);
        return AtomicPublishResult::Busy;
    }

    const TargetIdentity after = SnapshotTarget(target);
    if (!SameIdentity(before, after)) {
        RemoveFileQuietly(temp);
        return AtomicPublishResult::Conflict;
    }

    // Only the file this publish created may be moved over the target.
    if (!IsSameTempFile(temp, created)) {
        RemoveFileQuietly(temp);
        return AtomicPublishResult::ReplaceFailed;
    }
    if (createNew) {
        // A writer outside these locks may still have made the file since the snapshot.
        const MoveToNewResult moved = MoveTempToNew(temp, target);
        if (moved == MoveToNewResult::Moved) return AtomicPublishResult::Published;
        RemoveFileQuietly(temp);
        // A target that appeared before the move gives Conflict, the same as one seen at the
        // snapshot; any other failure is ReplaceFailed.
        return moved == MoveToNewResult::TargetExists ? AtomicPublishResult::Conflict
                                                      : AtomicPublishResult::ReplaceFailed;
    }
    if (!ReplaceWithTemp(temp, target)) {
        RemoveFileQuietly(temp);
        return AtomicPublishResult::ReplaceFailed;
    }
    return AtomicPublishResult::Published;
}

bool AtomicPublishFile(const std::filesystem::path& target, const AtomicFileWriter& writer) {
    return AtomicPublish(target, writer) == AtomicPublishResult::Published;
}

TargetIdentity SnapshotOfExisting(const FileIdentity& identity) {
    TargetIdentity snapshot;
    snapshot.exists = true;
    snapshot.volumeSerial = identity.volumeSerial;
    snapshot.size = identity.size;
    snapshot.fileId = identity.fileId;
    snapshot.lastWriteTime = identity.lastWriteTime;
    snapshot.changeTime = identity.changeTime;
    snapshot.complete = identity.complete;
    // valid follows complete, so a snapshot from an identity that was not fully read never matches
    // in SameIdentity.
    snapshot.valid = identity.complete;
    return snapshot;
}

}  // namespace wn::platform
