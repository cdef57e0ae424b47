/*
 * Tests CrashStep, which runs a function on a thread of its own with a given stack size until a
 * deadline on the steady clock, and answers how the step ended. Inside a step, MarkCrashStepDone
 * makes Run return Done even while the thread goes on, and NoteCrashStepFailed, as a crash handler
 * calls it, makes it return Failed. WaitForEnd then blocks until the thread finishes, giving false
 * when it ended by failing. The bodies coordinate through the flags g_release and g_ended, which
 * each test resets before use. Steps are static objects, so they still exist while a thread they
 * started keeps running.
 */
#include "crash/crash_step.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <thread>

#include "crash/crash_state.h"

namespace wn::crash {
namespace {

// Stack size given to each step's thread: 256 KiB.
constexpr std::size_t kStack = 256 * 1024;
// Nanoseconds per millisecond; each deadline is SteadyNanoseconds() plus milliseconds times kMs.
constexpr std::int64_t kMs = 1'000'000;

std::atomic<bool> g_release{false};
std::atomic<bool> g_ended{false};

void WaitForRelease() {
    while (!g_release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Returns(void*) {}
void Hangs(void*) {
    WaitForRelease();
}
void DoneThenDialog(void*) {
    MarkCrashStepDone();
    WaitForRelease();
    g_ended.store(true);
}
// What a crash handler does on a step's thread, short of parking the thread for good.
void Crashes(void*) {
    NoteCrashStepFailed();
}
void DoneThenCrashes(void*) {
    MarkCrashStepDone();
    WaitForRelease();
    NoteCrashStepFailed();
}

// Hangs with a 50 ms deadline gives TimedOut while its thread keeps waiting. DoneThenDialog gives
// Done as soon as it marks, even though it then blocks.
TEST(CrashStep, EachWayAStepEndsIsTheWaitsAnswer) {
    g_release.store(false);
    struct Row {
        void (*body)(void*);
        std::int64_t deadlineMs;
        CrashStepEnd end;
    };
    const Row rows[] = {
        {Returns, 60'000, CrashStepEnd::Done},
        {Crashes, 60'000, CrashStepEnd::Failed},
        {Hangs, 50, CrashStepEnd::TimedOut},
        {DoneThenDialog, 60'000, CrashStepEnd::Done},
    };
    static CrashStep steps[std::size(rows)];
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(steps[i].Run(rows[i].body, nullptr, SteadyNanoseconds() + rows[i].deadlineMs * kMs, kStack),
                  rows[i].end)
            << i;
    }
    // The step past its deadline and the one in its dialog still run.
    EXPECT_FALSE(g_ended.load());
    g_release.store(true);
    // Only so that no step outlives the test: how each ended was checked above.
    for (CrashStep& step : steps) (void)step.WaitForEnd();
}

// After a step has marked itself done, WaitForEnd returns true once the thread returns (here about
// 200 ms later) and false when the thread notes a failure instead.
TEST(CrashStep, AfterItsFilesTheWaitLastsUntilTheThreadEndsOrCrashes) {
    g_release.store(false);
    g_ended.store(false);
    static CrashStep dialog;
    ASSERT_EQ(dialog.Run(DoneThenDialog, nullptr, SteadyNanoseconds() + 60'000 * kMs, kStack), CrashStepEnd::Done);
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        g_release.store(true);
    });
    EXPECT_TRUE(dialog.WaitForEnd());
    EXPECT_TRUE(g_ended.load());
    release.join();

    g_release.store(false);
    static CrashStep crashing;
    ASSERT_EQ(crashing.Run(DoneThenCrashes, nullptr, SteadyNanoseconds() + 60'000 * kMs, kStack), CrashStepEnd::Done);
    g_release.store(true);
    EXPECT_FALSE(crashing.WaitForEnd());
}

// A step whose thread is still running refuses a second Run with NotStarted. After WaitForEnd the
// same object can run again.
TEST(CrashStep, AStepStillRunningIsNotStartedTwiceAndAnEndedOneIs) {
    g_release.store(false);
    static CrashStep step;
    ASSERT_EQ(step.Run(Hangs, nullptr, SteadyNanoseconds() + 20 * kMs, kStack), CrashStepEnd::TimedOut);
    EXPECT_EQ(step.Run(Returns, nullptr, SteadyNanoseconds() + 60'000 * kMs, kStack), CrashStepEnd::NotStarted);
    g_release.store(true);
    EXPECT_TRUE(step.WaitForEnd());
    EXPECT_EQ(step.Run(Returns, nullptr, SteadyNanoseconds() + 60'000 * kMs, kStack), CrashStepEnd::Done);
}

// Off any step thread, marking done has no effect, noting a failure returns false and
// OnCrashStepThread is false.
TEST(CrashStep, OutsideAStepMarkingDoesNothing) {
    MarkCrashStepDone();
    EXPECT_FALSE(NoteCrashStepFailed());
    EXPECT_FALSE(OnCrashStepThread());
}

}  // namespace
}  // namespace wn::crash
