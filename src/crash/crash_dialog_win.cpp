/*
 * Shows the crash dialog on Windows from an in-memory dialog template. At WM_INITDIALOG the
 * template's dialog-unit positions are replaced by the pixel layout from
 * LayoutCrashDialogControls. ShowCrashDialog builds the template and runs the modal loop with the
 * model as the init parameter. Initialize stores that model in g_model, which Command and the
 * timer handler read until the dialog ends. When a button's action succeeds, its caption changes
 * for a one-shot 1.5-second timer, and the timer then restores it; opening the folder or the help
 * target goes through g_shellOpen, which tests may replace.
 */
#include "crash/crash_dialog.h"

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include "crash/crash_archive.h"
#include "crash/crash_dialog_layout.h"
#include "platform/clipboard.h"
#include "platform/translation.h"

namespace wn::crash {

namespace {

constexpr DWORD kDialogStyle = 0x90C800C0;  // popup, visible, caption, system menu, modal frame, set-font
constexpr DWORD kStaticStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kIconStyle = WS_CHILD | WS_VISIBLE | SS_ICON;
constexpr DWORD kDetailsStyle = 0x50A10844;
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr UINT kCaptionMilliseconds = 1500;
constexpr UINT_PTR kCopyDetailsTimer = 1;
constexpr UINT_PTR kSaveTimer = 2;
constexpr UINT_PTR kCopyLogsTimer = 3;

// Set in Initialize to the model that ShowCrashDialog received, which stays alive while the modal
// loop runs.
const CrashDialogModel* g_model = nullptr;
// Created in Initialize for the details box and deleted by ShowCrashDialog once the dialog is
// gone, because the edit control uses it until then.
HFONT g_detailsFont = nullptr;

bool ShellOpen(const std::wstring& file, const std::wstring& parameters) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success with a value above 32; smaller values are error codes.
    return result > 32;
}

CrashShellOpenFunction g_shellOpen = ShellOpen;

// Dialog items must start on a DWORD boundary; the parity is counted from the first WORD of the
// template.
void PadToDword(std::vector<WORD>& t) {
    if (t.size() % 2 != 0) t.push_back(0);
}

void AppendDword(std::vector<WORD>& t, DWORD value) {
    t.push_back(LOWORD(value));
    t.push_back(HIWORD(value));
}

void AppendText(std::vector<WORD>& t, const std::wstring& text) {
    for (wchar_t c : text) t.push_back(static_cast<WORD>(c));
    t.push_back(0);
}

void AddDialogItem(std::vector<WORD>& t, DWORD style, short x, short y, short width, short height, WORD id, WORD atom,
                   const std::wstring& text) {
    // Each item follows the DLGITEMTEMPLATE layout: style, extended style, position and size in
    // dialog units, id, the class as 0xFFFF plus a predefined atom, the text, and a zero
    // creation-data size.
    PadToDword(t);
    AppendDword(t, style);
    AppendDword(t, 0);
    for (short value : {x, y, width, height}) t.push_back(static_cast<WORD>(value));
    t.push_back(id);
    t.push_back(0xFFFF);
    t.push_back(atom);
    AppendText(t, text);
    t.push_back(0);  // no creation data
    // The header's item count is WORD 4, after the two DWORDs of style and extended style; each
    // call bumps it, so items must be added only through this function.
    ++t[4];          // item count of the header
}

std::vector<WORD> BuildTemplate(const std::wstring& title) {
    std::vector<WORD> t;
    AppendDword(t, kDialogStyle);
    AppendDword(t, 0);
    t.push_back(0);  // item count, counted by AddDialogItem
    // Sizes and positions in the template hold only until LayoutCrashDialog places every control
    // in pixels.
    for (short value : {0, 0, 460, 292}) t.push_back(static_cast<WORD>(value));
    t.push_back(0);  // no menu
    t.push_back(0);  // default class
    AppendText(t, title);
    // Because the style includes the set-font flag, a point size and a typeface follow the title:
    // 9-point Segoe UI.
    t.push_back(9);
    AppendText(t, L"Segoe UI");
    AddDialogItem(t, kIconStyle, 12, 12, 20, 20, kCrashIconId, kStaticAtom, L"");
    AddDialogItem(t, kStaticStyle, 40, 12, 408, 12, kCrashHeadlineId, kStaticAtom, L"");
    AddDialogItem(t, kStaticStyle, 40, 26, 408, 22, kCrashMessageId, kStaticAtom, L"");
    AddDialogItem(t, kDetailsStyle, 12, 52, 436, 205, kCrashDetailsId, kEditAtom, L"");
    AddDialogItem(t, kButtonStyle, 12, 266, 90, 16, kCopyDetailsId, kButtonAtom, L"");
    AddDialogItem(t, kButtonStyle, 108, 266, 100, 16, kCopyCrashLogsId, kButtonAtom, L"");
    AddDialogItem(t, kButtonStyle, 214, 266, 100, 16, kSaveCrashLogsId, kButtonAtom, L"");
    AddDialogItem(t, kButtonStyle, 108, 266, 100, 16, kOpenReportFolderId, kButtonAtom, L"");
    AddDialogItem(t, kButtonStyle, 214, 266, 90, 16, kGetHelpId, kButtonAtom, L"");
    AddDialogItem(t, kButtonStyle | BS_DEFPUSHBUTTON, 378, 266, 70, 16, kCloseId, kButtonAtom, L"");
    return t;
}

int CaptionWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void Place(HWND dialog, int id, const PixelRect& r) {
    SetWindowPos(GetDlgItem(dialog, id), nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void LayoutCrashDialog(HWND dialog, const CrashDialogModel& model) {
    CrashDialogLayoutInput in;
    in.dpi = static_cast<int>(GetDpiForWindow(dialog));
    if (in.dpi <= 0) in.dpi = 96;
    in.hasHelp = !model.helpTarget.empty();
    HDC dc = GetDC(dialog);
    // Captions are measured with the dialog's own font selected, so the widths match what the
    // buttons draw; the previous object is restored before the DC is released.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    const std::wstring* captions[] = {&model.copyDetails, &model.copyCrashLogs, &model.saveCrashLogs,
                                      &model.openReportFolder, &model.getHelp};
    for (std::size_t i = 0; i < 5; ++i) in.captionWidths[i] = CaptionWidth(dc, *captions[i]);
    in.closeCaptionWidth = CaptionWidth(dc, model.close);
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // If the monitor info cannot be read, workAreaKnown stays false and the layout assumes its
    // default area.
    if (GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        const RECT& w = monitor.rcWork;
        in.workAreaKnown = true;
        in.workArea = {w.left, w.top, w.right - w.left, w.bottom - w.top};
    }
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle gives the frame thickness on each side, with left and top as
    // negative values; these are negated into positive margins.
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), static_cast<UINT>(in.dpi));
    in.frameLeft = -frame.left;
    in.frameTop = -frame.top;
    in.frameRight = frame.right;
    in.frameBottom = frame.bottom;

