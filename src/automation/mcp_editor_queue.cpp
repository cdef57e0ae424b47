#include "automation/mcp_editor_queue.h"

#include <utility>

namespace wn::automation {

using platform::Json;

McpEditorQueue::McpEditorQueue(Deliver deliver) : deliver_(std::move(deliver)) {}

McpEditorQueue::~McpEditorQueue() { Finish(); }

void McpEditorQueue::Push(Json id, Work work) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [this] { return queue_.size() < kMaxWaiting; });
    queue_.push_back({std::move(id), std::move(work)});
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Serve(); });
    } else {
        wake_.notify_one();
    }
}

void McpEditorQueue::Cancel(const Json& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (std::erase_if(queue_, [&id](const Item& item) { return item.id == id; }) > 0) room_.notify_all();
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
        wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // finishing, and nothing left to do
        Item item = std::move(queue_.front());
        queue_.pop_front();
        room_.notify_one();
        running_ = true;
        runningCancelled_ = false;
        runningId_ = std::move(item.id);
        CallCancellation cancellation;
        runningCancellation_ = &cancellation;
        lock.unlock();
        Json response;
        {
            ScopedCallCancellation scope(&cancellation);
            response = item.work();
        }
        lock.lock();
        runningCancellation_ = nullptr;
        // Checked and sent under the lock: a cancellation either comes first and silences the
        // response, or comes after it was sent.
        if (!runningCancelled_) deliver_(response);
        running_ = false;
    }
}

}  // namespace wn::automation
