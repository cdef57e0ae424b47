/*
 * Carries the link's bytes over a Windows named pipe opened for overlapped I/O. The listening side
 * creates a single-instance duplex pipe and waits for one client; the connecting side retries
 * CreateFileW until an instance is free and, when peerProcessId is set, checks which process
 * serves the pipe. Read and Write each start one overlapped operation on their own manual-reset
 * event and wait for it in bounded slices or together with the wake signal, checking the stop
 * flag. Every path that leaves an operation pending cancels it and waits for its event before
 * returning, because the OVERLAPPED and the read buffer live on the stack.
 */
#include "link/native_transport.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/failure.h"
#include "platform/text.h"

namespace wn::link::detail {

using platform::Fail;

namespace {

// Most bytes one Read returns; a longer message takes several calls.
constexpr DWORD kReadChunk = 4096;
constexpr std::size_t kWriteChunk = 65536;
// Longest wait in the write, connect and client-open loops, bounding how late stop is noticed.
constexpr DWORD kSliceMs = 50;
// WaitNamedPipeW returns at once while no instance of the pipe exists; this pause keeps the
// client-open loop from spinning while the editor is between two connections.
constexpr DWORD kAbsentPipePauseMs = 10;

std::string LastErrorText(std::string_view function) {
    return WindowsErrorText(function, GetLastError());
}

// Either code means the other end is gone; callers turn it into Closed or into false with error
// untouched.
bool IsPeerGone(DWORD code) {
    return code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED;
}

class WindowsTransport final : public NativeTransport {
  public:
    // Manual-reset, unsignaled events; a failed creation leaves nullptr, which Read and Write then
    // report as a ResetEvent failure.
    WindowsTransport() {
        readEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        writeEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }

    ~WindowsTransport() override {
        // Close runs first, so the pipe is shut before the events it used are released.
        Close();
        if (writeEvent_) CloseHandle(writeEvent_);
        if (readEvent_) CloseHandle(readEvent_);
    }

    bool Open(const LinkOptions& options, const std::atomic<bool>& stop, std::string* error) override {
        // Reopening drops any earlier pipe first.
        if (pipe_ != INVALID_HANDLE_VALUE) Close();
        server_ = options.listen;
        pipeName_ = LinkPipeName(options.sessionNonce);
        // Names are built as UTF-8 and converted for the wide-character API.
        const std::wstring name = platform::Utf8ToWide(pipeName_);
        return server_ ? OpenServerPipe(name, stop, error) : OpenClientPipe(name, options, stop, error);
    }

