#pragma once
// One step of reporting a crash, run on a thread of its own so that the thread waiting for it can
// go on without it: a step that hangs costs its share of the time, and one that crashes ends the
// wait at once, never the whole report.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "crash/crash_platform.h"

namespace wn::crash {

enum class CrashStepEnd { Done, Failed, TimedOut, NotStarted };

class CrashStep {
  public:
    // Runs body(argument) on a fresh thread and waits until the body returns or calls
    // MarkCrashStepDone, until the thread crashes, or until the steady clock (ns) reaches deadline.
    // NotStarted when no thread could be had, or the step is still busy from an earlier run: the
    // caller may then do the work itself.
    [[nodiscard]] CrashStepEnd Run(void (*body)(void*), void* argument, std::int64_t deadline, std::size_t stackBytes);
    // After Run answered Done: waits without a bound until the thread ends (true) or crashes (false).
    [[nodiscard]] bool WaitForEnd() const;

  private:
    friend void MarkCrashStepDone();
    friend bool NoteCrashStepFailed();
    enum State : int { kIdle, kRunning, kDone, kEnded, kFailed };
    static void Main(void* step);

    std::atomic<int> state_{kIdle};
    void (*body_)(void*) = nullptr;
    void* argument_ = nullptr;
    CrashThreadStart start_;
};

// From inside a step: the part that needed a bound is done; what follows (the crash dialog) is
// waited for as long as it takes. Does nothing on a thread that runs no step.
void MarkCrashStepDone();
// From a crash handler: when the calling thread runs a step, marks the step failed, so that whoever
// waits for it goes on, and answers true.
bool NoteCrashStepFailed();
// Whether the calling thread runs a step.
bool OnCrashStepThread();

}  // namespace wn::crash
