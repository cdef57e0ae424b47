/*
 * Runs one part of crash reporting on a thread of its own, while the waiting thread polls an
 * atomic state every 5 ms. The state moves from idle to running on Run. It becomes done when the
 * body marks its bounded part finished, ended when the body returns, and failed when a crash
 * handler on that thread reports it. A thread-local pointer ties the step's thread to its
 * CrashStep, so the free functions can find it.
 */
#include "crash/crash_step.h"

#include <chrono>
#include <thread>

#include "crash/crash_state.h"
#include "platform/crash_thread.h"

namespace wn::crash {

namespace {

thread_local CrashStep* t_step = nullptr;

constexpr auto kPollInterval = std::chrono::milliseconds(5);

}  // namespace

void CrashStep::Main(void* step) {
    auto* self = static_cast<CrashStep*>(step);
    t_step = self;
    platform::PrepareThreadForCrashes();
    self->body_(self->argument_);
    // A step that crashed stays failed: its thread never gets here.
    int state = kRunning;
    // Running goes straight to ended, and done reaches ended through the second exchange. Failed
    // is left as it is.
    if (!self->state_.compare_exchange_strong(state, kEnded) && state == kDone) {
        self->state_.compare_exchange_strong(state, kEnded);
    }
    t_step = nullptr;
}

CrashStepEnd CrashStep::Run(void (*body)(void*), void* argument, std::int64_t deadline, std::size_t stackBytes) {
    int state = state_.load();
    // Only an idle or ended step starts, and the exchange lets just one of two concurrent Run
    // calls start it.
    if ((state != kIdle && state != kEnded) || !state_.compare_exchange_strong(state, kRunning)) {
        return CrashStepEnd::NotStarted;
    }
    body_ = body;
    argument_ = argument;
    start_ = CrashThreadStart{&CrashStep::Main, this};
    if (!StartCrashThread(&start_, stackBytes)) {
        state_.store(kIdle);
        return CrashStepEnd::NotStarted;
    }
    for (;;) {
        state = state_.load();
        if (state == kFailed) return CrashStepEnd::Failed;
        if (state == kDone || state == kEnded) return CrashStepEnd::Done;
        // A timed-out step keeps running and its state stays busy, so a later Run answers
        // NotStarted.
        if (SteadyNanoseconds() >= deadline) return CrashStepEnd::TimedOut;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool CrashStep::WaitForEnd() const {
    int state = state_.load();
    // Waits while the body runs or after it marked done. Ended answers true and failed answers
    // false.
    for (; state == kRunning || state == kDone; state = state_.load()) std::this_thread::sleep_for(kPollInterval);
    return state != kFailed;
}

void MarkCrashStepDone() {
    if (t_step == nullptr) return;
    int state = CrashStep::kRunning;
    t_step->state_.compare_exchange_strong(state, CrashStep::kDone);
}

bool NoteCrashStepFailed() {
    if (t_step == nullptr) return false;
    t_step->state_.store(CrashStep::kFailed);
    return true;
}

bool OnCrashStepThread() {
    return t_step != nullptr;
}

}  // namespace wn::crash
