#include "crash/crash_handlers.h"

#include <csignal>
#include <exception>
#include <string_view>

#include <windows.h>

#include "crash/crash_capture.h"
#include "crash/crash_record_win.h"
#include "crash/crash_step.h"
#include "crash/crash_wait.h"
#include "crash/crash_worker_win.h"
#include "platform/crash_thread.h"

namespace wn::crash {

namespace {

constexpr DWORD kCxxExceptionCode = 0xE06D7363;
constexpr DWORD kStackOverflowCode = 0xC00000FD;
constexpr ULONG_PTR kCxxMagic = 0x19930520;
constexpr SIZE_T kWorkerStackBytes = 512 * 1024;

WinCrashRecord g_record;

using InvalidParameterHandler = void(__cdecl*)(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int,
                                               std::uintptr_t);
using PureCallHandler = void(__cdecl*)();

// A C runtime function by name: msvcrt where it is the runtime, else the universal runtime.
FARPROC RuntimeFunction(const char* name) {
    for (const wchar_t* module : {L"msvcrt.dll", L"ucrtbase.dll"}) {
        if (HMODULE handle = GetModuleHandleW(module)) {
            if (FARPROC function = GetProcAddress(handle, name)) return function;
        }
    }
    return nullptr;
}

// The first crashing thread goes on; the same thread crashing again ends the process at once; any
// other thread parks for good, and when it was reporting the crash, whoever waits for it goes on.
void ClaimOrEnd(DWORD tid) {
    switch (ClaimCrashHandling(tid)) {
        case CrashClaim::Owner:
            return;
        case CrashClaim::SameThreadAgain:
            TerminateProcess(GetCurrentProcess(), kNestedCrashExitCode);
            break;
        case CrashClaim::OtherThread:
            NoteCrashStepFailed();
            break;
    }
    for (;;) Sleep(60'000);
}

// Reads memory that may not be there without raising an exception.
bool SafeRead(const void* address, void* target, SIZE_T size) {
    SIZE_T got = 0;
    return address != nullptr && ReadProcessMemory(GetCurrentProcess(), address, target, size, &got) && got == size;
}

void SafeReadText(const char* address, char* target, std::size_t capacity) {
    std::size_t i = 0;
    for (char c = 0; i + 1 < capacity && SafeRead(address + i, &c, 1) && c != '\0'; ++i) target[i] = c;
    target[i] = '\0';
}

// The type name and message of an exception thrown by Microsoft-ABI code, read through the
// throw information without trusting any pointer in it.
void ReadCxxExceptionInfo(const EXCEPTION_RECORD& record, CrashFacts& facts) {
    if (record.NumberParameters <= 3 || record.ExceptionInformation[0] != kCxxMagic) return;
    const auto object = record.ExceptionInformation[1];
    const auto throwInfo = record.ExceptionInformation[2];
    const auto imageBase = record.ExceptionInformation[3];
    if (object == 0 || throwInfo == 0 || imageBase == 0) return;
    std::int32_t arrayOffset = 0;
    if (!SafeRead(reinterpret_cast<const void*>(throwInfo + 12), &arrayOffset, 4) || arrayOffset == 0) return;
    const auto array = imageBase + static_cast<std::uint32_t>(arrayOffset);
    std::int32_t count = 0;
    if (!SafeRead(reinterpret_cast<const void*>(array), &count, 4)) return;
    for (std::int32_t i = 0; i < count && i < 16; ++i) {
        std::int32_t typeOffset = 0;
        if (!SafeRead(reinterpret_cast<const void*>(array + 4 + 4 * i), &typeOffset, 4)) return;
        const auto catchable = imageBase + static_cast<std::uint32_t>(typeOffset);
        std::int32_t layout[5] = {};  // properties, type descriptor, member, virtual-base and vbtable displacements
        if (!SafeRead(reinterpret_cast<const void*>(catchable), layout, sizeof layout)) return;
        char name[256];
        const auto descriptor = imageBase + static_cast<std::uint32_t>(layout[1]);
        SafeReadText(reinterpret_cast<const char*>(descriptor + 16), name, sizeof name);
        if (i == 0) CopyFixed(facts.typeName, sizeof facts.typeName, name);
        if (std::string_view(name) == ".?AVexception@std@@" && layout[3] < 0) {
            // std::exception keeps its message pointer right after the table pointer.
            const char* message = nullptr;
            if (SafeRead(reinterpret_cast<const void*>(object + layout[2] + 8), &message, sizeof message)) {
                SafeReadText(message, facts.message, sizeof facts.message);
            }
            return;
        }
    }
}

__attribute__((noinline)) void CaptureAndReport(EXCEPTION_POINTERS* pointers) {
    const DWORD tid = GetCurrentThreadId();
    g_record.exceptionPointers = pointers;
    if (pointers != nullptr && pointers->ContextRecord != nullptr) {
        g_record.context = *pointers->ContextRecord;
    } else {
        RtlCaptureContext(&g_record.context);
    }
    g_record.threadId = tid;
    // A real handle of this thread: GetCurrentThread() on the worker would name the worker.
    g_record.threadHandle = OpenThread(THREAD_ALL_ACCESS, FALSE, tid);
    if (g_record.threadHandle == nullptr) {
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_record.threadHandle, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    }
    // A worker given up (blocked by a lock the crash left held, or crashed) must not keep the process
    // alive, nor may a process whose exit is held in the C runtime's exit: it ends here.
    if (!ReportCrashWithinBound(CrashWorkerThread, &g_record, kWorkerStackBytes, g_record.facts, nullptr) ||
        CrashExitHeld()) {
        TerminateProcess(GetCurrentProcess(), g_record.exitCode);
    }
}

[[noreturn]] __attribute__((noinline)) void FatalExit(std::uint32_t exitCode) {
    g_record.framesToSkip = 3;
    g_record.exitCode = exitCode;
    CaptureAndReport(nullptr);
    TerminateProcess(GetCurrentProcess(), exitCode);
    for (;;) Sleep(60'000);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* pointers) {
    ClaimOrEnd(GetCurrentThreadId());
    CrashFacts& facts = g_record.facts;
    facts.event = CrashEvent::Exception;
    const EXCEPTION_RECORD* record = pointers != nullptr ? pointers->ExceptionRecord : nullptr;
    if (record != nullptr) {
        facts.hasRecord = true;
        facts.code = record->ExceptionCode;
        facts.parameterCount = record->NumberParameters;
        for (DWORD i = 0; i < 2 && i < record->NumberParameters; ++i)
            facts.parameters[i] = record->ExceptionInformation[i];
        if (record->ExceptionCode == kCxxExceptionCode) ReadCxxExceptionInfo(*record, facts);
        g_record.faultAddress = record->ExceptionAddress;
    }
    g_record.exitCode = facts.code;
    g_record.framesToSkip = 0;
    CaptureAndReport(pointers);
    // The system's own end would unwind a stack that has no room left (under Wine it then hangs, or
    // ends with 0): a stack overflow ends here, with the same code.
    if (facts.code == kStackOverflowCode) TerminateProcess(GetCurrentProcess(), kStackOverflowCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

[[noreturn]] __attribute__((noinline)) void OnTerminate() {
    ClaimOrEnd(GetCurrentThreadId());
    RecordTerminateFacts(g_record.facts);
    FatalExit(kCrashExitCode);
}

__attribute__((noinline)) void OnAbortSignal(int) {
    // The runtime puts the default action back before it calls a handler: a second abort, on any
    // thread, would otherwise end the process at once, without a report, while this one is written.
    std::signal(SIGABRT, OnAbortSignal);
    ClaimOrEnd(GetCurrentThreadId());
    g_record.facts.event = CrashEvent::Abort;
    FatalExit(kCrashExitCode);
}

[[noreturn]] __attribute__((noinline)) void __cdecl OnPureCall() {
    ClaimOrEnd(GetCurrentThreadId());
    g_record.facts.event = CrashEvent::PureCall;
    FatalExit(kCrashExitCode);
}

}  // namespace

void OnInvalidParameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file, unsigned int line,
                        std::uintptr_t) {
    ClaimOrEnd(GetCurrentThreadId());
    RecordInvalidParameterFacts(g_record.facts, expression, function, file, line);
    FatalExit(kCrashExitCode);
}

void InstallCrashHandlers() {
    platform::PrepareThreadForCrashes();
    SetUnhandledExceptionFilter(OnUnhandledException);
    std::set_terminate(OnTerminate);
    std::signal(SIGABRT, OnAbortSignal);
    // Not every runtime has these; each is set where it exists.
    using SetAbortBehavior = unsigned int(__cdecl*)(unsigned int, unsigned int);
    if (auto set =
            reinterpret_cast<SetAbortBehavior>(reinterpret_cast<void*>(RuntimeFunction("_set_abort_behavior")))) {
        set(0, 3);
    }
    using SetInvalidParameterHandler = InvalidParameterHandler(__cdecl*)(InvalidParameterHandler);
    if (auto set = reinterpret_cast<SetInvalidParameterHandler>(
            reinterpret_cast<void*>(RuntimeFunction("_set_invalid_parameter_handler")))) {
        set(OnInvalidParameter);
    }
    using SetPureCallHandler = PureCallHandler(__cdecl*)(PureCallHandler);
    if (auto set =
            reinterpret_cast<SetPureCallHandler>(reinterpret_cast<void*>(RuntimeFunction("_set_purecall_handler")))) {
        set(OnPureCall);
    }
}

}  // namespace wn::crash

// The compiler's vtables name this function in the slots of pure virtual functions; without a
// definition the slot is empty and a pure call faults at address 0. It goes where the runtime's
// pure-call handler goes.
extern "C" [[noreturn]] void __cxa_pure_virtual() {
    wn::crash::OnPureCall();
}
