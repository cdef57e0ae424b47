/*
 * Carries the link's bytes over a Unix domain stream socket inside a per-user private folder. Open
 * prepares the folder and address, then either listens and accepts one client of the same uid,
 * removing the name afterwards, or connects repeatedly until a listener answers and checks the
 * peer's uid and, when asked, its process id. Read and Write then move bytes on the one connected
 * non-blocking socket, with every wait cut into bounded polls that look at the stop flag. The
 * socket path is built from hashes of the uid and the session nonce, so both ends find it without
 * exchanging it.
 */
#include "link/native_transport.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/environment.h"
#include "platform/failure.h"
#include "platform/private_folder.h"

namespace wn::link::detail {

using platform::Fail;

namespace {

// Largest single recv per Read call; a longer message arrives over several calls.
constexpr std::size_t kReadChunk = 4096;
constexpr std::size_t kWriteChunk = 65536;
// Longest single poll in the accept, connect and send loops, which bounds how late a stop request
// is noticed.
constexpr int kSliceMs = 50;
// Pause between connect attempts while no listener exists, so the client loop does not spin.
constexpr auto kAbsentSocketPause = std::chrono::milliseconds(10);

// Joins the function name, the errno value and strerror's text for that value.
std::string ErrnoText(std::string_view function, int code) {
    return std::string(function) + " failed with error " + std::to_string(code) + " (" + std::strerror(code) + ")";
}

// $XDG_RUNTIME_DIR when it is set to an absolute path, else a folder of this user under /tmp.
std::string LinkFolder() {
    if (auto runtime = platform::GetEnvironmentUtf8("XDG_RUNTIME_DIR");
        runtime && !runtime->empty() && runtime->front() == '/') {
        while (runtime->size() > 1 && runtime->back() == '/') runtime->pop_back();
        return *runtime;
    }
    // Used when the variable is unset, empty or relative; the uid keeps each user's folder apart.
    return "/tmp/wn-link-" + std::to_string(static_cast<unsigned long long>(getuid()));
}

// The folder must be a real directory of this user that nobody else can enter; the /tmp
// folder is made on demand. Anything else could let another user plant or watch the socket.
bool PreparePrivateFolder(const std::string& folder, std::string* error) {
    // rfind at position 0 is a prefix test, true for the fallback name that LinkFolder builds
    // under /tmp.
    return platform::EnsurePrivateFolder(folder, folder.rfind("/tmp/wn-link-", 0) == 0, error);
}

bool MakeAddress(const std::string& path, sockaddr_un* address, std::string* error) {
    // Zeroing first leaves a NUL after the copied path, since the length check below keeps at
    // least one byte of sun_path free.
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // A leading NUL would put the name into the abstract namespace, which has no permissions.
    if (path.empty() || path.front() != '/' || path.size() >= sizeof address->sun_path) {
        return Fail(error, "the link socket path is unusable: " + path);
    }
    std::memcpy(address->sun_path, path.data(), path.size());
    return true;
}

bool PeerCredentials(int socket, ucred* credentials) {
    socklen_t length = sizeof *credentials;
    // Succeeds only when the kernel filled the whole ucred structure.
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, credentials, &length) == 0 && length == sizeof *credentials;
}

class PosixTransport final : public NativeTransport {
  public:
    ~PosixTransport() override { Close(); }

    bool Open(const LinkOptions& options, const std::atomic<bool>& stop, std::string* error) override {
        // Reopening drops any earlier connection first.
        if (socket_ >= 0) Close();
        server_ = options.listen;
        pipeName_ = LinkPipeName(options.sessionNonce);
        if (!PreparePrivateFolder(LinkFolder(), error)) return false;
        sockaddr_un address{};
        if (!MakeAddress(pipeName_, &address, error)) return false;
        return server_ ? OpenServer(address, stop, error) : OpenClient(address, options, stop, error);
    }