    const CrashDialogLayout layout = LayoutCrashDialogControls(in);
    SetWindowPos(dialog, nullptr, layout.window.x, layout.window.y, layout.window.width, layout.window.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Place(dialog, kCrashIconId, layout.icon);
    Place(dialog, kCrashHeadlineId, layout.headline);
    Place(dialog, kCrashMessageId, layout.message);
    Place(dialog, kCrashDetailsId, layout.details);
    for (std::size_t i = 0; i < 5; ++i) {
        // A zero width marks Get Help as absent; it is not moved, and Initialize hides it.
        if (layout.buttons[i].width > 0) Place(dialog, kCrashDialogFlowIds[i], layout.buttons[i]);
    }
    Place(dialog, kCloseId, layout.close);
}

void SetCaption(HWND dialog, int id, const std::wstring& text) {
    SetDlgItemTextW(dialog, id, text.c_str());
}

void ShowError(HWND dialog, const std::wstring& text) {
    MessageBoxW(dialog, text.c_str(), g_model->product.c_str(), MB_OK | MB_ICONERROR);
}

void Initialize(HWND dialog, const CrashDialogModel& model) {
    g_model = &model;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the save dialog needs a single-threaded apartment
    LayoutCrashDialog(dialog, model);
    SendDlgItemMessageW(dialog, kCrashIconId, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    SetCaption(dialog, kCrashHeadlineId, model.headline);
    SetCaption(dialog, kCrashMessageId, model.message);
    SetCaption(dialog, kCrashDetailsId, ToCrLf(model.reportText));
    SetCaption(dialog, kCopyDetailsId, model.copyDetails);
    SetCaption(dialog, kCopyCrashLogsId, model.copyCrashLogs);
    SetCaption(dialog, kSaveCrashLogsId, model.saveCrashLogs);
    SetCaption(dialog, kOpenReportFolderId, model.openReportFolder);
    SetCaption(dialog, kGetHelpId, model.getHelp);
    SetCaption(dialog, kCloseId, model.close);
    if (model.helpTarget.empty()) ShowWindow(GetDlgItem(dialog, kGetHelpId), SW_HIDE);

    const int dpi = static_cast<int>(GetDpiForWindow(dialog));
    // A negative height asks for a character height in pixels: 9 points at 96 DPI is -MulDiv(9,
    // 96, 72) = -12, and at 144 DPI it is -18.
    g_detailsFont =
        CreateFontW(-MulDiv(9, dpi > 0 ? dpi : 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN, L"Consolas");
    SendDlgItemMessageW(dialog, kCrashDetailsId, WM_SETFONT, reinterpret_cast<WPARAM>(g_detailsFont), TRUE);
    // Puts the caret at the start with nothing selected.
    SendDlgItemMessageW(dialog, kCrashDetailsId, EM_SETSEL, 0, 0);

    // Making the dialog topmost and then not topmost lifts it above the other windows once without
    // keeping it pinned there.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(dialog);
    MessageBeep(MB_ICONERROR);
    // Focus goes to Copy Details, so WM_INITDIALOG returns FALSE to keep the dialog manager from
    // moving focus to the first tab stop.
    SetFocus(GetDlgItem(dialog, kCopyDetailsId));
}

// A caption that says an action worked is shown only when it did. A failed copy of the details
// says nothing; the crash logs' failures have their own messages, and a save without a chosen path
// (cancelled, or no save panel) shows none.
void Command(HWND dialog, int id) {
    const CrashDialogModel& model = *g_model;
    switch (id) {
        case kCopyDetailsId:
            if (platform::CopyTextToClipboard(ToCrLf(model.reportText))) {
                SetCaption(dialog, kCopyDetailsId, model.copied);
                SetTimer(dialog, kCopyDetailsTimer, kCaptionMilliseconds, nullptr);
            }
            break;
        case kCopyCrashLogsId:
            if (CopyCrashLogsToClipboard(model, nullptr, nullptr)) {
                SetCaption(dialog, kCopyCrashLogsId, model.copied);
                SetTimer(dialog, kCopyLogsTimer, kCaptionMilliseconds, nullptr);
            } else {
                ShowError(dialog, model.copyFailed);
            }
            break;
        case kSaveCrashLogsId: {
            std::wstring chosen;
            // The failure message names the chosen path through the model's {0} placeholder.
            if (SaveCrashLogsAs(dialog, model, &chosen, nullptr)) {
                SetCaption(dialog, kSaveCrashLogsId, model.saved);
                SetTimer(dialog, kSaveTimer, kCaptionMilliseconds, nullptr);
            } else if (!chosen.empty()) {
                ShowError(dialog, platform::FormatText(model.saveFailed, {chosen}));
            }
            break;
        }
        case kOpenReportFolderId:
            // Explorer's /select switch opens the report's folder with the report file selected;
            // the path is quoted so that spaces survive, and the result is ignored.
            g_shellOpen(L"explorer.exe", L"/select,\"" + model.reportPath + L"\"");
            break;
        case kGetHelpId:
            g_shellOpen(model.helpTarget, L"");
            break;
        default:
            break;
    }
}

INT_PTR CALLBACK CrashDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Initialize(dialog, *reinterpret_cast<const CrashDialogModel*>(lParam));
            return FALSE;  // the focus is set
        case WM_CLOSE:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            // kCloseId is 2, the value of IDCANCEL, so Close, Escape and the window's close box
            // all end the dialog here or through WM_CLOSE.
            if (id == IDOK || id == IDCANCEL) {
                EndDialog(dialog, id);
                return TRUE;
            }
            Command(dialog, id);
            return TRUE;
        }
        case WM_TIMER: {
            // Each timer fires once because it is killed first, and its id picks which caption
            // goes back to the model's original text.
            KillTimer(dialog, wParam);
            if (wParam == kCopyDetailsTimer) SetCaption(dialog, kCopyDetailsId, g_model->copyDetails);
            if (wParam == kCopyLogsTimer) SetCaption(dialog, kCopyCrashLogsId, g_model->copyCrashLogs);
            if (wParam == kSaveTimer) SetCaption(dialog, kSaveCrashLogsId, g_model->saveCrashLogs);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

void SetCrashDialogShellOpen(CrashShellOpenFunction function) {
    g_shellOpen = function != nullptr ? function : ShellOpen;
}

void ShowCrashDialog(const CrashDialogModel& model) {
    // System DPI awareness makes GetDpiForWindow report the system DPI, which both the layout and
    // the details font scale by.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
    std::vector<WORD> dialogTemplate = BuildTemplate(model.product);
    // Blocks until EndDialog; the model's address goes in as the WM_INITDIALOG parameter.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()),
                            nullptr, CrashDialogProc, reinterpret_cast<LPARAM>(&model));
    if (g_detailsFont != nullptr) {
        DeleteObject(g_detailsFont);
        g_detailsFont = nullptr;
    }
}

}  // namespace wn::crash
