/*
 * Keeps a link to a peer over a native transport named from the session nonce. A background worker
 * opens the transport, sends Hello, then loops: it flushes the outbox, sends heartbeats, and reads
 * newline-delimited messages until the connection ends. It then retries after the poll interval.
 * Owner threads queue with Send and drain with Receive, all under one mutex. Between connections
 * the worker waits on condition; during a read it waits on the WakeSignal. Incoming ids are
 * deduplicated in a bounded window. WaitForActivity wakes on connection changes, received messages
 * and the worker's end.
 */
#include "link/link_endpoint.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "link/native_transport.h"
#include "link/wake_signal.h"
#include "platform/crash_claim.h"
#include "platform/crash_thread.h"
#include "platform/failure.h"

namespace wn::link {

using platform::Fail;
using platform::Json;
using Clock = std::chrono::steady_clock;

namespace {

// The newest 4096 incoming ids are remembered; a repeat of any of them is dropped.
constexpr std::size_t kSeenIdCount = 4096;
// Ids are as long as the peer makes them; the window is bounded in bytes as well as in count.
constexpr std::size_t kSeenIdBytes = 1 << 20;
// Without a wake signal (the system would not give one) a queued message waits for the end of
// the read wait, so the wait is kept this short.
constexpr std::int64_t kUnwakeableReadWaitMs = 25;

// Goes out in each heartbeat as monotonicMs.
std::uint64_t SteadyMilliseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

}  // namespace

class LinkEndpoint::Impl {
  public:
    bool Start(LinkOptions options, std::string* error);
    void Stop();
    bool Send(LinkMessageKind kind, Json payload, std::string id);
    std::vector<LinkMessage> Receive();

    std::string NextMessageId();
    LinkMessage MakeMessage(LinkMessageKind kind, Json payload);
    void WorkerMain();
    bool ServeConnection(detail::NativeTransport& transport, const LinkOptions& current, std::string& buffer);
    bool FlushOutbox(detail::NativeTransport& transport);
    bool TakeIncomingBytes(std::string& buffer, std::string_view chunk);
    void HandleIncomingLine(std::string_view line);
    bool WriteMessage(detail::NativeTransport& transport, const LinkMessage& message);
    void SetLastError(const std::string& text);
    bool WaitPollInterval();
    void SetConnected(bool value);
    void NotifyOwner();
    std::int64_t ReadWaitMs(Clock::time_point heartbeatDue) const;

