/*
 * Checks the text made for stack frames and modules. A module frame reads
 * module!symbol+displacement when a symbol is known, or module+offset when it is not, and a known
 * source adds its file name, without directories, and line number in brackets. Loose frame
 * addresses and module bases print as 16 uppercase hex digits, timestamps as 8 and sizes unpadded,
 * and an empty version adds nothing. PathFileName accepts both backslash and slash separators.
 */
#include "crash/crash_stack.h"

#include <gtest/gtest.h>

namespace wn::crash {
namespace {

TEST(FrameText, EveryFormOfAFrameLine) {
    FrameSymbol symbol{true, L"wn::crash::TriggerCrashTest", 0x13E};
    FrameSource source{true, L"C:\\src\\crash\\crash_test_hooks.cpp", 87};
    EXPECT_EQ(FormatModuleFrame(L"zorv.exe", 0x2EFF9, symbol, source),
              L"zorv.exe!wn::crash::TriggerCrashTest+0x13E  [crash_test_hooks.cpp:87]");
    EXPECT_EQ(FormatModuleFrame(L"zorv.exe", 0x2EFF9, symbol, FrameSource{}),
              L"zorv.exe!wn::crash::TriggerCrashTest+0x13E");
    // With no symbol, the number after '+' is the offset passed in (0x2EFF9); with one, it is the
    // symbol's own displacement (0x13E).
    EXPECT_EQ(FormatModuleFrame(L"zorv.exe", 0x2EFF9, FrameSymbol{}, FrameSource{}), L"zorv.exe+0x2EFF9");
    EXPECT_EQ(FormatModuleFrame(L"zorv", 0xA, FrameSymbol{}, FrameSource{true, L"/src/a.cpp", 3}),
              L"zorv  [a.cpp:3]+0xA");
    EXPECT_EQ(FormatLooseFrame(0x7FF612345678), L"0x00007FF612345678");
}

TEST(FrameText, ModuleLinesWithAndWithoutVersion) {
    EXPECT_EQ(FormatModuleLine(L"kernel32.dll", 0x7B600000, 0x195000, 0x63F14E2B, L"10.0.18362.1350"),
              L"kernel32.dll  base 0x000000007B600000 size 0x195000 timestamp 0x63F14E2B version 10.0.18362.1350");
    EXPECT_EQ(FormatModuleLine(L"zorv", 0x558017218000, 0x174188, 0, L""),
              L"zorv  base 0x0000558017218000 size 0x174188 timestamp 0x00000000");
    EXPECT_EQ(PathFileName(L"C:\\a\\b.dll"), L"b.dll");
    EXPECT_EQ(PathFileName(L"/usr/lib/libc.so.6"), L"libc.so.6");
    EXPECT_EQ(PathFileName(L"plain"), L"plain");
}

}  // namespace
}  // namespace wn::crash
