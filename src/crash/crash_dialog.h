#pragma once
// The modal crash dialog (Windows); elsewhere there is none and showing it returns at once.

#include <string>

#include "crash/crash_dialog_model.h"

namespace wn::crash {

// Control ids of the dialog.
constexpr int kCrashIconId = 200;
constexpr int kCrashHeadlineId = 201;
constexpr int kCrashMessageId = 202;
constexpr int kCrashDetailsId = 203;
constexpr int kCopyDetailsId = 100;
constexpr int kOpenReportFolderId = 101;
constexpr int kGetHelpId = 102;
constexpr int kSaveCrashLogsId = 103;
constexpr int kCopyCrashLogsId = 104;
constexpr int kCloseId = 2;

// Returns when the user closes the dialog.
void ShowCrashDialog(const CrashDialogModel& model);

// How the dialog opens the report folder and the help target (file, parameters). Null restores
// the shell's own; a host's tests may record the calls instead.
using CrashShellOpenFunction = bool (*)(const std::wstring& file, const std::wstring& parameters);
void SetCrashDialogShellOpen(CrashShellOpenFunction function);

}  // namespace wn::crash