    mutable std::mutex mutex;
    std::condition_variable condition;
    // The owner's wait: set by the worker when something the owner looks at changed.
    std::condition_variable activityCondition;
    // Set under the mutex by the worker; WaitForActivity consumes and clears it.
    bool activity = false;
    detail::WakeSignal wake;
    LinkOptions options;
    std::deque<LinkMessage> outbox;
    std::deque<LinkMessage> inbox;
    // seenIds and seenOrder hold the same ids: the set for lookup, the deque for evicting the
    // oldest first. seenBytes is the sum of their lengths.
    std::unordered_set<std::string> seenIds;
    std::deque<std::string> seenOrder;
    std::size_t seenBytes = 0;
    std::string instanceToken;
    // Restarts at 1 on each Start. Ids take the form applicationId-token-number, so the fresh
    // token keeps them apart from an earlier run's.
    std::uint64_t nextMessageNumber = 1;
    std::string endpointName;
    std::string lastError;
    std::thread worker;
    std::atomic<bool> running{false};
    std::atomic<bool> connected{false};
    std::atomic<bool> stopRequested{false};
};

bool LinkEndpoint::Impl::Start(LinkOptions newOptions, std::string* error) {
    // A worker that ended on its own has cleared running but still has to be joined before the
    // thread object can be reused.
    if (running.load(std::memory_order_acquire)) return Fail(error, "link endpoint is already running");
    if (worker.joinable()) worker.join();
    if (newOptions.applicationId.empty() || newOptions.sessionNonce.empty()) {
        return Fail(error, "link application ID and session nonce are required");
    }
    // Clamps: a maxQueue of 0 keeps one message, a poll interval of 5 becomes 10, and a heartbeat
    // of 20 becomes 50.
    if (newOptions.maxQueue == 0) newOptions.maxQueue = 1;
    newOptions.pollIntervalMs = std::max<std::int64_t>(newOptions.pollIntervalMs, 10);
    newOptions.heartbeatIntervalMs = std::max<std::int64_t>(newOptions.heartbeatIntervalMs, 50);
    {
        std::lock_guard lock(mutex);
        options = std::move(newOptions);
        endpointName = detail::LinkPipeName(options.sessionNonce);
        lastError.clear();
        outbox.clear();
        inbox.clear();
        seenIds.clear();
        seenOrder.clear();
        seenBytes = 0;
        instanceToken = MakeInstanceToken();
        nextMessageNumber = 1;
        activity = false;
        stopRequested.store(false, std::memory_order_release);
    }
    wake.Clear();
    connected.store(false, std::memory_order_release);
    // Set before the thread starts, so a worker that fails at once and stores false is not
    // overwritten with true afterwards.
    running.store(true, std::memory_order_release);
    try {
        worker = std::thread([this] {
            platform::PrepareThreadForCrashes();
            WorkerMain();
        });
    } catch (const std::system_error& failure) {
        running.store(false, std::memory_order_release);
        return Fail(error, failure.what());
    }
    return true;
}

void LinkEndpoint::Impl::Stop() {
    {
        // Under the lock, so a waiter between its check and its wait cannot miss the request.
        std::lock_guard lock(mutex);
        stopRequested.store(true, std::memory_order_release);
    }
    condition.notify_all();
    wake.Signal();
    // Joining only a joinable worker makes a second Stop, or Stop after the worker ended, return
    // quietly.
    if (worker.joinable()) worker.join();
    connected.store(false, std::memory_order_release);
    running.store(false, std::memory_order_release);
}

// The caller holds the mutex: nextMessageNumber and options are shared with the worker.
std::string LinkEndpoint::Impl::NextMessageId() {
    return options.applicationId + "-" + instanceToken + "-" + std::to_string(nextMessageNumber++);
}

LinkMessage LinkEndpoint::Impl::MakeMessage(LinkMessageKind kind, Json payload) {
    std::lock_guard lock(mutex);
    LinkMessage message;
    message.id = NextMessageId();
    message.kind = kind;
    message.sender = options.applicationId;
    message.payload = std::move(payload);
    return message;
}

bool LinkEndpoint::Impl::Send(LinkMessageKind kind, Json payload, std::string id) {
    if (!running.load(std::memory_order_acquire)) return false;
    // Hello and Heartbeat are the worker's own messages and are refused here, as is a payload that
    // is not an object.
    if (kind == LinkMessageKind::Hello || kind == LinkMessageKind::Heartbeat || kind == LinkMessageKind::Unknown ||
        !payload.IsObject()) {
        return false;
    }
    {
        std::lock_guard lock(mutex);
        if (id.empty()) id = NextMessageId();
        // A full outbox drops its oldest message: with maxQueue 2 and a, b queued, sending c
        // leaves b, c.
        if (outbox.size() >= options.maxQueue) outbox.pop_front();
        LinkMessage message;
        message.id = std::move(id);
        message.kind = kind;
        message.sender = options.applicationId;
        message.payload = std::move(payload);
        outbox.push_back(std::move(message));
    }
    condition.notify_one();
    // Both wakes: condition ends a wait between connections, and the signal ends a read wait.
    wake.Signal();
    return true;
}

std::vector<LinkMessage> LinkEndpoint::Impl::Receive() {
    std::lock_guard lock(mutex);
    std::vector<LinkMessage> messages;
    messages.reserve(inbox.size());
    // The whole inbox is handed over and emptied in one step under the lock.
    for (auto& message : inbox) messages.push_back(std::move(message));
    inbox.clear();
    return messages;
}

void LinkEndpoint::Impl::SetLastError(const std::string& text) {
    // Empty text leaves the previous error in place.
    if (text.empty()) return;
    std::lock_guard lock(mutex);
    lastError = text;
}

bool LinkEndpoint::Impl::WaitPollInterval() {
    std::unique_lock lock(mutex);
    const auto now = Clock::now();
    // now plus a huge poll interval could overflow the time point, so the deadline is then capped
    // at its maximum.
    const auto limit = Clock::time_point::max() - now;
    const auto interval = std::chrono::milliseconds(options.pollIntervalMs);
    const auto deadline = interval >= limit ? Clock::time_point::max() : now + interval;
    condition.wait_until(lock, deadline, [this] { return stopRequested.load(std::memory_order_acquire); });
    return !stopRequested.load(std::memory_order_acquire);
}

void LinkEndpoint::Impl::NotifyOwner() {
    std::lock_guard lock(mutex);
    activity = true;
    activityCondition.notify_all();
}

void LinkEndpoint::Impl::SetConnected(bool value) {
    // The owner is woken only when the value actually changes.
    if (connected.exchange(value, std::memory_order_acq_rel) != value) NotifyOwner();
}

// Until the next heartbeat is due: the wake signal ends the wait for everything else.
std::int64_t LinkEndpoint::Impl::ReadWaitMs(Clock::time_point heartbeatDue) const {
    // Rounded up, so 0.4 ms left waits 1 ms rather than spinning at 0. A due time already passed
    // gives 0. Without a wake signal the wait is capped: a heartbeat 800 ms away waits 25 ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(heartbeatDue - Clock::now()).count();
    const std::int64_t wait = std::max<std::int64_t>(left, 0);
    return wake.Valid() ? wait : std::min(wait, kUnwakeableReadWaitMs);
}

bool LinkEndpoint::Impl::WriteMessage(detail::NativeTransport& transport, const LinkMessage& message) {
    // A crashed process writes nothing more to the editor; its crash ends the process.
    platform::HoldIfCrashClaimed();
    std::string error;
    if (transport.Write(SerializeLinkMessage(message), stopRequested, &error)) return true;
    SetLastError(error);
    return false;
}

void LinkEndpoint::Impl::HandleIncomingLine(std::string_view line) {
    LinkMessage message;
    std::string error;
    if (!ParseLinkMessage(line, &message, &error)) {
        SetLastError(error);
        return;
    }
    std::lock_guard lock(mutex);
    // A repeated id is dropped before anything else, Hello included.
    if (!seenIds.insert(message.id).second) return;
    seenOrder.push_back(message.id);
    seenBytes += message.id.size();
    // Eviction runs while over 4096 ids or over 1 MiB. The newest id always stays, even a single
    // id longer than 1 MiB.
    while (seenOrder.size() > kSeenIdCount || (seenBytes > kSeenIdBytes && seenOrder.size() > 1)) {
        seenBytes -= seenOrder.front().size();
        seenIds.erase(seenOrder.front());
        seenOrder.pop_front();
    }
    switch (message.kind) {
        case LinkMessageKind::Hello:
            // Only a Hello naming its application counts, and only the change from not connected
            // to connected signals the owner. ServeConnection's caller clears connected before
            // each connection, so every connection needs its own Hello.
            if (!message.payload.Get("application").AsString().empty() &&
                !connected.exchange(true, std::memory_order_acq_rel)) {
                activity = true;
                activityCondition.notify_all();
            }
            break;
        case LinkMessageKind::Heartbeat:
            break;
        default:
            // A full inbox drops its oldest message, as the outbox does.
            if (inbox.size() >= options.maxQueue) inbox.pop_front();
            inbox.push_back(std::move(message));
            activity = true;
            activityCondition.notify_all();
            break;
    }
}

// Writes every queued message, oldest first; false when a write failed.
bool LinkEndpoint::Impl::FlushOutbox(detail::NativeTransport& transport) {
    for (;;) {
        LinkMessage next;
        {
            std::lock_guard lock(mutex);
            if (outbox.empty()) return true;
            // Taken out under the lock and written without it, so Send is not blocked during a
            // write. A message whose write fails is not put back.
            next = std::move(outbox.front());
            outbox.pop_front();
        }
        if (!WriteMessage(transport, next)) return false;
    }
}

// Adds received bytes to the buffer and hands on every complete line; false when the buffer
// outgrew the message limit.
bool LinkEndpoint::Impl::TakeIncomingBytes(std::string& buffer, std::string_view chunk) {
    buffer.append(chunk);
    // The limit applies to everything buffered, complete lines included, before any of them is
    // handed on.
    if (buffer.size() > kLinkMessageLimit) {
        SetLastError(kLinkSizeLimitError);
        return false;
    }
    std::size_t start = 0;
    // "a\r\nb\nc" hands on "a" and "b", and keeps "c" for the next chunk. Empty lines are skipped.
    for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(buffer.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) HandleIncomingLine(line);
    }
    buffer.erase(0, start);
    return true;
}

