#include "crash/crash_dialog.h"

namespace wn::crash {

// No dialog toolkit here: the report file and the notice are all a POSIX user gets.
void ShowCrashDialog(const CrashDialogModel&) {}

void SetCrashDialogShellOpen(CrashShellOpenFunction) {}

}  // namespace wn::crash
