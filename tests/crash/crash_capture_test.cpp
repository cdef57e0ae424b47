/*
 * Tests how crash facts become a readable report. CrashFacts holds raw values recorded at crash
 * time in fixed-size buffers, and DescribeCrash turns them into a kind line and a details line.
 * Exception and Access build facts that carry an exception record; Access adds the two parameters
 * of an access fault. Further tests cover type-name demangling, the Record functions that fill
 * facts from the exception in flight or from an invalid-parameter call, and CopyFixed's
 * truncation.
 */
#include "crash/crash_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <typeinfo>

#include "platform/text.h"

namespace wn::crash {
namespace {

// Facts with an exception record and the given code; every other field keeps its default.
CrashFacts Exception(std::uint32_t code) {
    CrashFacts facts;
    facts.event = CrashEvent::Exception;
    facts.hasRecord = true;
    facts.code = code;
    return facts;
}

// Parameter 0 is the access kind and parameter 1 the address. The rows map 0 to reading, 1 to
// writing and 8 to executing. The address is printed as 16 uppercase hex digits.
CrashFacts Access(std::uint64_t kind, std::uint64_t address) {
    CrashFacts facts = Exception(0xC0000005);
    facts.parameterCount = 2;
    facts.parameters[0] = kind;
    facts.parameters[1] = address;
    return facts;
}

TEST(DescribeCrash, EachEventGivesItsKindAndDetails) {
    CrashFacts terminateStd;
    terminateStd.event = CrashEvent::Terminate;
    terminateStd.exceptionInFlight = true;
    terminateStd.stdException = true;
    // The runtime's own type name; DescribeCrash must make it readable as std::runtime_error.
    CopyFixed(terminateStd.typeName, sizeof terminateStd.typeName, typeid(std::runtime_error).name());
    // The message is UTF-8 and must come out as the wide ellipsis in the details.
    CopyFixed(terminateStd.message, sizeof terminateStd.message, "disk full\xE2\x80\xA6");

    CrashFacts terminateOther;
    terminateOther.event = CrashEvent::Terminate;
    terminateOther.exceptionInFlight = true;

    CrashFacts terminateBare;
    terminateBare.event = CrashEvent::Terminate;

    CrashFacts msvcThrow = Exception(0xE06D7363);
    CopyFixed(msvcThrow.typeName, sizeof msvcThrow.typeName, ".?AVruntime_error@std@@");
    CopyFixed(msvcThrow.message, sizeof msvcThrow.message, "bad");
    // Same code with no type or message, which gives the generic kind and the fallback details.
    CrashFacts msvcUnread = Exception(0xE06D7363);

    CrashFacts invalid;
    invalid.event = CrashEvent::InvalidParameter;
    CopyFixed(invalid.function, 256, L"fopen");
    CopyFixed(invalid.expression, 512, L"file != nullptr");
    CopyFixed(invalid.file, 260, L"fopen.c");
    invalid.line = 42;
    // Without a function name the details stay empty, even though an expression is set.
    CrashFacts invalidBare;
    invalidBare.event = CrashEvent::InvalidParameter;
    CopyFixed(invalidBare.expression, 512, L"ignored without a function");

    CrashFacts abortFacts;
    abortFacts.event = CrashEvent::Abort;
    CrashFacts pure;
    pure.event = CrashEvent::PureCall;
    // For a Signal event the details give the signal number rather than the code.
    CrashFacts fpe = Exception(0xC0000094);
    fpe.event = CrashEvent::Signal;
    fpe.signalNumber = 8;

    struct Row {
        CrashFacts facts;
        const wchar_t* kind;
        const wchar_t* details;
    };
    const Row rows[] = {
        {Access(1, 0x10), L"Access violation", L"writing address 0x0000000000000010"},
        {Access(0, 0xDEADBEEF), L"Access violation", L"reading address 0x00000000DEADBEEF"},
        {Access(8, 0x1234), L"Access violation", L"executing address 0x0000000000001234"},
        {Exception(0xC0000005), L"Access violation", L"code 0xC0000005"},
        {Exception(0xC00000FD), L"Stack overflow", L"code 0xC00000FD"},
        {Exception(0x12345678), L"Exception 0x12345678", L"code 0x12345678"},
        {msvcThrow, L"Unhandled C++ exception (std::runtime_error)", L"bad"},
        {msvcUnread, L"Unhandled C++ exception", L"a C++ exception left every handler"},
        {terminateStd, L"Unhandled C++ exception (std::runtime_error)", L"disk full\u2026"},
        {terminateOther, L"Unhandled C++ exception", L"the exception is not derived from std::exception"},
        {terminateBare, L"std::terminate was called", L""},
        {invalid, L"Invalid parameter passed to a C runtime function", L"fopen: file != nullptr (fopen.c:42)"},
        {invalidBare, L"Invalid parameter passed to a C runtime function", L""},
        {abortFacts, L"abort() was called", L"a failed assertion or a runtime check ended the process"},
        {pure, L"Pure virtual function called", L"an object was used during its construction or destruction"},
        {fpe, L"Integer divide by zero", L"signal 8"},
    };
    for (const Row& row : rows) {
        const CrashInfo info = DescribeCrash(row.facts);
        EXPECT_EQ(info.kind, row.kind);
        EXPECT_EQ(info.details, row.details) << platform::WideToUtf8(row.kind);
    }
}

// Default facts without a record give code zero in the kind and empty details.
TEST(DescribeCrash, NoRecordGivesCodeZeroWithoutDetails) {
    CrashFacts facts;
    facts.event = CrashEvent::Exception;
    const CrashInfo info = DescribeCrash(facts);
    EXPECT_EQ(info.kind, L"Exception 0x00000000");
    EXPECT_EQ(info.details, L"");
}

// Decorated names (.?AV, .?AU) and mangled names become qualified names, with outer namespaces
// first. Text that is neither passes through unchanged, and null gives an empty string.
TEST(TypeNames, DecoratedAndRuntimeNamesBecomeReadable) {
    EXPECT_EQ(DemangleTypeName(".?AVruntime_error@std@@"), L"std::runtime_error");
    EXPECT_EQ(DemangleTypeName(".?AUnode@detail@wn@@"), L"wn::detail::node");
    EXPECT_EQ(DemangleTypeName(nullptr), L"");
    EXPECT_EQ(ReadableTypeName("St13runtime_error"), L"std::runtime_error");
    EXPECT_EQ(ReadableTypeName(typeid(std::out_of_range).name()), L"std::out_of_range");
    EXPECT_EQ(ReadableTypeName(".?AVbad_alloc@std@@"), L"std::bad_alloc");
    EXPECT_EQ(ReadableTypeName("not a mangled name"), L"not a mangled name");
    EXPECT_EQ(ReadableTypeName(nullptr), L"");
}

// RecordTerminateFacts must run inside a catch block to see the exception in flight; outside one
// it records none. An invalid-parameter call with only a function name gives just that name as the
// details.
TEST(RecordFacts, TheExceptionInFlightAndTheInvalidParameter) {
    CrashFacts standard;
    try {
        throw std::out_of_range("index 7");
    } catch (...) {
        RecordTerminateFacts(standard);
    }
    EXPECT_EQ(DescribeCrash(standard).kind, L"Unhandled C++ exception (std::out_of_range)");
    EXPECT_EQ(DescribeCrash(standard).details, L"index 7");
    CrashFacts other;
    try {
        throw 42;
    } catch (...) {
        RecordTerminateFacts(other);
    }
    EXPECT_EQ(DescribeCrash(other).details, L"the exception is not derived from std::exception");
    CrashFacts none;
    RecordTerminateFacts(none);
    EXPECT_EQ(DescribeCrash(none).kind, L"std::terminate was called");
    CrashFacts invalid;
    RecordInvalidParameterFacts(invalid, nullptr, L"fwrite", nullptr, 0);
    EXPECT_EQ(DescribeCrash(invalid).details, L"fwrite");
}

// At most capacity minus one characters are copied, and the buffer always ends with a terminator.
// For example, capacity 4 with "abcdef" gives "abc". A null source gives an empty string.
TEST(CopyFixed, StopsAtTheCapacityAndAlwaysEnds) {
    char narrow[4];
    CopyFixed(narrow, sizeof narrow, "abcdef");
    EXPECT_STREQ(narrow, "abc");
    CopyFixed(narrow, sizeof narrow, nullptr);
    EXPECT_STREQ(narrow, "");
    wchar_t wide[3];
    CopyFixed(wide, 3, L"xyz");
    EXPECT_EQ(std::wstring(wide), L"xy");
}

}  // namespace
}  // namespace wn::crash
