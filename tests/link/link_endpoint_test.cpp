/*
 * Exercises LinkEndpoint over the native transport: two real endpoints greeting each other, the
 * checks Start and Send make on their arguments and message kinds, and a hand-driven editor
 * (RawEditor) that writes exact wire bytes so framing, repeat dropping, size limits and error
 * texts can be checked. Each test picks a fresh nonce, so its pipe name is not shared with another
 * test or run. Tests poll with WaitFor instead of fixed sleeps where they can. The
 * LinkEndpointWake fixture leaves a client blocked in its read, so each of its cases can show
 * which event ends the worker's or the owner's wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "link/link_endpoint.h"
#include "link/native_transport.h"

namespace wn::link {
namespace {

using platform::Json;
using namespace std::chrono_literals;

// Two random_device draws go into the nonce, and so into the pipe name LinkPipeName derives from
// it, so tests that run one after another or side by side do not meet on the same pipe.
std::string FreshNonce() {
    std::random_device random;
    return "test-" + std::to_string(random()) + "-" + std::to_string(random());
}

// Polls the condition every 5 ms until it holds or the limit passes, and returns false only on
// timeout, so callers wrap it in ASSERT_TRUE. The condition is tested before the clock, so a
// condition that already holds returns true at once, even with a zero limit.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Sets a 10 ms poll interval so tests see changes quickly; every other LinkOptions field keeps its
// default.
LinkOptions Options(const std::string& application, const std::string& nonce, bool listen) {
    LinkOptions options;
    options.applicationId = application;
    options.sessionNonce = nonce;
    options.listen = listen;
    options.pollIntervalMs = 10;
    return options;
}

// Builds the object payload {"value": n}, which Send accepts and the tests read back with
// Get("value").
Json Payload(int value) {
    Json payload = Json::MakeObject();
    payload.Set("value", value);
    return payload;
}

// The editor listens and the client connects. A request the client sends before any connection
// exists must still arrive, with the id given to Send and the client's application id as sender.
TEST(LinkEndpoint, TwoEndpointsGreetAndExchangeMessages) {
    const std::string nonce = FreshNonce();
    LinkEndpoint editor;
    LinkEndpoint client;
    ASSERT_TRUE(editor.Start(Options("editor", nonce, true)));
    // Queued before any connection: written after our Hello on the first connection.
    ASSERT_TRUE(client.Start(Options("client", nonce, false)));
    // Send on a started endpoint that is not yet connected still returns true, because the message
    // is queued.
    ASSERT_TRUE(client.Send(LinkMessageKind::AutomationRequest, Payload(1), "req-1"));
    ASSERT_TRUE(WaitFor([&] { return editor.IsConnected() && client.IsConnected(); }));
    std::vector<LinkMessage> received;
    // Receive hands over what has arrived since the last call, so messages are gathered across
    // polls until the first one is there.
    ASSERT_TRUE(WaitFor([&] {
        for (auto& m : editor.Receive()) received.push_back(std::move(m));
        return !received.empty();
    }));
    EXPECT_EQ(received[0].id, "req-1");
    EXPECT_EQ(received[0].sender, "client");
    EXPECT_EQ(received[0].payload.Get("value").AsInt64(), 1);

    // Sent with no id, so the endpoint makes one, and the check below expects it to begin with the
    // sender's application id and a dash.
    ASSERT_TRUE(editor.Send(LinkMessageKind::AutomationResponse, Payload(2)));
    std::vector<LinkMessage> answers;
    ASSERT_TRUE(WaitFor([&] {
        for (auto& m : client.Receive()) answers.push_back(std::move(m));
        return !answers.empty();
    }));
    EXPECT_EQ(answers[0].kind, LinkMessageKind::AutomationResponse);
    EXPECT_EQ(answers[0].id.rfind("editor-", 0), 0u);
    // The client's endpoint name is the pipe name derived from the shared nonce.
    EXPECT_EQ(client.EndpointName(), detail::LinkPipeName(nonce));
    client.Stop();
    EXPECT_FALSE(client.IsConnected());
}

// Send refuses before Start, for the Hello, Heartbeat and Unknown kinds, and for a payload that is
// not an object. Start refuses an empty application id and refuses a second Start while the first
// is running, giving each case its own error text.
TEST(LinkEndpoint, RefusesWhatItCannotSend) {
    LinkEndpoint endpoint;
    EXPECT_FALSE(endpoint.Send(LinkMessageKind::AutomationRequest, Payload(1)));  // not started
    std::string error;
    EXPECT_FALSE(endpoint.Start(Options("", "n", false), &error));
    EXPECT_EQ(error, "link application ID and session nonce are required");
    ASSERT_TRUE(endpoint.Start(Options("a", FreshNonce(), false), &error));
    // Fails even with different options, because the first Start is still running.
    EXPECT_FALSE(endpoint.Start(Options("a", "n", false), &error));
    EXPECT_EQ(error, "link endpoint is already running");
    EXPECT_FALSE(endpoint.Send(LinkMessageKind::Hello, Payload(1)));
    EXPECT_FALSE(endpoint.Send(LinkMessageKind::Heartbeat, Payload(1)));
    EXPECT_FALSE(endpoint.Send(LinkMessageKind::Unknown, Payload(1)));
    EXPECT_FALSE(endpoint.Send(LinkMessageKind::AutomationRequest, Json::MakeArray()));
    // ClipSaved is accepted with no editor listening: it waits in the queue for a connection that
    // never comes.
    EXPECT_TRUE(endpoint.Send(LinkMessageKind::ClipSaved, Payload(1)));
    // Stop must end a worker that is still waiting for a pipe that never appears.
    const auto before = std::chrono::steady_clock::now();
    endpoint.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    // After Stop, the same object can Start again.
    EXPECT_TRUE(endpoint.Start(Options("a", FreshNonce(), false), &error));
}

// A raw editor side: the transport alone, so the test controls every byte the endpoint reads.
class RawEditor {
  public:
    // The worker opens the listening side of the pipe named by the nonce. It then alternates a 5
    // ms read, appending any data to received_, with writing whatever Write has queued in
    // outgoing_. The swap under the mutex takes the pending bytes out, so the write runs without
    // the lock held and Write can keep queuing meanwhile.
    explicit RawEditor(std::string nonce) : nonce_(std::move(nonce)) {
        thread_ = std::thread([this] {
            LinkOptions options;
            options.sessionNonce = nonce_;
            options.listen = true;
            // Open returns false if stop_ is set before a client connects; the thread then simply
            // ends, and the destructor's join returns.
            if (!transport_->Open(options, stop_, nullptr)) return;
            opened_ = true;
            std::string chunk;
            while (!stop_) {
                if (transport_->Read(&chunk, 5, stop_, nullptr) == detail::TransportReadStatus::Data) {
                    std::lock_guard lock(mutex_);
                    received_ += chunk;
                }
                std::string pending;
                {
                    std::lock_guard lock(mutex_);
                    pending.swap(outgoing_);
                }
                if (!pending.empty()) transport_->Write(pending, stop_, nullptr);
            }
        });
    }
    // Setting stop_ ends the loop and any transport call waiting on it, so destroying a RawEditor
    // is how tests hang up the editor side.
    ~RawEditor() {
        stop_ = true;
        thread_.join();
    }
    void Write(std::string bytes) {
        std::lock_guard lock(mutex_);
        outgoing_ += bytes;
    }
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    // Builds one wire line by hand, with its keys in sorted order and a closing newline. The id,
    // type and payload go in unescaped, so a test can send exactly the bytes it wants, including
    // lines the codec would never write.
    static std::string Line(const std::string& id, const std::string& type, const std::string& payload) {
        return "{\"id\":\"" + id + "\",\"payload\":" + payload +
               ",\"protocol\":\"wn-link\",\"sender\":\"editor\","
               "\"type\":\"" +
               type + "\",\"version\":1}\n";
    }

  private:
    std::string nonce_;
    // Each editor owns its transport, so the pipe lives exactly as long as the object.
    std::unique_ptr<detail::NativeTransport> transport_ = detail::CreateNativeTransport();
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::mutex mutex_;
    std::string outgoing_;
    std::string received_;
    std::thread thread_;
};

TEST(LinkEndpoint, DropsRepeatsKeepsLinesAndSkipsBadOnes) {
    const std::string nonce = FreshNonce();
    RawEditor editor(nonce);
    LinkEndpoint client;
    ASSERT_TRUE(client.Start(Options("client", nonce, false)));
    // No application in the Hello: not connected.
    editor.Write(RawEditor::Line("h-0", "Hello", "{\"application\":\"\"}"));
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(client.IsConnected());
    // A Hello naming a non-empty application connects the client.
    editor.Write(RawEditor::Line("h-1", "Hello", "{\"application\":\"zorvane\"}"));
    ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
    // One write holds e-1, two CRLF blank lines, e-1 again (dropped as a repeat), a line that is
    // not JSON (skipped, leaving an error), and the first 20 bytes of e-2. The rest of e-2 comes
    // in the next write, so the client must keep a partial line across reads.
    editor.Write(RawEditor::Line("e-1", "ClipSaved", "{}") + "\r\n\r\n" + RawEditor::Line("e-1", "ClipSaved", "{}") +
                 "not json\n" + RawEditor::Line("e-2", "MarkersChanged", "{}").substr(0, 20));
    editor.Write(RawEditor::Line("e-2", "MarkersChanged", "{}").substr(20));
    std::vector<LinkMessage> received;
    ASSERT_TRUE(WaitFor([&] {
        for (auto& m : client.Receive()) received.push_back(std::move(m));
        return received.size() >= 2;
    }));
    // A short extra wait lets any surplus message show up; exactly two must have arrived.
    std::this_thread::sleep_for(50ms);
    for (auto& m : client.Receive()) received.push_back(std::move(m));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].id, "e-1");
    EXPECT_EQ(received[1].id, "e-2");
    // The bad line leaves its parse error, which names a byte position, in LastError without
    // ending the connection.
    EXPECT_NE(client.LastError().find(" at byte "), std::string::npos) << client.LastError();
    EXPECT_TRUE(client.IsConnected());
}

TEST(LinkEndpoint, RepeatWindowIsBoundedInBytes) {
    const std::string nonce = FreshNonce();
    RawEditor editor(nonce);
    LinkEndpoint client;
    ASSERT_TRUE(client.Start(Options("client", nonce, false)));
    editor.Write(RawEditor::Line("h-1", "Hello", "{\"application\":\"zorvane\"}"));
    ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
    // Two ids of 600 KiB each: the second pushes the first out of a 1 MiB window, so the first
    // is accepted again, while a window of ids only (4096 of any size) would have kept it.
    const std::string big1(600 * 1024, 'a');
    const std::string big2(600 * 1024, 'b');
    // Sends big1, big2, big1 again and a closing "end" line; the arrival of "end" shows that every
    // earlier line has been handled.
    editor.Write(RawEditor::Line(big1, "ClipSaved", "{}") + RawEditor::Line(big2, "ClipSaved", "{}") +
                 RawEditor::Line(big1, "ClipSaved", "{}") + RawEditor::Line("end", "ClipSaved", "{}"));
    std::vector<LinkMessage> received;
    ASSERT_TRUE(WaitFor([&] {
        for (auto& m : client.Receive()) received.push_back(std::move(m));
        return !received.empty() && received.back().id == "end";
    }));
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[2].id, big1);
}

// An unterminated run of kLinkMessageLimit + 1 bytes is more than one line may hold. The client
// drops the connection and keeps the limit text as its LastError.
TEST(LinkEndpoint, OversizeLineEndsTheConnectionWithItsText) {
    const std::string nonce = FreshNonce();
    auto editor = std::make_unique<RawEditor>(nonce);
    LinkEndpoint client;
    ASSERT_TRUE(client.Start(Options("client", nonce, false)));
    editor->Write(RawEditor::Line("h-1", "Hello", "{\"application\":\"zorvane\"}"));
    ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
    editor->Write(std::string(kLinkMessageLimit + 1, 'x'));
    // The long wait allows for more than a limit's worth of bytes having to cross the pipe first.
    ASSERT_TRUE(WaitFor([&] { return !client.IsConnected(); }, 60s));
    EXPECT_EQ(client.LastError(), "link message exceeds the size limit");
}

// A client connected to a raw editor, with a heartbeat 20 s away: longer than any wait below,
// so the worker's read wait lasts that long unless the wake signal or the pipe ends it. Each
// row shows an event that must end it.
class LinkEndpointWake : public ::testing::Test {
  protected:
    // Starts the client with a 20 s heartbeat and the given queue size, has the raw editor send
    // its Hello, and waits for the connection.
    void StartConnected(std::uint64_t maxQueue = 256) {
        LinkOptions options = Options("client", nonce_, false);
        options.heartbeatIntervalMs = 20000;
        options.maxQueue = maxQueue;
        ASSERT_TRUE(client_.Start(options));
        editor_->Write(RawEditor::Line("h-1", "Hello", "{\"application\":\"zorvane\"}"));
        ASSERT_TRUE(WaitFor([&] { return client_.IsConnected(); }));
        client_.WaitForActivity(std::chrono::steady_clock::now());  // takes the news of the connection
        std::this_thread::sleep_for(50ms);                          // the worker is now blocked in its read
    }

    const std::string nonce_ = FreshNonce();
    // Held by pointer so a test can destroy it early and so hang up the editor side.
    std::unique_ptr<RawEditor> editor_ = std::make_unique<RawEditor>(nonce_);
    LinkEndpoint client_;
};

// 300 sends are queued at once while the worker sits in its read, and a maxQueue of 500 leaves
// room for all of them. The editor's received text is scanned for each id field, and the resulting
// list must match the send order exactly.
TEST_F(LinkEndpointWake, ManyMessagesQueuedWhileAReadIsPendingAreWrittenInOrder) {
    ASSERT_NO_FATAL_FAILURE(StartConnected(500));
    std::string expected;
    for (int i = 1; i <= 300; ++i) {
        ASSERT_TRUE(client_.Send(LinkMessageKind::ClipSaved, Payload(i), "m-" + std::to_string(i)));
        expected += "\"id\":\"m-" + std::to_string(i) + "\"";
    }
    std::string ids;
    ASSERT_TRUE(WaitFor([&] {
        ids.clear();
        const std::string received = editor_->Received();
        // Each match of the id prefix is cut from just after its opening brace up to the next
        // comma, which gives the same "id":"m-N" text that was built into expected.
        for (std::size_t at = 0; (at = received.find("{\"id\":\"m-", at)) != std::string::npos; ++at) {
            ids += received.substr(at + 1, received.find(',', at) - at - 1);
        }
        // Only the length is compared while waiting; the content is checked once enough has
        // arrived.
        return ids.size() >= expected.size();
    })) << ids.size();
    EXPECT_EQ(ids, expected);
}

// Stop must end the blocked read well before the 20 s heartbeat would.
TEST_F(LinkEndpointWake, StopEndsAWorkerBlockedInItsRead) {
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const auto before = std::chrono::steady_clock::now();
    client_.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_FALSE(client_.IsConnected());
}

TEST_F(LinkEndpointWake, NewsBetweenTwoWaitsEndsTheNextWaitAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    EXPECT_TRUE(client_.Receive().empty());
    // The answer lands after the owner's look and before its wait: the wait must not sleep through it.
    editor_->Write(RawEditor::Line("a-1", "AutomationResponse", "{\"request_id\":\"r-1\"}"));
    // The pause lets the worker take in the line before the owner waits, so the news is already
    // pending when WaitForActivity starts.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(client_.WaitForActivity(std::chrono::steady_clock::now() + 30s));
    const auto received = client_.Receive();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, "a-1");
    // With nothing new, a wait lasts until its deadline.
    EXPECT_FALSE(client_.WaitForActivity(std::chrono::steady_clock::now() + 20ms));
}

// Another thread destroys the raw editor, which closes its end of the pipe. Each WaitForActivity
// must then return when the pipe ends, so the loop exits on disconnection long before its 30 s
// deadline.
TEST_F(LinkEndpointWake, AHangUpEndsTheOwnersWait) {
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    std::thread hangUp([&] {
        std::this_thread::sleep_for(100ms);
        editor_.reset();
    });
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (client_.IsConnected() && std::chrono::steady_clock::now() < deadline) client_.WaitForActivity(deadline);
    hangUp.join();
    EXPECT_FALSE(client_.IsConnected());
    // Reaching this point before the deadline shows the loop did not end by timing out.
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);
}

}  // namespace
}  // namespace wn::link
