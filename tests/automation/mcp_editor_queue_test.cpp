// The MCP server's editor queue: arrival order on one worker, cancellation of queued and running
// requests, and queued work finishing before the worker stops.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "automation/mcp_editor_queue.h"

namespace wn::automation {
namespace {

using platform::Json;

class McpEditorQueueTest : public ::testing::Test {
protected:
    std::mutex mutex;
    std::vector<std::string> delivered;
    McpEditorQueue queue{[this](const Json& response) {
        const std::lock_guard<std::mutex> lock(mutex);
        delivered.push_back(response.AsString());
    }};

    static McpEditorQueue::Work Answer(std::string text) {
        return [text] { return Json(text); };
    }

    // A request that starts, says so, and waits for the test to let it finish.
    McpEditorQueue::Work Held(std::promise<void>& started, std::shared_future<void> release) {
        return [&started, release] {
            started.set_value();
            release.wait();
            return Json("held");
        };
    }
};

TEST_F(McpEditorQueueTest, RunsInArrivalOrderAndFinishesQueuedWork) {
    std::promise<void> started;
    std::promise<void> release;
    queue.Push(1, Held(started, release.get_future().share()));
    for (int id = 2; id <= 4; ++id) queue.Push(id, Answer(std::to_string(id)));
    started.get_future().wait();
    release.set_value();
    queue.Finish();
    EXPECT_EQ(delivered, (std::vector<std::string>{"held", "2", "3", "4"}));
}

TEST_F(McpEditorQueueTest, CancelledRequestsSendNothing) {
    std::promise<void> started;
    std::promise<void> release;
    queue.Push("running", Held(started, release.get_future().share()));
    queue.Push("queued", Answer("queued"));
    queue.Push(7, Answer("seven"));
    started.get_future().wait();
    queue.Cancel("queued");
    queue.Cancel("running");
    queue.Cancel("7");  // an id of another kind is another id
    queue.Cancel("nobody");
    release.set_value();
    queue.Finish();
    EXPECT_EQ(delivered, (std::vector<std::string>{"seven"}));
}

TEST_F(McpEditorQueueTest, AFullQueueHoldsTheNextRequestBackUntilThereIsRoom) {
    std::promise<void> started;
    std::promise<void> release;
    queue.Push(0, Held(started, release.get_future().share()));
    started.get_future().wait();
    for (std::size_t id = 1; id <= McpEditorQueue::kMaxWaiting; ++id) queue.Push(id, Answer(std::to_string(id)));
    auto extra = std::async(std::launch::async, [this] { queue.Push("extra", Answer("extra")); });
    EXPECT_EQ(extra.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    extra.wait();
    queue.Finish();
    ASSERT_EQ(delivered.size(), McpEditorQueue::kMaxWaiting + 2);
    EXPECT_EQ(delivered.back(), "extra");
}

TEST_F(McpEditorQueueTest, ACancelAfterTheResponseChangesNothing) {
    queue.Push(1, Answer("one"));
    queue.Finish();
    queue.Cancel(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"one"}));
}

}  // namespace
}  // namespace wn::automation