    TransportReadStatus Read(std::string* out, std::int64_t waitMs, const WakeSignal* wake,
                             const std::atomic<bool>& stop, std::string* error) override {
        if (!out || pipe_ == INVALID_HANDLE_VALUE) return TransportReadStatus::Closed;
        out->clear();
        char buffer[kReadChunk];
        if (!readEvent_ || !ResetEvent(readEvent_)) {
            Fail(error, LastErrorText("ResetEvent"));
            return TransportReadStatus::Failed;
        }
        OVERLAPPED overlapped{};
        overlapped.hEvent = readEvent_;
        DWORD count = 0;
        // An immediate completion returns at once; a count of 0 is taken as the peer closing.
        if (ReadFile(pipe_, buffer, kReadChunk, &count, &overlapped)) {
            if (count == 0) return TransportReadStatus::Closed;
            out->assign(buffer, count);
            return TransportReadStatus::Data;
        }
        DWORD code = GetLastError();
        // Broken or disconnected pipe: Closed, with error untouched.
        if (IsPeerGone(code)) return TransportReadStatus::Closed;
        if (code != ERROR_IO_PENDING) {
            Fail(error, WindowsErrorText("ReadFile", code));
            return TransportReadStatus::Failed;
        }
        // Clamped to 1..0x7fffffff ms, so 0 or a negative value never becomes a zero wait and the
        // wait stays below INFINITE; for example -1 becomes 1.
        const DWORD wait = static_cast<DWORD>(std::clamp<std::int64_t>(waitMs, 1, 0x7fffffff));
        // One wait on the read and on the wake signal: a queued message or a stop request ends
        // it at once. A wake is handled like the end of the wait.
        const HANDLE events[2] = {readEvent_,
                                  wake && wake->Valid() ? reinterpret_cast<HANDLE>(wake->WaitHandle()) : nullptr};
        DWORD waited = WaitForMultipleObjects(events[1] ? 2 : 1, events, FALSE, wait);
        // Taking the timeout path means bytes that landed before the cancel are still returned.
        if (waited == WAIT_OBJECT_0 + 1) waited = WAIT_TIMEOUT;
        // On stop the read is cancelled and its event awaited, so the kernel cannot write into
        // buffer or overlapped after they leave scope; completed bytes are not returned.
        if (stop.load(std::memory_order_acquire)) {
            CancelIoEx(pipe_, &overlapped);
            WaitForSingleObject(readEvent_, INFINITE);
            return TransportReadStatus::Idle;
        }
        if (waited == WAIT_TIMEOUT) {
            CancelIoEx(pipe_, &overlapped);
            WaitForSingleObject(readEvent_, INFINITE);
            // After the cancel the read either completed, and its bytes are returned, or was
            // aborted, which reads as Idle.
            if (GetOverlappedResult(pipe_, &overlapped, &count, FALSE)) {
                if (count == 0) return TransportReadStatus::Closed;
                out->assign(buffer, count);
                return TransportReadStatus::Data;
            }
            code = GetLastError();
            if (code == ERROR_OPERATION_ABORTED) return TransportReadStatus::Idle;
            if (IsPeerGone(code)) return TransportReadStatus::Closed;
            Fail(error, WindowsErrorText("GetOverlappedResult", code));
            return TransportReadStatus::Failed;
        }
        if (waited == WAIT_OBJECT_0) {
            if (GetOverlappedResult(pipe_, &overlapped, &count, FALSE)) {
                if (count == 0) return TransportReadStatus::Closed;
                out->assign(buffer, count);
                return TransportReadStatus::Data;
            }
            code = GetLastError();
        } else {
            // Any other wait result, such as WAIT_FAILED, arrives here with the read possibly
            // still pending.
            code = GetLastError();
            // The read may still be pending; it must not outlive this call.
            CancelIoEx(pipe_, &overlapped);
            WaitForSingleObject(readEvent_, INFINITE);
        }
        // Here an aborted read counts as Closed, whereas after a timeout it means Idle.
        if (IsPeerGone(code) || code == ERROR_OPERATION_ABORTED) return TransportReadStatus::Closed;
        Fail(error, WindowsErrorText("GetOverlappedResult", code));
        return TransportReadStatus::Failed;
    }

    // Writes overlapped chunks of at most 64 KiB one at a time; false with error untouched means
    // stop, no pipe or a gone peer.
    bool Write(std::string_view bytes, const std::atomic<bool>& stop, std::string* error) override {
        std::size_t offset = 0;
        while (offset < bytes.size()) {
            if (stop.load(std::memory_order_acquire)) return false;
            if (pipe_ == INVALID_HANDLE_VALUE) return false;
            const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - offset, kWriteChunk));
            if (!writeEvent_ || !ResetEvent(writeEvent_)) {
                return Fail(error, LastErrorText("ResetEvent"));
            }
            OVERLAPPED overlapped{};
            overlapped.hEvent = writeEvent_;
            DWORD count = 0;
            // Synchronous completion: advance and start the next chunk.
            if (WriteFile(pipe_, bytes.data() + offset, chunk, &count, &overlapped)) {
                if (count == 0) return false;
                offset += count;
                continue;
            }
            const DWORD code = GetLastError();
            if (IsPeerGone(code)) return false;
            if (code != ERROR_IO_PENDING) {
                return Fail(error, WindowsErrorText("WriteFile", code));
            }
            // Pending write: wait in slices so a stop request is seen within about one slice.
            for (;;) {
                if (stop.load(std::memory_order_acquire)) {
                    // Cancel, then wait for the event, so the stack OVERLAPPED is no longer in use
                    // once this returns.
                    CancelIoEx(pipe_, &overlapped);
                    WaitForSingleObject(writeEvent_, INFINITE);
                    return false;
                }
                const DWORD waited = WaitForSingleObject(writeEvent_, kSliceMs);
                if (waited == WAIT_TIMEOUT) continue;
                // Completed write: advance offset by what was written and leave the slice loop for
                // the next chunk.
                if (waited == WAIT_OBJECT_0 && GetOverlappedResult(pipe_, &overlapped, &count, FALSE)) {
                    if (stop.load(std::memory_order_acquire)) {
                        CancelIoEx(pipe_, &overlapped);
                        WaitForSingleObject(writeEvent_, INFINITE);
                        return false;
                    }
                    if (count == 0) return false;
                    offset += count;
                    break;
                }
                const DWORD failure = GetLastError();
                // Only a wait that did not signal can leave the write pending, so only then is it
                // cancelled and awaited.
                if (waited != WAIT_OBJECT_0) {
                    CancelIoEx(pipe_, &overlapped);
                    WaitForSingleObject(writeEvent_, INFINITE);
                }
                if (IsPeerGone(failure)) return false;
                return Fail(error, WindowsErrorText("GetOverlappedResult", failure));
            }
        }
        return true;
    }

