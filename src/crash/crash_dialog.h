#pragma once
// The modal crash dialog (Windows); elsewhere there is none and showing it returns at once.

#include "crash/crash_dialog_model.h"

namespace wn::crash {

// Returns when the user closes the dialog.
void ShowCrashDialog(const CrashDialogModel& model);

}  // namespace wn::crash
