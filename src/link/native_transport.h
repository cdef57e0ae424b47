#pragma once
// The byte pipe under a link endpoint: a named pipe on Windows, a Unix domain socket in a
// private per-user folder elsewhere. Every wait is bounded or sliced and checks the stop flag.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "link/link_options.h"
#include "link/wake_signal.h"

namespace wn::link::detail {

enum class TransportReadStatus : int { Data = 0, Idle = 1, Closed = 2, Failed = 3 };

class NativeTransport {
  public:
    virtual ~NativeTransport() = default;
    [[nodiscard]] virtual bool Open(const LinkOptions& options, const std::atomic<bool>& stop, std::string* error) = 0;
    // Waits up to waitMs for bytes. With a wake signal the wait also ends, as Idle, once the
    // signal is set; bytes already waiting in the pipe are still returned first.
    [[nodiscard]] virtual TransportReadStatus Read(std::string* out, std::int64_t waitMs, const WakeSignal* wake,
                                                   const std::atomic<bool>& stop, std::string* error) = 0;
    [[nodiscard]] TransportReadStatus Read(std::string* out, std::int64_t waitMs, const std::atomic<bool>& stop,
                                           std::string* error) {
        return Read(out, waitMs, nullptr, stop, error);
    }
    [[nodiscard]] virtual bool Write(std::string_view bytes, const std::atomic<bool>& stop, std::string* error) = 0;
    virtual void Close() = 0;
    virtual std::string EndpointName() const = 0;
};

std::unique_ptr<NativeTransport> CreateNativeTransport();

// The pipe (Windows) or socket path (POSIX) of a session nonce for the current user.
std::string LinkPipeName(std::string_view nonce);
// FNV-1a 64 of the current user's identity: the SID bytes on Windows, the uid's decimal text on POSIX.
std::uint64_t CurrentUserSidHash();

inline std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// "<function> failed with Windows error <code>".
inline std::string WindowsErrorText(std::string_view function, std::uint32_t code) {
    return std::string(function) + " failed with Windows error " + std::to_string(code);
}

}  // namespace wn::link::detail