    void Close() override {
        if (pipe_ == INVALID_HANDLE_VALUE) return;
        // Cancels every outstanding operation on the handle before the server side disconnects its
        // client and the handle is closed.
        CancelIoEx(pipe_, nullptr);
        if (server_) DisconnectNamedPipe(pipe_);
        CloseHandle(pipe_);
        pipe_ = INVALID_HANDLE_VALUE;
    }

    std::string EndpointName() const override { return pipeName_; }

  private:
    // At most one instance; mode 0 means byte type, byte read mode and blocking waits, with 64 KiB
    // buffers each way.
    bool OpenServerPipe(const std::wstring& name, const std::atomic<bool>& stop, std::string* error) {
        pipe_ =
            CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, 0, 1, 65536, 65536, 0, nullptr);
        if (pipe_ == INVALID_HANDLE_VALUE) {
            return Fail(error, LastErrorText("CreateNamedPipeW"));
        }
        // Its own event for the connect, closed before returning on every path after this point.
        HANDLE connectEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!connectEvent) {
            Fail(error, LastErrorText("CreateEventW"));
            Close();
            return false;
        }
        OVERLAPPED overlapped{};
        overlapped.hEvent = connectEvent;
        bool connected = false;
        if (ConnectNamedPipe(pipe_, &overlapped)) {
            connected = true;
        } else {
            const DWORD code = GetLastError();
            // ERROR_PIPE_CONNECTED: a client opened the pipe between its creation and this call,
            // which counts as connected.
            if (code == ERROR_PIPE_CONNECTED) {
                connected = true;
            } else if (code == ERROR_IO_PENDING) {
                for (;;) {
                    // Stop leaves connected false and error untouched once the pending connect is
                    // cancelled and settled.
                    if (stop.load(std::memory_order_acquire)) {
                        CancelIoEx(pipe_, &overlapped);
                        WaitForSingleObject(connectEvent, INFINITE);
                        break;
                    }
                    const DWORD waited = WaitForSingleObject(connectEvent, kSliceMs);
                    if (waited == WAIT_TIMEOUT) continue;
                    DWORD ignored = 0;
                    if (waited == WAIT_OBJECT_0 && (GetOverlappedResult(pipe_, &overlapped, &ignored, FALSE) ||
                                                    GetLastError() == ERROR_PIPE_CONNECTED)) {
                        connected = true;
                    } else {
                        Fail(error, LastErrorText("ConnectNamedPipe completion"));
                        if (waited != WAIT_OBJECT_0) {
                            CancelIoEx(pipe_, &overlapped);
                            WaitForSingleObject(connectEvent, INFINITE);
                        }
                    }
                    break;
                }
            } else {
                Fail(error, WindowsErrorText("ConnectNamedPipe", code));
            }
        }
        CloseHandle(connectEvent);
        // Any failure closes the pipe, so a later Open starts from a fresh instance.
        if (!connected) Close();
        return connected;
    }

    bool OpenClientPipe(const std::wstring& name, const LinkOptions& options, const std::atomic<bool>& stop,
                        std::string* error) {
        for (;;) {
            // Each pass checks stop again, so an absent editor holds this loop for at most one
            // slice plus the pause.
            if (stop.load(std::memory_order_acquire)) return false;
            // Identification level only: a pipe server cannot act as this user.
            pipe_ = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
            if (pipe_ != INVALID_HANDLE_VALUE) {
                // Puts the client handle into byte read mode to match the server.
                DWORD mode = PIPE_READMODE_BYTE;
                if (!SetNamedPipeHandleState(pipe_, &mode, nullptr, nullptr)) {
                    Fail(error, LastErrorText("SetNamedPipeHandleState"));
                    Close();
                    return false;
                }
                return CheckServerProcess(options, error);
            }
            const DWORD code = GetLastError();
            // Only an absent pipe or one whose single instance is taken is retried; other errors
            // end Open.
            if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PIPE_BUSY) {
                return Fail(error, WindowsErrorText("CreateFileW", code));
            }
            const ULONGLONG before = GetTickCount64();
            WaitNamedPipeW(name.c_str(), kSliceMs);
            // Example: with no pipe, WaitNamedPipeW returns after 0 ms and Sleep adds 10 ms; a
            // pipe that stays busy waits the full 50 ms and no pause follows.
            if (GetTickCount64() - before < kAbsentPipePauseMs) Sleep(kAbsentPipePauseMs);
        }
    }

    // Anyone of this user may create a pipe of this name first; only the session's process counts.
    bool CheckServerProcess(const LinkOptions& options, std::string* error) {
        // With peerProcessId 0 the opened pipe is accepted as is.
        if (options.peerProcessId == 0) return true;
        ULONG serverProcess = 0;
        // Asks the system which process created the server end of this pipe.
        if (!GetNamedPipeServerProcessId(pipe_, &serverProcess)) {
            Fail(error, LastErrorText("GetNamedPipeServerProcessId"));
            Close();
            return false;
        }
        if (serverProcess != options.peerProcessId) {
            Fail(error, "the link pipe belongs to process " + std::to_string(serverProcess) +
                            ", not to the automation session's process " + std::to_string(options.peerProcessId));
            Close();
            return false;
        }
        return true;
    }

    // INVALID_HANDLE_VALUE while not open; Read, Write, Close and Open check it.
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    bool server_ = false;
    std::string pipeName_;
    // Owned for the object's whole life and reused by every Read and Write.
    HANDLE readEvent_ = nullptr;
    HANDLE writeEvent_ = nullptr;
};

}  // namespace

