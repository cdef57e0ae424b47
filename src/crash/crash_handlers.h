#pragma once
// The process-wide crash handlers. A handler claims the crash first, records the facts in fixed
// buffers, and has the report written on a worker thread while the crashing thread waits (bounded).

#include <cstdint>

namespace wn::crash {

void InstallCrashHandlers();

// The C runtime's invalid-parameter handler; on platforms without that mechanism the test hook
// calls it directly. Never returns.
[[noreturn]] void OnInvalidParameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file,
                                     unsigned int line, std::uintptr_t reserved);

}  // namespace wn::crash
