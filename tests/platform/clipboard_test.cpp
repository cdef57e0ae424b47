/*
 * Tests the clipboard helpers: the size rule for a file-list block and the refusal of an empty
 * list run everywhere, and elsewhere than Windows every copy must fail with a fixed reason. On
 * Windows, real round trips read the data back through the Win32 clipboard API. Those cases share
 * the session clipboard, so helpers run in order from one test, and the last holds the clipboard
 * open from a second thread to see a copy give up as busy.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <chrono>
#include <thread>
#endif

using namespace wn::platform;

namespace {

TEST(ClipboardRules, FileListBlockSize) {
    // The empty list gives 22 bytes; the two eight-character paths add 36, 18 each, and the
    // Windows test below expects the same 58 from GlobalSize on the CF_HDROP handle.
    EXPECT_EQ(FileListBlockSize({"C:\\a.txt", "C:\\b.txt"}), 58u);
    EXPECT_EQ(FileListBlockSize({}), 22u);
}

TEST(Clipboard, EmptyFileListIsRefused) {
    std::string reason;
    EXPECT_FALSE(CopyFilesToClipboard({}, L"text", &reason));
    EXPECT_EQ(reason, "no files to copy");
}

#ifndef _WIN32
TEST(Clipboard, SaysPlainlyItIsUnavailable) {
    std::string reason;
    EXPECT_FALSE(CopyTextToClipboard(L"x", &reason));
    EXPECT_EQ(reason, "the clipboard is not available on this platform");
    EXPECT_FALSE(CopyFilesToClipboard({"/tmp/a"}, L"x", &reason));
    EXPECT_EQ(reason, "the clipboard is not available on this platform");
}
#else

std::wstring ReadClipboardText() {
    std::wstring text = L"<none>";
    if (!OpenClipboard(nullptr)) return L"<not open>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void TextRoundTrips() {
    // Holds code points below and above U+FFFF; the last needs a surrogate pair in UTF-16.
    const std::wstring text = L"h\u00E9llo \u540D\u524D \U0001F600";
    ASSERT_TRUE(CopyTextToClipboard(text));
    EXPECT_EQ(ReadClipboardText(), text);
    ASSERT_TRUE(CopyTextToClipboard(L""));
    EXPECT_EQ(ReadClipboardText(), L"");
}

void FileListRoundTripsWithDropEffectAndText() {
    ASSERT_TRUE(CopyFilesToClipboard({L"C:\\a.txt", L"C:\\b.txt"}, L"two files"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE drop = GetClipboardData(CF_HDROP);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(GlobalSize(drop), 58u);
    const auto hdrop = static_cast<HDROP>(drop);
    // A file index of 0xFFFFFFFF makes DragQueryFileW return the number of files instead of
    // copying a name.
    ASSERT_EQ(DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0), 2u);
    wchar_t name[MAX_PATH];
    ASSERT_GT(DragQueryFileW(hdrop, 0, name, MAX_PATH), 0u);
    EXPECT_STREQ(name, L"C:\\a.txt");
    ASSERT_GT(DragQueryFileW(hdrop, 1, name, MAX_PATH), 0u);
    EXPECT_STREQ(name, L"C:\\b.txt");
    const UINT effectFormat = RegisterClipboardFormatW(L"Preferred DropEffect");
    HANDLE effect = GetClipboardData(effectFormat);
    ASSERT_NE(effect, nullptr);
    const auto* value = static_cast<const DWORD*>(GlobalLock(effect));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 1u);
    GlobalUnlock(effect);
    CloseClipboard();
    EXPECT_EQ(ReadClipboardText(), L"two files");

    // An empty text still puts the list and an empty text there.
    ASSERT_TRUE(CopyFilesToClipboard({L"C:\\c.txt"}, L""));
    EXPECT_EQ(ReadClipboardText(), L"");
}

void EmptyFileListLeavesClipboardUntouched() {
    ASSERT_TRUE(CopyTextToClipboard(L"kept"));
    EXPECT_FALSE(CopyFilesToClipboard({}, L"other"));
    EXPECT_EQ(ReadClipboardText(), L"kept");
}

// The holder thread keeps the clipboard open until release is set; the main thread waits for
// opened, so both copies are tried only while the clipboard is held.
void GivesUpWhileAnotherHolderKeepsItOpen() {
    std::atomic<bool> opened{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        if (!OpenClipboard(nullptr)) return;
        opened = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        CloseClipboard();
    });
    while (!opened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string reason;
    EXPECT_FALSE(CopyTextToClipboard(L"late", &reason));
    EXPECT_EQ(reason, "the clipboard is busy");
    EXPECT_FALSE(CopyFilesToClipboard({L"C:\\a.txt"}, L"late"));
    release = true;
    holder.join();
    EXPECT_TRUE(CopyTextToClipboard(L"now"));
}

// The clipboard is one resource of the whole session: its cases run in order in one test.
TEST(Clipboard, RoundTripsAndRetries) {
    ASSERT_NO_FATAL_FAILURE(TextRoundTrips());
    ASSERT_NO_FATAL_FAILURE(FileListRoundTripsWithDropEffectAndText());
    ASSERT_NO_FATAL_FAILURE(EmptyFileListLeavesClipboardUntouched());
    ASSERT_NO_FATAL_FAILURE(GivesUpWhileAnotherHolderKeepsItOpen());
}
#endif

}  // namespace