// One open connection, from our Hello until it ends; true when the peer closed it.
bool LinkEndpoint::Impl::ServeConnection(detail::NativeTransport& transport, const LinkOptions& current,
                                         std::string& buffer) {
    Json hello = Json::MakeObject();
    hello.Set("application", current.applicationId);
    hello.Set("capabilities", CapabilitiesJson(current.capabilities));
    if (!WriteMessage(transport, MakeMessage(LinkMessageKind::Hello, std::move(hello)))) return false;
    // The first heartbeat goes one interval after the Hello.
    auto heartbeatDue = Clock::now() + std::chrono::milliseconds(current.heartbeatIntervalMs);
    for (;;) {
        // Cleared before the look at the stop flag and the queue: a signal given after that
        // look ends the read wait below.
        wake.Clear();
        if (stopRequested.load(std::memory_order_acquire)) return false;
        if (!FlushOutbox(transport)) return false;
        const auto now = Clock::now();
        if (now >= heartbeatDue) {
            Json beat = Json::MakeObject();
            beat.Set("monotonicMs", SteadyMilliseconds());
            if (!WriteMessage(transport, MakeMessage(LinkMessageKind::Heartbeat, std::move(beat)))) return false;
            heartbeatDue = now + std::chrono::milliseconds(current.heartbeatIntervalMs);
        }
        std::string chunk;
        std::string readError;
        switch (transport.Read(&chunk, ReadWaitMs(heartbeatDue), &wake, stopRequested, &readError)) {
            case detail::TransportReadStatus::Data:
                if (!TakeIncomingBytes(buffer, chunk)) return false;
                break;
            case detail::TransportReadStatus::Idle:
                break;
            case detail::TransportReadStatus::Closed:
                SetLastError(readError);
                // Closed by the peer, so the caller may reopen at once in listen mode.
                return true;
            case detail::TransportReadStatus::Failed:
                SetLastError(readError);
                return false;
        }
    }
}