    TransportReadStatus Read(std::string* out, std::int64_t waitMs, const WakeSignal* wake,
                             const std::atomic<bool>& stop, std::string* error) override {
        if (!out || socket_ < 0) return TransportReadStatus::Closed;
        out->clear();
        // The wake entry starts at -1 and is polled only with a valid wake signal, when nfds
        // becomes 2.
        pollfd entries[2] = {{socket_, POLLIN, 0}, {-1, POLLIN, 0}};
        const bool withWake = wake && wake->Valid();
        if (withWake) entries[1].fd = static_cast<int>(wake->WaitHandle());
        // Clamped to 1..INT_MAX, so 0 still waits 1 ms and a negative value never becomes poll's
        // endless wait; for example -5 becomes 1.
        const int wait = static_cast<int>(std::clamp<std::int64_t>(waitMs, 1, 0x7fffffff));
        const int ready = poll(entries, withWake ? 2 : 1, wait);
        // A stop request outranks ready data: the call reports Idle and leaves any bytes in the
        // socket.
        if (stop.load(std::memory_order_acquire)) return TransportReadStatus::Idle;
        if (ready == 0 || (ready < 0 && errno == EINTR)) return TransportReadStatus::Idle;
        if (ready < 0) {
            Fail(error, ErrnoText("poll", errno));
            return TransportReadStatus::Failed;
        }
        // Woken with nothing to read.
        if (entries[0].revents == 0) return TransportReadStatus::Idle;
        // POLLHUP or POLLERR on the socket also reach here, and recv then reports the close or the
        // error.
        char buffer[kReadChunk];
        const ssize_t count = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            out->assign(buffer, static_cast<std::size_t>(count));
            return TransportReadStatus::Data;
        }
        // recv returning 0 is the peer's orderly shutdown.
        if (count == 0) return TransportReadStatus::Closed;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return TransportReadStatus::Idle;
        // A peer that vanished counts as Closed, not as a failure, and leaves error untouched.
        if (errno == ECONNRESET || errno == ENOTCONN || errno == EPIPE) return TransportReadStatus::Closed;
        Fail(error, ErrnoText("recv", errno));
        return TransportReadStatus::Failed;
    }

