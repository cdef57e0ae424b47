#include "platform/crash_thread.h"

#include <signal.h>

#include <cstddef>
#include <memory>

namespace wn::platform {

namespace {

constexpr std::size_t kAltStackBytes = 64 * 1024;

// Frees the stack when its thread ends, after switching it off.
struct AltStack {
    std::unique_ptr<char[]> memory;
    ~AltStack() {
        if (!memory) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
};

}  // namespace

void PrepareThreadForCrashes() {
    thread_local AltStack altStack;
    if (altStack.memory) return;
    // Not zeroed: untouched stack pages cost nothing until a signal runs on them.
    altStack.memory = std::make_unique_for_overwrite<char[]>(kAltStackBytes);
    stack_t stack{};
    stack.ss_sp = altStack.memory.get();
    stack.ss_size = kAltStackBytes;
    if (::sigaltstack(&stack, nullptr) != 0) altStack.memory.reset();
}

}  // namespace wn::platform
