/*
 * Fills the crash dialog's model. The product name comes from the current crash snapshot's options
 * when set, and otherwise from the app identity's display name. Every caption goes through the
 * translation layer. The file also provides the CRLF conversion that the dialog uses for its edit
 * control and the clipboard, and the environment check that suppresses the dialog.
 */
#include "crash/crash_dialog_model.h"

#include <optional>

#include "crash/crash_files.h"
#include "crash/crash_state.h"
#include "platform/app_identity.h"
#include "platform/environment.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace wn::crash {

namespace {

// Values longer than the 8-character buffer of the switch count as not set.
bool VariableIs(const std::string& name, std::wstring_view expected) {
    // An unset variable never matches; the value is compared after conversion from UTF-8, so "1"
    // matches but " 1" or "10" does not.
    const std::optional<std::string> value = platform::GetEnvironmentUtf8(name);
    if (!value) return false;
    const std::wstring wide = platform::Utf8ToWide(*value);
    return wide.size() < 8 && wide == expected;
}

}  // namespace

CrashDialogModel BuildCrashDialogModel(const std::wstring& reportText, const std::wstring& reportPath) {
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    CrashDialogModel model;
    model.product = snapshot != nullptr && !snapshot->options.productName.empty()
                        ? snapshot->options.productName
                        : platform::AppIdentity::Current().displayName;
    // The {0} placeholder is filled with the product; saveFailed keeps its {0} for the dialog to
    // fill with the chosen path.
    model.headline = platform::FormatText(L"{0} has stopped because of an unexpected error.", {model.product});
    model.message =
        platform::TrLabel(L"A crash report was saved. Copy the details below and share them when you ask for help.");
    model.reportText = reportText;
    model.reportPath = reportPath;
    model.copyDetails = platform::TrLabel(L"Copy Details");
    model.copied = platform::TrLabel(L"Copied");
    model.copyCrashLogs = platform::TrLabel(L"Copy Crash Logs");
    model.copyFailed = platform::TrLabel(L"The crash logs could not be copied.");
    model.openReportFolder = platform::TrLabel(L"Open Report Folder");
    model.getHelp = platform::TrLabel(L"Get Help");
    // An empty help target makes the dialog hide Get Help and leave its layout slot empty.
    model.helpTarget = snapshot != nullptr ? snapshot->options.help : std::wstring();
    model.close = platform::TrLabel(L"Close");
    model.saveCrashLogs = platform::TrLabel(L"Save Crash Logs...");
    model.saved = platform::TrLabel(L"Saved");
    model.saveDialogTitle = platform::TrLabel(L"Save Crash Logs");
    model.zipArchive = platform::TrLabel(L"Zip archive");
    model.saveFailed = platform::TrLabel(L"The crash logs could not be saved to {0}.");
    return model;
}

std::wstring ToCrLf(const std::wstring& text) {
    std::wstring converted;
    // Reserves room for one extra "\r" per 32 characters as an estimate; the string still grows if
    // there are more newlines.
    converted.reserve(text.size() + text.size() / 32);
    for (wchar_t c : text) {
        if (c == L'\n') converted += L'\r';
        converted += c;
    }
    return converted;
}

bool IsCrashDialogSuppressed() {
    return VariableIs(platform::WideToUtf8(InternalNameUpperCase()) + "_UI_TEST_MODE", L"1") ||
           VariableIs("WN_CRASH_DIALOG", L"0");
}

}  // namespace wn::crash