std::unique_ptr<NativeTransport> CreateNativeTransport() {
    return std::make_unique<WindowsTransport>();
}

std::uint64_t CurrentUserSidHash() {
    // Returns 0 when the process token cannot be opened or read.
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return 0;
    std::uint64_t hash = 0;
    DWORD size = 0;
    // A first call with no buffer only reports the size TOKEN_USER needs.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size > 0) {
        std::vector<unsigned char> buffer(size);
        if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
            const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
            const DWORD length = GetLengthSid(user->User.Sid);
            // Hashes GetLengthSid bytes of the raw SID, so one user always gives one value.
            hash = Fnv1a64(std::string_view(static_cast<const char*>(user->User.Sid), length));
        }
    }
    CloseHandle(token);
    return hash;
}

std::string LinkPipeName(std::string_view nonce) {
    // 64 bytes hold the 50 characters of the \\.\pipe\wn-link- prefix, two 16-digit hashes and a
    // dash, plus the NUL.
    char text[64];
    std::snprintf(text, sizeof text, "\\\\.\\pipe\\wn-link-%016llx-%016llx",
                  static_cast<unsigned long long>(CurrentUserSidHash()),
                  static_cast<unsigned long long>(Fnv1a64(nonce)));
    return text;
}

}  // namespace wn::link::detail