void LinkEndpoint::Impl::WorkerMain() {
    std::string buffer;
    buffer.reserve(8192);
    const auto stopping = [this] { return stopRequested.load(std::memory_order_acquire); };
    while (!stopping()) {
        LinkOptions current;
        {
            std::lock_guard lock(mutex);
            current = options;
        }
        // A fresh transport for every attempt, closed after each connection.
        auto transport = detail::CreateNativeTransport();
        std::string openError;
        if (!transport->Open(current, stopRequested, &openError)) {
            SetLastError(openError);
            if (!WaitPollInterval()) break;
            continue;
        }
        // Connected turns true only on the peer's Hello within this connection.
        SetConnected(false);
        buffer.clear();
        const bool peerClosed = ServeConnection(*transport, current, buffer);
        transport->Close();
        SetConnected(false);
        // A listener whose peer closed reopens without waiting; a stop is left for the loop's own
        // check.
        if (stopping() || (current.listen && peerClosed)) continue;
        if (!WaitPollInterval()) break;
    }
    connected.store(false, std::memory_order_release);
    running.store(false, std::memory_order_release);
    // Wakes WaitForActivity so the owner sees that the worker ended.
    NotifyOwner();
}

LinkEndpoint::LinkEndpoint() : impl_(std::make_unique<Impl>()) {}
// Stop joins the worker before impl_ goes.
LinkEndpoint::~LinkEndpoint() {
    Stop();
}
bool LinkEndpoint::Start(LinkOptions options, std::string* error) {
    return impl_->Start(std::move(options), error);
}
void LinkEndpoint::Stop() {
    impl_->Stop();
}
bool LinkEndpoint::Send(LinkMessageKind kind, Json payload, std::string id) {
    return impl_->Send(kind, std::move(payload), std::move(id));
}
std::vector<LinkMessage> LinkEndpoint::Receive() {
    return impl_->Receive();
}
bool LinkEndpoint::IsConnected() const {
    return impl_->connected.load(std::memory_order_acquire);
}
bool LinkEndpoint::WaitForActivity(std::chrono::steady_clock::time_point deadline) {
    // A far deadline is waited for in slices: some clocks cannot convert one centuries away.
    const auto slice = Clock::now() + std::chrono::hours(1);
    std::unique_lock lock(impl_->mutex);
    // True when activity was seen. It is false on timeout, or after at most an hour when the
    // deadline is further away, so a caller with a later deadline waits again. The flag is cleared
    // either way, so one activity wakes one wait.
    const bool woke =
        impl_->activityCondition.wait_until(lock, std::min(deadline, slice), [this] { return impl_->activity; });
    impl_->activity = false;
    return woke;
}
std::string LinkEndpoint::LastError() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastError;
}
std::string LinkEndpoint::EndpointName() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->endpointName;
}

}  // namespace wn::link
