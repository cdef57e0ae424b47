/*
 * Tests the platform pipe transport used by the link. LinkPipeName builds a per-user, per-nonce
 * name from two 64-bit hashes. A client Open waits for its server and ends quietly when stop is
 * set, and Read and Write move data in bounded chunks and report Idle and Closed. On POSIX
 * systems, Open must give up on a listener whose backlog is full and must refuse a runtime folder
 * that others can enter. Failures ended by stop or by the peer leave the error text empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "link/native_transport.h"

#ifndef _WIN32
#include <errno.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/environment.h"
#include "test_support/temp_folder.h"
#endif

namespace wn::link::detail {
namespace {

using namespace std::chrono_literals;

TEST(NativeTransport, PipeNameComesFromUserAndNonce) {
    const std::string nonce(64, 'a');
    EXPECT_EQ(LinkPipeName(nonce), LinkPipeName(nonce));
    EXPECT_NE(LinkPipeName(nonce), LinkPipeName(std::string(64, 'b')));
    // The tail is two 16-digit hex hashes joined by a dash: the current user's SID hash, then the
    // nonce's hash.
    char tail[40];
    std::snprintf(tail, sizeof tail, "%016llx-%016llx", static_cast<unsigned long long>(CurrentUserSidHash()),
                  static_cast<unsigned long long>(Fnv1a64(nonce)));
#ifdef _WIN32
    EXPECT_EQ(LinkPipeName(nonce), std::string("\\\\.\\pipe\\wn-link-") + tail);
    // An empty nonce still gives 50 characters: the 17-character pipe prefix plus the fixed
    // 33-character tail.
    EXPECT_EQ(LinkPipeName("").size(), 50u);
    EXPECT_NE(CurrentUserSidHash(), 0u);
#else
    const std::string name = LinkPipeName(nonce);
    // The socket folder varies, so only the last 42 characters are compared: 9 for "/wn-link-"
    // plus 33 for the tail.
    EXPECT_EQ(name.substr(name.size() - 42), std::string("/wn-link-") + tail) << name;
    EXPECT_EQ(name.front(), '/');
#endif
    // The published FNV-1a 64 test vectors.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
}

// With no server, Open keeps waiting until stop is set after 150 ms, then returns false with no
// error text.
TEST(NativeTransport, ClientWaitsForTheServerAndStopEndsTheWait) {
    LinkOptions options;
    options.sessionNonce =
        "transport-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::atomic<bool> stop{false};
    auto client = CreateNativeTransport();
    std::string error;
    std::thread stopper([&] {
        std::this_thread::sleep_for(150ms);
        stop = true;
    });
    EXPECT_FALSE(client->Open(options, stop, &error));
    EXPECT_EQ(error, "");
    stopper.join();

    stop = false;
    bool serverOpened = false;
    auto server = CreateNativeTransport();
    // The server's Open runs on its own thread because it blocks until the client connects.
    std::thread serving([&] {
        LinkOptions listen = options;
        listen.listen = true;
        serverOpened = server->Open(listen, stop, nullptr);
    });
    ASSERT_TRUE(client->Open(options, stop, &error)) << error;
    serving.join();
    ASSERT_TRUE(serverOpened);
    // A pipe holds 64 KiB: the write completes only while the other side reads.
    const std::string big(65537, 'z');
    bool written = false;
    // 65537 bytes is one more than the pipe holds, so the Write must run on its own thread while
    // the reads below drain it.
    std::thread writer([&] { written = client->Write(big, stop, nullptr); });
    std::string all;
    std::string chunk;
    while (all.size() < big.size()) {
        ASSERT_EQ(server->Read(&chunk, 1000, stop, &error), TransportReadStatus::Data);
        // Each Read returns at most 4096 bytes, so 65537 bytes take at least 17 reads.
        EXPECT_LE(chunk.size(), 4096u);
        all += chunk;
    }
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(all, big);
    // A zero timeout with nothing pending returns Idle instead of blocking.
    EXPECT_EQ(server->Read(&chunk, 0, stop, &error), TransportReadStatus::Idle);
    server->Close();
    // Once the server has closed, the client reads Closed, and a later write fails with no error
    // text.
    EXPECT_EQ(client->Read(&chunk, 1000, stop, &error), TransportReadStatus::Closed);
    error.clear();
    EXPECT_FALSE(client->Write("after the peer left\n", stop, &error));
    EXPECT_EQ(error, "");
}

#ifndef _WIN32
// A listener at the nonce's socket that never accepts, its backlog already full, as a stopped
// editor leaves it: every further connect finds no room.
class FullListener {
  public:
    // Binds a Unix socket at the path with a backlog of 0 and never accepts, then opens
    // non-blocking connections until one fails. full_ is set only when that failure is EAGAIN.
    // Every socket is kept so the backlog stays full, and the destructor closes them all and
    // removes the socket file.
    explicit FullListener(const std::string& path) : path_(path) {
        mkdir(std::filesystem::path(path).parent_path().c_str(), 0700);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than sun_path, so the zeroed last byte still ends the
        // string.
        std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockets_.push_back(listener);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 0) != 0) {
            return;
        }
        // The 4096 tries bound the loop if connects keep succeeding; full_ then stays false and
        // the test's assertion fails.
        for (int count = 0; count < 4096; ++count) {
            const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockets_.push_back(client);
            if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                full_ = errno == EAGAIN;
                return;
            }
        }
    }
    ~FullListener() {
        for (int socket : sockets_) close(socket);
        unlink(path_.c_str());
    }
    bool Full() const { return full_; }

  private:
    std::string path_;
    std::vector<int> sockets_;
    bool full_ = false;
};

// Open must not hang on a connect that never completes: setting stop after 200 ms must end it with
// no error text.
TEST(NativeTransport, StopEndsAConnectToAListenerThatNeverAccepts) {
    LinkOptions options;
    options.sessionNonce = "never-accepts-" + std::to_string(getpid());
    FullListener listener(LinkPipeName(options.sessionNonce));
    ASSERT_TRUE(listener.Full());
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(200ms);
        stop = true;
    });
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_FALSE(CreateNativeTransport()->Open(options, stop, &error));
    const auto took = std::chrono::steady_clock::now() - started;
    stopper.join();
    EXPECT_EQ(error, "");
    // Ended by the stop request, not by any wait of its own.
    EXPECT_LT(took, 5s);
}

// A temporary folder with mode 0755 becomes XDG_RUNTIME_DIR, so the socket path is built inside
// it. A listening Open must refuse it because others can enter it. The variable's earlier value is
// restored afterwards, or the variable is unset if it had none.
TEST(NativeTransport, RefusesALinkFolderOthersCanEnter) {
    const test_support::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    chmod(folder.c_str(), 0755);
    const auto previous = platform::GetEnvironmentUtf8("XDG_RUNTIME_DIR");
    ASSERT_TRUE(platform::SetEnvironmentUtf8("XDG_RUNTIME_DIR", folder.string()));
    EXPECT_EQ(LinkPipeName("n").rfind(folder.string() + "/wn-link-", 0), 0u);
    LinkOptions options;
    options.sessionNonce = "n";
    options.listen = true;
    std::atomic<bool> stop{false};
    std::string error;
    EXPECT_FALSE(CreateNativeTransport()->Open(options, stop, &error));
    EXPECT_NE(error.find("is not a private folder of this user"), std::string::npos) << error;
    EXPECT_TRUE(previous ? platform::SetEnvironmentUtf8("XDG_RUNTIME_DIR", *previous)
                         : platform::UnsetEnvironmentUtf8("XDG_RUNTIME_DIR"));
}
#endif

}  // namespace
}  // namespace wn::link::detail
