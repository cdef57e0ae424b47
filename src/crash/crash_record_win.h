#pragma once
// The static record the crashing thread fills (Windows) and the worker reads.

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include "crash/crash_capture.h"

namespace wn::crash {

struct WinCrashRecord {
    CrashFacts facts;
    EXCEPTION_POINTERS* exceptionPointers = nullptr;
    CONTEXT context{};
    DWORD threadId = 0;
    HANDLE threadHandle = nullptr;
    void* faultAddress = nullptr;
    std::uint64_t framesToSkip = 0;
    std::uint32_t exitCode = kCrashExitCode;
};

// The worker, given the record: stack walk, minidump, report.
void CrashWorkerThread(void* record);

// Frames of the record's context, and the line of one address (appending its module line once).
void WalkStack(WinCrashRecord& record, CrashInfo& info, std::vector<DWORD64>& seenModules);
std::wstring FormatStackFrame(DWORD64 address, std::vector<DWORD64>& seenModules, std::vector<std::wstring>& modules);
std::wstring FileVersionText(const std::wstring& path);
// After a walk that was given up, and may still be inside dbghelp: frames are formatted without
// symbols from then on.
void GiveUpSymbols();

}  // namespace wn::crash