    bool Write(std::string_view bytes, const std::atomic<bool>& stop, std::string* error) override {
        // Sends chunks of at most 64 KiB until every byte is out; false with error untouched means
        // stop, no socket or a peer that hung up.
        std::size_t offset = 0;
        while (offset < bytes.size()) {
            if (stop.load(std::memory_order_acquire) || socket_ < 0) return false;
            const std::size_t chunk = std::min(bytes.size() - offset, kWriteChunk);
            // MSG_NOSIGNAL: a peer that hung up must not raise SIGPIPE in this process.
            const ssize_t count = send(socket_, bytes.data() + offset, chunk, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0) {
                offset += static_cast<std::size_t>(count);
                continue;
            }
            if (count == 0) return false;
            if (errno == EINTR) continue;
            if (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN) return false;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                return Fail(error, ErrnoText("send", errno));
            }
            // Socket buffer full: wait at most one slice for room, then loop, which checks stop
            // again before the next send; a poll timeout simply retries.
            pollfd entry{socket_, POLLOUT, 0};
            if (poll(&entry, 1, kSliceMs) < 0 && errno != EINTR) {
                return Fail(error, ErrnoText("poll", errno));
            }
        }
        return true;
    }

    void Close() override {
        if (socket_ < 0) return;
        // shutdown ends the connection for the peer at once, before the descriptor is released.
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
        socket_ = -1;
    }

    std::string EndpointName() const override { return pipeName_; }

  private:
    bool OpenServer(const sockaddr_un& address, const std::atomic<bool>& stop, std::string* error) {
        // Non-blocking, so accept4 after a spurious wake returns EAGAIN instead of hanging.
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener < 0) {
            return Fail(error, ErrnoText("socket", errno));
        }
        // A socket left behind by a run that crashed; only a socket is ever removed.
        struct stat status {};
        if (lstat(address.sun_path, &status) == 0 && S_ISSOCK(status.st_mode)) unlink(address.sun_path);
        // Backlog of 1, matching the single client this endpoint serves.
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 1) != 0) {
            Fail(error, ErrnoText("bind", errno));
            close(listener);
            return false;
        }
        bool accepted = false;
        while (!accepted) {
            // Stopping leaves accepted false and error untouched, so Open returns false with no
            // text.
            if (stop.load(std::memory_order_acquire)) break;
            pollfd entry{listener, POLLIN, 0};
            const int ready = poll(&entry, 1, kSliceMs);
            if (ready <= 0) {
                if (ready < 0 && errno != EINTR) {
                    Fail(error, ErrnoText("poll", errno));
                    break;
                }
                continue;
            }
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) {
                // Transient outcomes, including a client that gave up before being taken, go back
                // to polling.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) continue;
                Fail(error, ErrnoText("accept", errno));
                break;
            }
            ucred credentials{};
            // A connection from another uid is dropped and the loop keeps waiting for one from
            // this user.
            if (!PeerCredentials(client, &credentials) || credentials.uid != getuid()) {
                close(client);
                continue;
            }
            socket_ = client;
            accepted = true;
        }
        // One client at a time, like a pipe of one instance: the name is gone until the next Open.
        unlink(address.sun_path);
        close(listener);
        return accepted;
    }

    // The socket is non-blocking from the start: a listener that never accepts (a stopped editor,
    // a full backlog) would hold a blocking connect forever, out of reach of the stop flag. A full
    // backlog is retried like an absent socket; a connect in progress is waited for in slices.
    bool OpenClient(const sockaddr_un& address, const LinkOptions& options, const std::atomic<bool>& stop,
                    std::string* error) {
        // Each attempt uses a fresh socket; one whose connect failed is closed, not reused.
        for (;;) {
            if (stop.load(std::memory_order_acquire)) return false;
            const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (client < 0) {
                return Fail(error, ErrnoText("socket", errno));
            }
            int code = 0;
            if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                code = errno;
                // On EINPROGRESS, AwaitConnect puts the final outcome into code and returns false
                // only when stop was requested.
                if (code == EINPROGRESS && !AwaitConnect(client, stop, &code)) {
                    close(client);
                    return false;
                }
            }
            if (code == 0) {
                socket_ = client;
                // Connected: the peer check decides the result and closes the socket when it
                // fails.
                return CheckServerProcess(options, error);
            }
            close(client);
            // ENOENT, ECONNREFUSED, EAGAIN and EINTR mean no listener is ready yet and are retried
            // after the pause; any other code ends Open.
            if (code != ENOENT && code != ECONNREFUSED && code != EAGAIN && code != EINTR) {
                return Fail(error, ErrnoText("connect", code));
            }
            std::this_thread::sleep_for(kAbsentSocketPause);
        }
    }

    // Waits for a connect in progress; code receives its outcome (0 once connected). False when
    // stop was requested first.
    static bool AwaitConnect(int client, const std::atomic<bool>& stop, int* code) {
        for (;;) {
            if (stop.load(std::memory_order_acquire)) return false;
            pollfd entry{client, POLLOUT, 0};
            const int ready = poll(&entry, 1, kSliceMs);
            // A poll failure becomes the connect outcome, which OpenClient retries only if it is
            // one of the codes it retries.
            if (ready < 0 && errno != EINTR) {
                *code = errno;
                return true;
            }
            // Timeout or EINTR: check stop again and keep waiting.
            if (ready <= 0) continue;
            socklen_t length = sizeof *code;
            // SO_ERROR holds the connect's final result: 0 on success, else the errno it failed
            // with.
            if (getsockopt(client, SOL_SOCKET, SO_ERROR, code, &length) != 0) *code = errno;
            return true;
        }
    }

    // Another process of this user may bind the name first; only the session's process counts.
    bool CheckServerProcess(const LinkOptions& options, std::string* error) {
        ucred credentials{};
        // SO_PEERCRED on the connected socket gives the listening side's uid and pid.
        if (!PeerCredentials(socket_, &credentials)) {
            Fail(error, ErrnoText("getsockopt SO_PEERCRED", errno));
            Close();
            return false;
        }
        if (credentials.uid != getuid()) {
            Fail(error, "the link socket belongs to another user");
            Close();
            return false;
        }
        // peerProcessId 0 skips only the pid check; the uid check above always applies.
        if (options.peerProcessId != 0 && static_cast<std::uint64_t>(credentials.pid) != options.peerProcessId) {
            Fail(error, "the link socket belongs to process " + std::to_string(credentials.pid) +
                            ", not to the automation session's process " + std::to_string(options.peerProcessId));
            Close();
            return false;
        }
        return true;
    }

    int socket_ = -1;
    bool server_ = false;
    std::string pipeName_;
};

}  // namespace

std::unique_ptr<NativeTransport> CreateNativeTransport() {
    return std::make_unique<PosixTransport>();
}

std::uint64_t CurrentUserSidHash() {
    // Hashes the uid's decimal text, the same text the /tmp fallback folder name uses.
    return Fnv1a64(std::to_string(static_cast<unsigned long long>(getuid())));
}

std::string LinkPipeName(std::string_view nonce) {
    // 64 bytes hold the 42 characters of "/wn-link-", two 16-digit hashes and a dash, plus the
    // NUL.
    char text[64];
    std::snprintf(text, sizeof text, "/wn-link-%016llx-%016llx", static_cast<unsigned long long>(CurrentUserSidHash()),
                  static_cast<unsigned long long>(Fnv1a64(nonce)));
    return LinkFolder() + text;
}

}  // namespace wn::link::detail
