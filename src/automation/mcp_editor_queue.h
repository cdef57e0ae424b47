#pragma once
// The MCP server's requests that need the editor: run one at a time, in arrival order, on one worker
// thread, so that everything needing no editor is answered while a call waits. The editor carries out
// one call at a time anyway.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "automation/call_cancellation.h"
#include "platform/json.h"

namespace wn::automation {

class McpEditorQueue {
public:
    // Requests waiting beyond the running one. A client that sends more waits to be read, so memory
    // stays bounded however fast calls arrive.
    static constexpr std::size_t kMaxWaiting = 64;

    // Makes the response to one request; runs on the worker.
    using Work = std::function<platform::Json()>;
    // Sends one finished response; called on the worker, never for a cancelled request.
    using Deliver = std::function<void(const platform::Json& response)>;

    explicit McpEditorQueue(Deliver deliver);
    ~McpEditorQueue();
    McpEditorQueue(const McpEditorQueue&) = delete;
    McpEditorQueue& operator=(const McpEditorQueue&) = delete;

    // Waits while kMaxWaiting requests are already waiting.
    void Push(platform::Json id, Work work);
    // A queued request with this id is dropped; for a running one the editor call stops waiting
    // (see CallCancellation) and its response is not sent.
    void Cancel(const platform::Json& id);
    // Lets the queued work run to its end, then stops the worker.
    void Finish();

private:
    struct Item {
        platform::Json id;
        Work work;
    };

    void Serve();

    Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_;
    std::deque<Item> queue_;
    bool finishing_ = false;
    bool running_ = false;
    bool runningCancelled_ = false;
    platform::Json runningId_;
    CallCancellation* runningCancellation_ = nullptr;
    std::thread worker_;  // started with the first request
};

}  // namespace wn::automation
