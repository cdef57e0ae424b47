#pragma once
// The static record the crashing thread fills (Windows) and the worker reads.

#include <cstdint>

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

}  // namespace wn::crash
