/*
 * Runs editor-bound MCP requests one at a time on a worker thread that the first Push starts. Push
 * queues work under the mutex, up to kMaxWaiting items. Serve takes the items in order and runs
 * each outside the lock with its own cancellation flag, handing the response to deliver_ unless
 * the request was cancelled. Cancel drops waiting items with the id and raises the running item's
 * flag. Finish lets the worker drain the queue before joining it.
 */
#include "automation/mcp_editor_queue.h"

#include <system_error>
#include <utility>

#include "platform/crash_thread.h"

namespace wn::automation {

using platform::Json;

McpEditorQueue::McpEditorQueue(Deliver deliver) : deliver_(std::move(deliver)) {}

McpEditorQueue::~McpEditorQueue() {
    Finish();
}

bool McpEditorQueue::Push(Json id, Work work, Refusal* refusal) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The queue refuses rather than blocks, so the caller can answer "busy" at once.
    if (queue_.size() >= kMaxWaiting) {
        *refusal = {"busy", std::to_string(kMaxWaiting) +
                                " requests are already waiting for the application; retry once one of them has "
                                "been answered"};
        return false;
    }
    if (!worker_.joinable()) {
        // The first request starts the worker; one that could not start is tried again by the next.
        try {
            worker_ = std::thread([this] {
                platform::PrepareThreadForCrashes();
                Serve();
            });
        } catch (const std::system_error& failure) {
            *refusal = {"app_unavailable", std::string("the automation worker could not start: ") + failure.what()};
            return false;
        }
    }
    queue_.push_back({std::move(id), std::move(work)});
    wake_.notify_one();
    return true;
}

void McpEditorQueue::Cancel(const Json& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Every waiting item with a matching id is dropped; the running item is only flagged, since
    // its work is already underway.
    std::erase_if(queue_, [&id](const Item& item) { return item.id == id; });
    if (running_ && runningId_ == id) {
        runningCancelled_ = true;
        if (runningCancellation_) runningCancellation_->Cancel();
    }
}

void McpEditorQueue::Finish() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void McpEditorQueue::Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Waking on finishing_ alone does not end the loop: items still queued run first.
        wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // finishing, and nothing left to do
        Item item = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        runningCancelled_ = false;
        runningId_ = std::move(item.id);
        CallCancellation cancellation;
        // The flag lives in this loop's frame; the pointer is cleared under the lock before the
        // frame ends, so Cancel never reaches a dead flag.
        runningCancellation_ = &cancellation;
        // The lock is released while the work runs, so Push and Cancel stay responsive during a
        // long call.
        lock.unlock();
        Json response = item.work(&cancellation);
        lock.lock();
        runningCancellation_ = nullptr;
        // Checked and sent under the lock: a cancellation either comes first and silences the
        // response, or comes after it was sent.
        if (!runningCancelled_) deliver_(response);
        running_ = false;
    }
}

}  // namespace wn::automation
