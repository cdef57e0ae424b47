#include "crash/crash_handlers.h"
#include "crash/crash_test_hooks.h"

namespace wn::crash {

// There is no message queue to hook here: like a Windows UI thread that never retrieves a
// message, a UI-thread test never fires.
void ScheduleUiCrashTest(std::uint32_t) {}

// No C runtime here reports invalid parameters; the crash takes the handler's path directly.
void TriggerInvalidParameterCrash() {
    OnInvalidParameter(nullptr, nullptr, nullptr, 0, 0);
}

}  // namespace wn::crash
