/*
 * Walks the top-level windows with EnumWindows for the first visible one owned by the process with
 * the dialog class the header names, and returns its title as UTF-8. The DialogProbe travels to
 * the callback through LPARAM. Returning FALSE stops the enumeration once a title is set, so title
 * stays empty when no window matches.
 */
#include "automation/native_dialog_probe.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace wn::automation {

namespace {

struct DialogProbe {
    std::uint32_t processId = 0;
    std::optional<std::string> title;
};

BOOL ProbeDialogWindow(HWND window, DialogProbe& probe) {
    if (!IsWindowVisible(window)) return TRUE;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != probe.processId) return TRUE;
    wchar_t className[64] = {};
    const int classLength = GetClassNameW(window, className, 64);
    if (classLength <= 0 || std::wstring_view(className, static_cast<std::size_t>(classLength)) != L"#32770") {
        return TRUE;
    }
    int length = GetWindowTextLengthW(window);
    if (length < 0) length = 0;
    // One extra slot for the terminator GetWindowTextW writes; a failed copy gives an empty title
    // rather than none.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    probe.title =
        platform::WideToUtf8(std::wstring_view(buffer.data(), copied > 0 ? static_cast<std::size_t>(copied) : 0));
    return FALSE;
}

BOOL CALLBACK FindDialogWindowProc(HWND window, LPARAM parameter) {
    return ProbeDialogWindow(window, *reinterpret_cast<DialogProbe*>(parameter));
}

}  // namespace

std::optional<std::string> FindPlatformNativeDialog(std::uint32_t processId) {
    DialogProbe probe;
    probe.processId = processId;
    EnumWindows(FindDialogWindowProc, reinterpret_cast<LPARAM>(&probe));
    return probe.title;
}

}  // namespace wn::automation
