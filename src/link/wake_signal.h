#pragma once
// Wakes the link worker out of its wait on the pipe: the owner's thread signals it when it queues
// a message or asks the worker to stop, and the worker clears it before it looks for work, so a
// signal given after that look is never lost.

#include <cstdint>

namespace wn::link::detail {

class WakeSignal {
  public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // False when the system gave no object to wait on; Signal and Clear then do nothing.
    bool Valid() const;
    void Signal();
    void Clear();
    // What a transport waits on beside the pipe: the event handle (Windows) or the read end of
    // a non-blocking pipe (POSIX).
    std::intptr_t WaitHandle() const { return waitHandle_; }

  private:
    std::intptr_t waitHandle_;
    std::intptr_t signalHandle_;
};

}  // namespace wn::link::detail
