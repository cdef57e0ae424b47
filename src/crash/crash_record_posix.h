#pragma once
// The static record the crashing thread fills (POSIX) and the worker reads.

#include <cstdint>

#include "crash/crash_capture.h"

namespace wn::crash {

struct PosixCrashRecord {
    CrashFacts facts;
    std::uint64_t threadId = 0;
    std::uint64_t faultAddress = 0;  // 0 when the crash has no faulting instruction
    void* frames[kMaxStackFrames + 8] = {};
    int frameCount = 0;
    int exitSignal = 0;  // the signal re-raised at the end; 0 ends with kCrashExitCode
};

}  // namespace wn::crash
