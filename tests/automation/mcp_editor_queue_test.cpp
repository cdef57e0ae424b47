// The MCP server's editor queue: arrival order on one worker, cancellation of queued and running
// requests, a full queue refusing at once, and queued work finishing before the worker stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "automation/mcp_editor_queue.h"

namespace wn::automation {
namespace {

using platform::Json;

// Each test gets a fresh queue whose response callback records each delivered response as a
// string, so the expected vectors list responses in delivery order.
class McpEditorQueueTest : public ::testing::Test {
  protected:
    // The callback runs on the queue's worker. The mutex guards delivered, which the tests read
    // only after Finish.
    std::mutex mutex;
    std::vector<std::string> delivered;
    McpEditorQueue queue{[this](const Json& response) {
        const std::lock_guard<std::mutex> lock(mutex);
        delivered.push_back(response.AsString());
    }};

    // Work that ignores its cancellation and answers with the given text at once.
    static McpEditorQueue::Work Answer(std::string text) {
        return [text](const CallCancellation*) { return Json(text); };
    }

    // On a refusal, ASSERT_TRUE inside this helper ends only the helper; the test goes on with the
    // failure recorded.
    void Push(Json id, McpEditorQueue::Work work) {
        McpEditorQueue::Refusal refusal;
        ASSERT_TRUE(queue.Push(std::move(id), std::move(work), &refusal)) << refusal.code << ": " << refusal.message;
    }

    // A request that starts, says so, and waits for the test to let it finish.
    McpEditorQueue::Work Held(std::promise<void>& started, std::shared_future<void> release) {
        // started is captured by reference, so its promise must outlive the work. Each Held work
        // may run only once, because a second set_value throws.
        return [&started, release](const CallCancellation*) {
            started.set_value();
            release.wait();
            return Json("held");
        };
    }
};

TEST_F(McpEditorQueueTest, RunsInArrivalOrderAndFinishesQueuedWork) {
    std::promise<void> started;
    std::promise<void> release;
    // Id 1 holds the worker until release is set, so ids 2 to 4 all queue behind it.
    Push(1, Held(started, release.get_future().share()));
    for (int id = 2; id <= 4; ++id) Push(id, Answer(std::to_string(id)));
    started.get_future().wait();
    release.set_value();
    // Finish returns after the queued work has run, so delivered is complete here.
    queue.Finish();
    EXPECT_EQ(delivered, (std::vector<std::string>{"held", "2", "3", "4"}));
}

TEST_F(McpEditorQueueTest, CancelledRequestsSendNothing) {
    std::promise<void> started;
    std::promise<void> release;
    Push("running", Held(started, release.get_future().share()));
    Push("queued", Answer("queued"));
    Push(7, Answer("seven"));
    started.get_future().wait();
    // "queued" is dropped before it runs. "running" is cancelled while its work blocks, so its
    // later answer is never sent.
    queue.Cancel("queued");
    queue.Cancel("running");
    queue.Cancel("7");  // an id of another kind is another id
    queue.Cancel("nobody");
    release.set_value();
    queue.Finish();
    EXPECT_EQ(delivered, (std::vector<std::string>{"seven"}));
}

// The running request does not count as waiting: the worker has started it before the kMaxWaiting
// others are pushed.
TEST_F(McpEditorQueueTest, AFullQueueRefusesTheNextRequestAtOnceUntilThereIsRoom) {
    std::promise<void> started;
    std::promise<void> release;
    Push(0, Held(started, release.get_future().share()));
    started.get_future().wait();
    for (std::size_t id = 1; id <= McpEditorQueue::kMaxWaiting; ++id) Push(id, Answer(std::to_string(id)));
    McpEditorQueue::Refusal refusal;
    EXPECT_FALSE(queue.Push("extra", Answer("extra"), &refusal));
    EXPECT_EQ(refusal.code, "busy");
    EXPECT_EQ(refusal.message,
              "64 requests are already waiting for the application; retry once one of them has been answered");
    // A cancelled request makes room.
    queue.Cancel(3);
    // Cancelling id 3 frees one waiting slot, so this push is accepted. With kMaxWaiting at the 64
    // of the message, the deliveries are held + 63 numbered answers + "after" = 65 = kMaxWaiting +
    // 1.
    Push("after", Answer("after"));
    release.set_value();
    queue.Finish();
    ASSERT_EQ(delivered.size(), McpEditorQueue::kMaxWaiting + 1);
    EXPECT_EQ(delivered.back(), "after");
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), "extra"), 0);
}

TEST_F(McpEditorQueueTest, ACancelAfterTheResponseChangesNothing) {
    Push(1, Answer("one"));
    queue.Finish();
    // Id 1 has already been answered and the worker has stopped, so the cancel finds nothing and
    // the record stays unchanged.
    queue.Cancel(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"one"}));
}

}  // namespace
}  // namespace wn::automation
