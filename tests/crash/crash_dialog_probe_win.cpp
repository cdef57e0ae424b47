/*
 * Drives the real crash dialog from a second thread and records what it finds as JSON.
 * RunCrashDialogProbe writes a report file, builds the model and passes RecordShellOpen to the
 * dialog so shell requests land in g_shellCalls. It then shows the dialog on the calling thread. A
 * driver thread finds the dialog by its title, and Drive snapshots the controls, presses the copy,
 * folder, help and save buttons, holds the clipboard to see how the copies react, and last presses
 * the default button. Only the driver fills seen until it is joined; after that the calling thread
 * adds the time the dialog was open and writes the file.
 */
#include "crash_dialog_probe.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include <shellapi.h>

#include "crash/crash_dialog.h"
#include "crash/crash_dialog_model.h"
#include "platform/json.h"
#include "platform/json_writer.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace wn::crash::testing {

namespace {

using platform::Json;
using platform::WideToUtf8;

// Each (file, parameters) pair the dialog passed to the shell-open hook, in call order; Drive
// reports it under "shell" after the folder and help clicks.
std::vector<std::pair<std::wstring, std::wstring>> g_shellCalls;

// Records the request without launching anything, and returning true reports every open as
// succeeded.
bool RecordShellOpen(const std::wstring& file, const std::wstring& parameters) {
    g_shellCalls.emplace_back(file, parameters);
    return true;
}

// Asks the window itself with 5-second timeouts, so a window on a hung thread yields an empty
// string instead of blocking; the buffer has room for the terminator and is cut back to the count
// actually copied.
std::wstring WindowText(HWND window) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

// Class names longer than 63 characters come back truncated, which does not affect the short names
// compared here.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Search {
    DWORD process;
    std::wstring title;
    HWND except;
    HWND found;
};

// Stops the enumeration at the first visible top-level window of this process that has the
// standard dialog class "#32770", is not except, and whose text equals title; an empty title
// accepts any such dialog.
BOOL CALLBACK VisitTopLevel(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && window != search->except && IsWindowVisible(window) &&
        ClassOf(window) == L"#32770" && (search->title.empty() || WindowText(window) == search->title)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Polls every 50 ms; the limit counts only the sleeps, so the real wait can run somewhat longer
// than milliseconds.
HWND WaitForDialog(const std::wstring& title, HWND except, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
        Search search{GetCurrentProcessId(), title, except, nullptr};
        EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) return search.found;
        Sleep(50);
    }
    return nullptr;
}

// Sent, not posted: returns once the button's handler finishes on the dialog's thread, or false
// after 20 seconds or when the send fails.
bool Click(HWND dialog, int id) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, 20000, &result) != 0;
}

// Maps the window rectangle from screen to dialog client coordinates, passing the RECT as two
// POINTs, and writes it as [x, y, width, height].
Json Rect(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return Json::MakeArray()
        .PushBack(Json(static_cast<std::int64_t>(r.left)))
        .PushBack(Json(static_cast<std::int64_t>(r.top)))
        .PushBack(Json(static_cast<std::int64_t>(r.right - r.left)))
        .PushBack(Json(static_cast<std::int64_t>(r.bottom - r.top)));
}

// One entry per known control id, keyed by the id as a string; the details edit's text is left out
// here because Drive stores it separately under "details".
Json Controls(HWND dialog) {
    Json controls = Json::MakeObject();
    for (int id : {kCrashIconId, kCrashHeadlineId, kCrashMessageId, kCrashDetailsId, kCopyDetailsId, kCopyCrashLogsId,
                   kSaveCrashLogsId, kOpenReportFolderId, kGetHelpId, kCloseId}) {
        HWND control = GetDlgItem(dialog, id);
        Json entry = Json::MakeObject();
        entry.Set("class", WideToUtf8(ClassOf(control)));
        entry.Set("style", Json(static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)))));
        entry.Set("visible", Json(IsWindowVisible(control) != FALSE));
        entry.Set("rect", Rect(dialog, control));
        if (id != kCrashDetailsId) entry.Set("text", WideToUtf8(WindowText(control)));
        controls.Set(std::to_string(id), std::move(entry));
    }
    return controls;
}

// Reads the clipboard from this thread: the text and the dropped-file list.
void ReadClipboard(Json& into) {
    // The clipboard can still be held right after a copy, so opening it is retried up to 40 times,
    // 25 ms apart.
    for (int attempt = 0; attempt < 40 && !OpenClipboard(nullptr); ++attempt) Sleep(25);
    if (HANDLE text = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(text))) {
            into.Set("text", WideToUtf8(chars));
            GlobalUnlock(text);
        }
    }
    if (HANDLE drop = GetClipboardData(CF_HDROP)) {
        Json files = Json::MakeArray();
        // An index of 0xFFFFFFFF makes DragQueryFileW return the number of files instead of
        // copying one.
        const UINT count = DragQueryFileW(static_cast<HDROP>(drop), 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            wchar_t path[MAX_PATH] = {};
            DragQueryFileW(static_cast<HDROP>(drop), i, path, MAX_PATH);
            files.PushBack(WideToUtf8(path));
        }
        into.Set("files", std::move(files));
    }
    // Emptying leaves nothing behind for the next copy's read to mistake for its own result.
    EmptyClipboard();
    CloseClipboard();
}

