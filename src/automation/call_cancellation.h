#pragma once
// Giving up a forwarded call from another thread: the MCP server raises the flag when its client
// cancels a request whose call is waiting on the editor, and the bridge client stops waiting.

#include <atomic>

namespace wn::automation {

class CallCancellation {
public:
    void Cancel() { canceled_.store(true, std::memory_order_release); }
    bool Canceled() const { return canceled_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> canceled_{false};
};

// Makes cancellation the one the bridge client consults for calls on this thread, for the life of
// the scope. Nothing is consulted outside such a scope.
class ScopedCallCancellation {
public:
    explicit ScopedCallCancellation(const CallCancellation* cancellation);
    ~ScopedCallCancellation();
    ScopedCallCancellation(const ScopedCallCancellation&) = delete;
    ScopedCallCancellation& operator=(const ScopedCallCancellation&) = delete;

private:
    const CallCancellation* previous_;
};

// True when the call on this thread has been given up.
bool CurrentCallCanceled();

}  // namespace wn::automation
