/*
 * Asks, once per thread, for 64 KB of stack kept for exception handling after an overflow; a
 * refused request is tried again on the next call.
 */
#include "platform/crash_thread.h"

#include <windows.h>

namespace wn::platform {

void PrepareThreadForCrashes() {
    thread_local bool prepared = false;
    if (prepared) return;
    ULONG guarantee = 64 * 1024;
    prepared = SetThreadStackGuarantee(&guarantee) != 0;
}

}  // namespace wn::platform
