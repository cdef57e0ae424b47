/*
 * Turns the fixed-size CrashFacts that a crashing thread records into the readable kind and
 * details of a CrashInfo. The terminate and invalid-parameter handlers fill the facts through the
 * Record functions, which copy strings into the fixed buffers with CopyFixed. DescribeCrash later
 * branches on the event to a Describe helper that turns codes and type names into text.
 * ClaimCrashHandling uses the shared crash state's owner field to decide which thread handles a
 * crash.
 */
#include "crash/crash_capture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string_view>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define WN_HAS_CXXABI 1
#endif

#include "crash/crash_state.h"
#include "platform/crash_claim.h"
#include "platform/text.h"

namespace wn::crash {

namespace {

struct CodeName {
    std::uint32_t code;
    const wchar_t* name;
};

// Searched linearly by DescribeExceptionCode; a code missing from the table is shown as its hex
// value.
constexpr CodeName kExceptionNames[] = {
    {0x80000003, L"Breakpoint"},
    {0x80000004, L"Single step"},
    {0xC0000005, L"Access violation"},
    {0xC0000006, L"In-page error"},
    {0xC0000008, L"Invalid handle"},
    {0xC000001D, L"Illegal instruction"},
    {0xC0000025, L"Noncontinuable exception"},
    {0xC0000026, L"Invalid disposition"},
    {0xC000008C, L"Array bounds exceeded"},
    {0xC000008D, L"Floating-point denormal operand"},
    {0xC000008E, L"Floating-point divide by zero"},
    {0xC000008F, L"Floating-point inexact result"},
    {0xC0000090, L"Floating-point invalid operation"},
    {0xC0000091, L"Floating-point overflow"},
    {0xC0000092, L"Floating-point stack check"},
    {0xC0000093, L"Floating-point underflow"},
    {0xC0000094, L"Integer divide by zero"},
    {0xC0000095, L"Integer overflow"},
    {0xC0000096, L"Privileged instruction"},
    {0xC00000FD, L"Stack overflow"},
    {0xC0000135, L"DLL not found"},
    {0xC0000142, L"DLL initialization failed"},
    {0xC0000374, L"Heap corruption"},
    {0xC0000409, L"Stack buffer overrun or fast fail"},
    {0xC0000420, L"Assertion failure"},
    {0xC0000602, L"Fail fast"},
    {0xE06D7363, L"C++ exception"},
};

constexpr std::uint32_t kCxxExceptionCode = 0xE06D7363;

// Formats at most 127 wide characters plus the terminator into a stack buffer, then copies them
// into the returned string.
std::wstring Printf(const wchar_t* format, auto... values) {
    wchar_t buffer[128];
    std::swprintf(buffer, 128, format, values...);
    return buffer;
}

std::wstring AccessDetails(const CrashFacts& facts) {
    // parameters[0] picks the verb: 0 reads, 1 writes, and anything else counts as executing;
    // parameters[1] is printed as 16 hex digits, so kind 1 at 0x1000 gives "writing address
    // 0x0000000000001000".
    const std::uint64_t kind = facts.parameters[0];
    const wchar_t* verb = kind == 0 ? L"reading" : kind == 1 ? L"writing" : L"executing";
    return std::wstring(verb) + Printf(L" address 0x%016llX", static_cast<unsigned long long>(facts.parameters[1]));
}

void DescribeException(const CrashFacts& facts, CrashInfo& info) {
    // Without a record the code is taken as 0, which matches no table row, so the kind becomes
    // "Exception 0x00000000" and no branch below sets details.
    const std::uint32_t code = facts.hasRecord ? facts.code : 0;
    info.kind = DescribeExceptionCode(code);
    // The access text is built only for the first two table codes, access violation and in-page
    // error, and only when both parameters were recorded; otherwise these codes fall to the
    // generic branch.
    if (facts.hasRecord && (code == 0xC0000005 || code == 0xC0000006) && facts.parameterCount >= 2) {
        info.details = AccessDetails(facts);
    } else if (code == kCxxExceptionCode) {
        info.kind = L"Unhandled C++ exception";
        // The type name is read as a Microsoft decorated name here; an empty one leaves the plain
        // kind.
        if (facts.typeName[0] != '\0') info.kind += L" (" + DemangleTypeName(facts.typeName) + L")";
        info.details = facts.message[0] != '\0' ? platform::Utf8ToWide(facts.message)
                                                : std::wstring(L"a C++ exception left every handler");
    } else if (facts.hasRecord) {
        info.details = facts.event == CrashEvent::Signal ? Printf(L"signal %d", facts.signalNumber)
                                                         : Printf(L"code 0x%08X", static_cast<unsigned>(code));
    }
}

void DescribeTerminate(const CrashFacts& facts, CrashInfo& info) {
    // There are three outcomes: no exception in flight, an exception that is not a std::exception
    // (details only), or a std::exception whose type name and what() text are shown.
    if (!facts.exceptionInFlight) {
        info.kind = L"std::terminate was called";
        return;
    }
    info.kind = L"Unhandled C++ exception";
    if (!facts.stdException) {
        info.details = L"the exception is not derived from std::exception";
        return;
    }
    info.kind += L" (" + ReadableTypeName(facts.typeName) + L")";
    info.details = platform::Utf8ToWide(facts.message);
}

void DescribeInvalidParameter(const CrashFacts& facts, CrashInfo& info) {
    info.kind = L"Invalid parameter passed to a C runtime function";
    // Without a function name nothing else is added; each later part is appended only when
    // non-empty, so memcpy_s, dst != 0, a.c and 10 give "memcpy_s: dst != 0 (a.c:10)".
    if (facts.function[0] == L'\0') return;
    info.details = facts.function;
    if (facts.expression[0] != L'\0') info.details += std::wstring(L": ") + facts.expression;
    if (facts.file[0] != L'\0')
        info.details += std::wstring(L" (") + facts.file + L":" + std::to_wstring(facts.line) + L")";
}

}  // namespace

std::wstring DescribeExceptionCode(std::uint32_t code) {
    for (const CodeName& entry : kExceptionNames) {
        if (entry.code == code) return entry.name;
    }
    return Printf(L"Exception 0x%08X", static_cast<unsigned>(code));
}

std::wstring DemangleTypeName(const char* decorated) {
    std::string_view name = decorated != nullptr ? decorated : "";
    // For ".?AVruntime_error@std@@" the prefix and the trailing '@'s go, leaving
    // "runtime_error@std"; the loop then takes pieces from the right, "std" and then
    // "runtime_error", and gives "std::runtime_error". A null input gives an empty string.
    if (name.starts_with(".?AV") || name.starts_with(".?AU")) name.remove_prefix(4);
    while (name.ends_with('@')) name.remove_suffix(1);
    std::string joined;
    while (!name.empty()) {
        const std::size_t at = name.rfind('@');
        const std::string_view piece = at == std::string_view::npos ? name : name.substr(at + 1);
        if (!joined.empty()) joined += "::";
        joined += piece;
        if (at == std::string_view::npos) break;
        name = name.substr(0, at);
    }
    return platform::Utf8ToWide(joined);
}

std::wstring ReadableTypeName(const char* name) {
    if (name == nullptr || name[0] == '\0') return {};
    if (std::string_view(name).starts_with(".?A")) return DemangleTypeName(name);
#ifdef WN_HAS_CXXABI
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // __cxa_demangle hands back a malloc'd buffer that the caller frees on both paths; a non-zero
    // status means the name could not be demangled, so the raw name is returned.
    if (status == 0 && readable != nullptr) {
        std::wstring text = platform::Utf8ToWide(readable);
        std::free(readable);
        return text;
    }
    std::free(readable);
#endif
    return platform::Utf8ToWide(name);
}

CrashInfo DescribeCrash(const CrashFacts& facts) {
    CrashInfo info;
    switch (facts.event) {
        case CrashEvent::Exception:
        case CrashEvent::Signal:
            DescribeException(facts, info);
            break;
        case CrashEvent::Terminate:
            DescribeTerminate(facts, info);
            break;
        case CrashEvent::Abort:
            info.kind = L"abort() was called";
            info.details = L"a failed assertion or a runtime check ended the process";
            break;
        case CrashEvent::InvalidParameter:
            DescribeInvalidParameter(facts, info);
            break;
        case CrashEvent::PureCall:
            info.kind = L"Pure virtual function called";
            info.details = L"an object was used during its construction or destruction";
            break;
        case CrashEvent::None:
            info.kind = L"Unknown crash";
            break;
    }
    return info;
}

void RecordTerminateFacts(CrashFacts& facts) {
    facts.event = CrashEvent::Terminate;
    // Inside a terminate handler this is the exception that caused the call. It is null when
    // terminate was called directly, which leaves exceptionInFlight false.
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    facts.exceptionInFlight = true;
    try {
        // Rethrowing is how an exception_ptr is inspected: a std::exception is caught so its
        // dynamic type name and what() can be read, and anything else is swallowed, so
        // stdException stays false.
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        facts.stdException = true;
        CopyFixed(facts.typeName, sizeof facts.typeName, typeid(error).name());
        CopyFixed(facts.message, sizeof facts.message, error.what());
    } catch (...) {
    }
}

void RecordInvalidParameterFacts(CrashFacts& facts, const wchar_t* expression, const wchar_t* function,
                                 const wchar_t* file, unsigned int line) {
    facts.event = CrashEvent::InvalidParameter;
    CopyFixed(facts.function, sizeof facts.function / sizeof(wchar_t), function);
    CopyFixed(facts.expression, sizeof facts.expression / sizeof(wchar_t), expression);
    CopyFixed(facts.file, sizeof facts.file / sizeof(wchar_t), file);
    facts.line = line;
}

CrashClaim ClaimCrashHandling(std::uint64_t tid) {
    std::uint64_t expected = 0;
    // On failure compare_exchange_strong writes the current owner into expected, which separates a
    // nested crash of the owner from a second thread; a tid of 0 would read as unclaimed, so
    // callers need a non-zero id.
    if (GetCrashState().crashOwner.compare_exchange_strong(expected, tid)) {
        platform::NoteCrashClaimed();
        return CrashClaim::Owner;
    }
    return expected == tid ? CrashClaim::SameThreadAgain : CrashClaim::OtherThread;
}

void CopyFixed(char* target, std::size_t capacity, const char* source) {
    std::size_t i = 0;
    // The target is written at least once, so capacity must be at least 1; with capacity 4,
    // "hello" becomes "hel", and a null source gives "".
    for (; source != nullptr && i + 1 < capacity && source[i] != '\0'; ++i) target[i] = source[i];
    target[i] = '\0';
}

void CopyFixed(wchar_t* target, std::size_t capacity, const wchar_t* source) {
    std::size_t i = 0;
    for (; source != nullptr && i + 1 < capacity && source[i] != L'\0'; ++i) target[i] = source[i];
    target[i] = L'\0';
}

}  // namespace wn::crash
