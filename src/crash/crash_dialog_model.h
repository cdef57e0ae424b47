#pragma once
// The texts of the crash dialog, and the environment switches that keep it from showing.

#include <string>

namespace wn::crash {

struct CrashDialogModel {
    std::wstring product;
    std::wstring headline;
    std::wstring message;
    std::wstring reportText;
    std::wstring reportPath;
    std::wstring copyDetails;
    std::wstring copied;
    std::wstring copyCrashLogs;
    std::wstring copyFailed;
    std::wstring openReportFolder;
    std::wstring getHelp;
    std::wstring helpTarget;
    std::wstring close;
    std::wstring saveCrashLogs;
    std::wstring saved;
    std::wstring saveDialogTitle;
    std::wstring zipArchive;
    std::wstring saveFailed;
};

CrashDialogModel BuildCrashDialogModel(const std::wstring& reportText, const std::wstring& reportPath);

// A copy with "\r" before every "\n", as edit controls and the clipboard want it.
std::wstring ToCrLf(const std::wstring& text);

// <INTERNAL NAME>_UI_TEST_MODE=1 or WN_CRASH_DIALOG=0 (exactly) keeps the dialog away.
bool IsCrashDialogSuppressed();

}  // namespace wn::crash
