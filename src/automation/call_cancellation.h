#pragma once
// Giving up a forwarded call from another thread: the MCP server raises the flag when its client
// cancels a request whose call is waiting on the editor, and the bridge client, handed the flag with
// the call, stops waiting.

#include <atomic>

namespace wn::automation {

class CallCancellation {
  public:
    void Cancel() { canceled_.store(true, std::memory_order_release); }
    bool Canceled() const { return canceled_.load(std::memory_order_acquire); }

  private:
    std::atomic<bool> canceled_{false};
};

}  // namespace wn::automation
