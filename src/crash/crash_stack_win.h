#pragma once
// The stack walk of a crash on Windows, with the symbols dbghelp finds.

#include <string>
#include <vector>

#include <windows.h>

#include "crash/crash_capture.h"
#include "crash/crash_record_win.h"

namespace wn::crash {

// Frames of the record's context, and the line of one address (appending its module line once).
void WalkStack(WinCrashRecord& record, CrashInfo& info, std::vector<DWORD64>& seenModules);
std::wstring FormatStackFrame(DWORD64 address, std::vector<DWORD64>& seenModules, std::vector<std::wstring>& modules);
std::wstring FileVersionText(const std::wstring& path);
// After a walk that was given up, and may still be inside dbghelp: frames are formatted without
// symbols from then on.
void GiveUpSymbols();

}  // namespace wn::crash
