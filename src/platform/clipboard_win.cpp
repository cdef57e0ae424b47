/*
 * Puts files and text on the Windows clipboard. OpenedClipboard opens it for one operation with
 * its own window, retrying while another process holds it; the clipboard is then emptied, blocks
 * are handed over through SetBlock, and the destructor closes the clipboard before destroying the
 * window.
 */
#include "platform/clipboard.h"

#include <cstring>

#include <windows.h>

#include <shlobj.h>

#include "platform/path_text.h"

namespace wn::platform {

namespace {

// SetClipboardData fails after EmptyClipboard when the clipboard was opened without an owner
// window, so it is opened with a message-only window of its own, made for the one operation.
class OpenedClipboard {
  public:
    OpenedClipboard() {
        window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
        // Twenty tries, sleeping 1 ms after each of the first five and 5 ms after the rest, wait
        // about 80 ms in all before giving up.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (OpenClipboard(window_)) {
                open_ = true;
                return;
            }
            Sleep(attempt < 5 ? 1 : 5);
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
        if (window_ != nullptr) DestroyWindow(window_);
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

  private:
    HWND window_ = nullptr;
    bool open_ = false;
};

// Hands a block to the clipboard; frees it when the clipboard does not take it.
bool SetBlock(UINT format, const void* data, std::size_t size, bool zeroFill = false) {
    // SetClipboardData needs movable memory; once it accepts the block the system owns it, so it
    // is freed here only on failure.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | (zeroFill ? GMEM_ZEROINIT : 0), size);
    if (memory == nullptr) return false;
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    if (data != nullptr) std::memcpy(target, data, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

bool SetText(std::wstring_view text) {
    // The copy provides the terminating NUL, which a string_view need not have.
    std::wstring terminated(text);
    return SetBlock(CF_UNICODETEXT, terminated.c_str(), (terminated.size() + 1) * sizeof(wchar_t));
}

bool SetFileList(const std::vector<std::filesystem::path>& files) {
    // The vector starts zeroed, so each path's NUL and the final NUL are already in place.
    std::vector<unsigned char> block(FileListBlockSize(files), 0);
    DROPFILES header{};
    // pFiles is the offset of the first path, which starts right after the header.
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    static_assert(sizeof(DROPFILES) == 20);
    std::memcpy(block.data(), &header, sizeof(header));
    std::size_t offset = sizeof(DROPFILES);
    for (const auto& file : files) {
        const std::wstring text = PathToWide(file);
        std::memcpy(block.data() + offset, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        offset += (text.size() + 1) * sizeof(wchar_t);
    }
    return SetBlock(CF_HDROP, block.data(), block.size(), true);
}

}  // namespace

bool CopyFilesToClipboard(const std::vector<std::filesystem::path>& files, std::wstring_view text,
                          std::string* reason) {
    if (files.empty()) {
        if (reason != nullptr) *reason = "no files to copy";
        return false;
    }
    OpenedClipboard clipboard;
    if (!clipboard.open()) {
        if (reason != nullptr) *reason = "the clipboard is busy";
        return false;
    }
    // Emptying the clipboard drops what other programs put there and makes this window its owner.
    EmptyClipboard();
    const bool placed = SetFileList(files);
    // The drop effect marks the files to be copied, not moved, when pasted; its failure, like that
    // of the text, does not change the result.
    if (const UINT dropEffect = RegisterClipboardFormatW(L"Preferred DropEffect"); dropEffect != 0) {
        const DWORD copy = DROPEFFECT_COPY;
        SetBlock(dropEffect, &copy, sizeof(copy));
    }
    SetText(text);
    if (!placed && reason != nullptr) *reason = "the clipboard did not accept the file list";
    return placed;
}

bool CopyTextToClipboard(std::wstring_view text, std::string* reason) {
    OpenedClipboard clipboard;
    if (!clipboard.open()) {
        if (reason != nullptr) *reason = "the clipboard is busy";
        return false;
    }
    EmptyClipboard();
    const bool placed = SetText(text);
    if (!placed && reason != nullptr) *reason = "the clipboard did not accept the text";
    return placed;
}

}  // namespace wn::platform