// Takes the first visible Edit among the window's descendants, which DriveSave treats as the
// file-name box.
BOOL CALLBACK FindEdit(HWND window, LPARAM data) {
    if (ClassOf(window) == L"Edit" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
    }
    return TRUE;
}

// Polls the control's text every 25 ms until it equals caption; *waited ends at the time slept,
// reaching milliseconds on failure.
bool WaitForCaption(HWND dialog, int id, const std::wstring& caption, int milliseconds, int* waited) {
    for (*waited = 0; *waited < milliseconds; *waited += 25) {
        if (WindowText(GetDlgItem(dialog, id)) == caption) return true;
        Sleep(25);
    }
    return false;
}

// Saves through the system's save dialog: types a name without extension and presses Save.
Json DriveSave(HWND dialog, const CrashDialogModel& model, const std::wstring& target) {
    Json save = Json::MakeObject();
    // Posted rather than sent, because the picker runs while the click is still being handled, and
    // a sent click would only return after the picker closed.
    PostMessageW(GetDlgItem(dialog, kSaveCrashLogsId), BM_CLICK, 0, 0);
    // The crash dialog is excluded, so only a dialog carrying the model's save title counts.
    HWND picker = WaitForDialog(model.saveDialogTitle, dialog, 20000);
    save.Set("picker", Json(picker != nullptr));
    if (picker == nullptr) return save;
    HWND edit = nullptr;
    EnumChildWindows(picker, FindEdit, reinterpret_cast<LPARAM>(&edit));
    save.Set("proposed", WideToUtf8(edit != nullptr ? WindowText(edit) : L""));
    // The proposed name is recorded before it is replaced with target, which has no extension.
    if (edit != nullptr) SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(target.c_str()));
    // IDOK posted to the picker stands for pressing Save.
    PostMessageW(picker, WM_COMMAND, IDOK, 0);
    int waited = 0;
    // Success means the save button's caption became model.saved within 20 seconds.
    save.Set("saved_caption", Json(WaitForCaption(dialog, kSaveCrashLogsId, model.saved, 20000, &waited)));
    // Any other dialog of this process still showing within 200 ms is asked to close, so it cannot
    // block the later steps.
    if (HWND stuck = WaitForDialog(L"", dialog, 200)) PostMessageW(stuck, WM_CLOSE, 0, 0);
    return save;
}

