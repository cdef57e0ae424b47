#pragma once
// What one crash captured. The crashing thread fills CrashFacts (fixed size, nothing allocated,
// since the heap may be what failed); the worker thread turns the facts into a CrashInfo.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wn::crash {

enum class CrashEvent : std::uint8_t { None, Exception, Signal, Terminate, Abort, InvalidParameter, PureCall };

struct CrashFacts {
    CrashEvent event = CrashEvent::None;
    // Structured exception, or the exception code that stands for a POSIX signal.
    bool hasRecord = false;
    std::uint32_t code = 0;
    std::uint32_t parameterCount = 0;
    std::uint64_t parameters[2] = {};  // access kind (0 read, 1 write, 8 execute) and the address accessed
    int signalNumber = 0;
    // A C++ exception: its type name as the runtime gives it, and its message in UTF-8.
    bool exceptionInFlight = false;
    bool stdException = false;
    char typeName[256] = {};
    char message[2048] = {};
    // Invalid parameter of a C runtime function.
    wchar_t function[256] = {};
    wchar_t expression[512] = {};
    wchar_t file[260] = {};
    std::uint32_t line = 0;
};

struct CrashInfo {
    std::wstring kind;
    std::wstring details;
    std::wstring location;
    std::vector<std::wstring> frames;
    std::vector<std::wstring> modules;
    std::uint64_t threadId = 0;
    bool isUiThread = false;
    std::vector<std::wstring> files;
};

// Exit codes of a crash.
constexpr int kCrashExitCode = 3;
constexpr std::uint32_t kNestedCrashExitCode = 0xC0000409;
// How long the crashing thread waits for the report before it ends the process anyway.
constexpr std::uint32_t kCrashWaitMilliseconds = 120'000;
constexpr std::size_t kMaxStackFrames = 64;

// Kind and details of the facts.
CrashInfo DescribeCrash(const CrashFacts& facts);
std::wstring DescribeExceptionCode(std::uint32_t code);
// A decorated type name of the Microsoft ABI (".?AVruntime_error@std@@") made readable.
std::wstring DemangleTypeName(const char* decorated);
// Any type name the runtime gives: Itanium names are demangled, decorated ones too; else as given.
std::wstring ReadableTypeName(const char* name);

// What the terminate handler learns of the exception in flight (type name and message into the
// fixed buffers), and what the invalid-parameter handler is given.
void RecordTerminateFacts(CrashFacts& facts);
void RecordInvalidParameterFacts(CrashFacts& facts, const wchar_t* expression, const wchar_t* function,
                                 const wchar_t* file, unsigned int line);

enum class CrashClaim { Owner, SameThreadAgain, OtherThread };
// One compare-and-exchange of the state's crash owner from 0 to tid.
[[nodiscard]] CrashClaim ClaimCrashHandling(std::uint64_t tid);

// Copies up to capacity - 1 units and ends with a zero; nothing is allocated.
void CopyFixed(char* target, std::size_t capacity, const char* source);
void CopyFixed(wchar_t* target, std::size_t capacity, const wchar_t* source);

}  // namespace wn::crash
