#pragma once
// The MCP server's requests that need the editor: run one at a time, in arrival order, on one worker
// thread, so that everything needing no editor is answered while a call waits. The editor carries out
// one call at a time anyway.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "automation/call_cancellation.h"
#include "platform/json.h"

namespace wn::automation {

class McpEditorQueue {
  public:
    // Requests waiting beyond the running one. A request beyond them is refused at once rather than
    // held: the reader must go on reading, or pings and cancellations would wait behind it.
    static constexpr std::size_t kMaxWaiting = 64;

    // Makes the response to one request; runs on the worker, given the request's cancellation.
    using Work = std::function<platform::Json(const CallCancellation* cancellation)>;
    // Sends one finished response; called on the worker, never for a cancelled request.
    using Deliver = std::function<void(const platform::Json& response)>;

    // Why a request was not queued, as a failed call reports it.
    struct Refusal {
        std::string code;
        std::string message;
    };

    explicit McpEditorQueue(Deliver deliver);
    ~McpEditorQueue();
    McpEditorQueue(const McpEditorQueue&) = delete;
    McpEditorQueue& operator=(const McpEditorQueue&) = delete;

    // Queues one request without waiting. False, with the reason, when kMaxWaiting requests already
    // wait ("busy") or when the worker is not running and cannot be started ("app_unavailable").
    [[nodiscard]] bool Push(platform::Json id, Work work, Refusal* refusal);
    // A queued request with this id is dropped; for a running one its cancellation is raised, so the
    // editor call stops waiting, and its response is not sent.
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
    std::deque<Item> queue_;
    bool finishing_ = false;
    bool running_ = false;
    bool runningCancelled_ = false;
    platform::Json runningId_;
    CallCancellation* runningCancellation_ = nullptr;
    std::thread worker_;  // started with the first request
};

}  // namespace wn::automation