// With the clipboard held by this thread: what each copy button shows, and the text of any message
// box it opens (closed again at once).
Json CopyWhileClipboardIsHeld(HWND dialog, const CrashDialogModel& model) {
    Json held = Json::MakeObject();
    // Opening the clipboard here keeps it held by this thread, so the dialog's copies cannot take
    // it.
    for (int attempt = 0; attempt < 40 && !OpenClipboard(nullptr); ++attempt) Sleep(25);
    for (int id : {kCopyDetailsId, kCopyCrashLogsId}) {
        Json seen = Json::MakeObject();
        // The click returns when the button's work is done, unless a message box keeps it waiting.
        DWORD_PTR result = 0;
        const bool returned =
            SendMessageTimeoutW(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
        seen.Set("caption", WideToUtf8(WindowText(GetDlgItem(dialog, id))));
        // A send that times out after 5 seconds means the handler is still waiting, and only then
        // is a message box titled with the product name looked for.
        HWND box = returned ? nullptr : WaitForDialog(model.product, dialog, 5000);
        seen.Set("box", WideToUtf8(box != nullptr ? WindowText(GetDlgItem(box, 0xFFFF)) : L""));
        // IDOK dismisses the box so the handler can finish before the next button is tried.
        if (box != nullptr) PostMessageW(box, WM_COMMAND, IDOK, 0);
        held.Set(id == kCopyDetailsId ? "copy_details" : "copy_logs", std::move(seen));
    }
    // Released only after both buttons, so neither copy ever gets the clipboard.
    CloseClipboard();
    return held;
}

// The order matters: the snapshot comes before any click changes a caption, and each clipboard
// read follows its click directly. The captions are checked for their normal texts only after
// every temporary change, and the default button comes last.
void Drive(HWND dialog, const CrashDialogModel& model, const std::wstring& saveTarget, Json& seen) {
    seen.Set("dpi", Json(static_cast<std::uint64_t>(GetDpiForWindow(dialog))));
    seen.Set("title", WideToUtf8(WindowText(dialog)));
    seen.Set("style", Json(static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)))));
    RECT client{};
    GetClientRect(dialog, &client);
    seen.Set("client", Json::MakeArray()
                           .PushBack(Json(static_cast<std::int64_t>(client.right)))
                           .PushBack(Json(static_cast<std::int64_t>(client.bottom))));
    seen.Set("controls", Controls(dialog));
    seen.Set("details", WideToUtf8(WindowText(GetDlgItem(dialog, kCrashDetailsId))));
    // DM_GETDEFID carries DC_HASDEFID in its high word when a default exists; -1 is stored
    // otherwise.
    const LRESULT defId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    seen.Set("default_id", Json(static_cast<std::int64_t>(HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : -1)));
    HWND focus = nullptr;
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    // Focus belongs to the dialog's thread, so it is read from that thread's GUI info; 0 is stored
    // when none is known.
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui)) focus = gui.hwndFocus;
    seen.Set("focus_id", Json(static_cast<std::int64_t>(focus != nullptr ? GetDlgCtrlID(focus) : 0)));

    Json copyDetails = Json::MakeObject();
    Click(dialog, kCopyDetailsId);
    copyDetails.Set("caption", WideToUtf8(WindowText(GetDlgItem(dialog, kCopyDetailsId))));
    ReadClipboard(copyDetails);
    seen.Set("copy_details", std::move(copyDetails));

    Json copyLogs = Json::MakeObject();
    Click(dialog, kCopyCrashLogsId);
    copyLogs.Set("caption", WideToUtf8(WindowText(GetDlgItem(dialog, kCopyCrashLogsId))));
    ReadClipboard(copyLogs);
    seen.Set("copy_logs", std::move(copyLogs));

    Click(dialog, kOpenReportFolderId);
    // Help is pressed only when its button is visible.
    if (IsWindowVisible(GetDlgItem(dialog, kGetHelpId))) Click(dialog, kGetHelpId);
    Json shell = Json::MakeArray();
    // Both clicks were sent and have returned, so their shell requests are already in
    // g_shellCalls.
    for (const auto& [file, parameters] : g_shellCalls) {
        shell.PushBack(Json::MakeArray().PushBack(WideToUtf8(file)).PushBack(WideToUtf8(parameters)));
    }
    seen.Set("shell", std::move(shell));

    seen.Set("save", DriveSave(dialog, model, saveTarget));

    int waited = 0;
    // The && chain stops at the first caption that does not return to its model text within 5
    // seconds.
    const bool restored = WaitForCaption(dialog, kCopyDetailsId, model.copyDetails, 5000, &waited) &&
                          WaitForCaption(dialog, kCopyCrashLogsId, model.copyCrashLogs, 5000, &waited) &&
                          WaitForCaption(dialog, kSaveCrashLogsId, model.saveCrashLogs, 5000, &waited);
    seen.Set("captions_restored", Json(restored));

    seen.Set("clipboard_held", CopyWhileClipboardIsHeld(dialog, model));

    // Presses the button whose id is the low word of the DM_GETDEFID result; the recorded value is
    // whether that send completed.
    seen.Set("closed_by_default", Json(Click(dialog, LOWORD(defId))));
}

}  // namespace

int RunCrashDialogProbe(const std::string& folder, const std::string& outputPath) {
    const std::wstring wideFolder = platform::Utf8ToWide(folder);
    // The report goes into the folder under a crash-file name; the file on disk has CRLF line
    // ends, while the model is built from the same text with LF.
    const std::wstring reportPath = wideFolder + L"\\zorvane-crash-20260102-030405.log";
    const std::wstring reportText = L"Zorvane crash report\n====================\nKind: test\n";
    {
        std::ofstream report(platform::PathFromWide(reportPath), std::ios::binary);
        report << "Zorvane crash report\r\n====================\r\nKind: test\r\n";
    }
    const CrashDialogModel model = BuildCrashDialogModel(reportText, reportPath);
    // Passes RecordShellOpen to the dialog so that its shell requests are collected in
    // g_shellCalls.
    SetCrashDialogShellOpen(RecordShellOpen);

    Json seen = Json::MakeObject();
    // The driver captures model, seen and wideFolder by reference; they outlive it because it is
    // joined below.
    std::thread driver([&] {
        HWND dialog = WaitForDialog(model.product, nullptr, 30000);
        seen.Set("found", Json(dialog != nullptr));
        if (dialog != nullptr) Drive(dialog, model, wideFolder + L"\\saved", seen);
    });
    const auto opened = std::chrono::steady_clock::now();
    // The dialog runs on this thread and must close before driver can be joined and dialog_ms
    // measured.
    ShowCrashDialog(model);
    driver.join();
    seen.Set(
        "dialog_ms",
        Json(static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened).count())));
    std::string text;
    platform::AppendJsonValue(text, seen, 2, 0);
    std::ofstream(platform::PathFromUtf8(outputPath), std::ios::binary) << text;
    // 0 even when the dialog was never found; that case shows as "found": false in the output.
    return 0;
}

}  // namespace wn::crash::testing
