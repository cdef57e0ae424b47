/*
 * Keeps, per thread, the cancellation of the call in progress; each scope restores the one it
 * replaced, so scopes nest.
 */
#include "automation/call_cancellation.h"

namespace wn::automation {

namespace {

thread_local const CallCancellation* t_current = nullptr;

}  // namespace

ScopedCallCancellation::ScopedCallCancellation(const CallCancellation* cancellation) : previous_(t_current) {
    t_current = cancellation;
}

ScopedCallCancellation::~ScopedCallCancellation() { t_current = previous_; }

// False when no scope is active on this thread.
bool CurrentCallCanceled() { return t_current != nullptr && t_current->Canceled(); }

}  // namespace wn::automation
