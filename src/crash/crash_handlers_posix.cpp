#include "crash/crash_handlers.h"

#include <pthread.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <exception>

#include "crash/crash_bound.h"
#include "crash/crash_capture.h"
#include "crash/crash_platform.h"
#include "crash/crash_record_posix.h"
#include "crash/crash_step.h"
#include "crash/crash_wait.h"
#include "crash/crash_worker_posix.h"
#include "platform/crash_thread.h"

namespace wn::crash {

namespace {

constexpr int kHandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kWorkerStackBytes = 1024 * 1024;
// Frames of the machinery on a path that is not a signal: the unwinding, the capture, FatalExit and
// the handler.
constexpr int kFatalExitFrames = 4;
// How far from the stack pointer a fault counts as one of the stack's guard: the largest frame
// whose first touch still lands there.
constexpr std::uint64_t kStackGuardReach = 64 * 1024;
constexpr std::uint32_t kStackOverflowCode = 0xC00000FD;

PosixCrashRecord g_record;

// Gives one signal a plain handler (or SIG_DFL) and lets the calling thread receive it.
void HandleAndUnblock(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

[[noreturn]] void EndProcess(int signalNumber) {
    if (signalNumber != 0) {
        HandleAndUnblock(signalNumber, SIG_DFL);
        ::raise(signalNumber);
    }
    ::_exit(kCrashExitCode);
}

// The first crashing thread goes on; the same thread crashing again ends the process at once; any
// other thread parks for good, and when it was reporting the crash, whoever waits for it goes on.
void ClaimOrEnd(std::uint64_t tid) {
    switch (ClaimCrashHandling(tid)) {
        case CrashClaim::Owner:
            return;
        case CrashClaim::SameThreadAgain:
            ::_exit(kCrashExitCode);  // a POSIX status has 8 bits: the nested crash ends as any crash
        case CrashClaim::OtherThread:
            NoteCrashStepFailed();
            for (;;) ::sleep(60);
    }
}

// Ends the process should the wait for the report not even begin in time: a worker's start blocked
// by a lock the crash left held must not keep the process alive.
void OnReportTimeout(int) {
    EndProcess(g_record.exitSignal);
}

void CrashWorkerMain(void*) {
    RunCrashWorker(g_record);
}

// Writes the report on a fresh worker thread with a large stack and waits for it, within the bound.
// The worker is started only now: a thread kept waiting from the start would make every run of the
// program pay for a second thread. Without a worker the work runs here.
void ReportAndWait() {
    HandleAndUnblock(SIGALRM, OnReportTimeout);
    ::alarm((CrashBoundMilliseconds() + 999) / 1000 + 1);
    // The process ends next whether the report was finished or given up.
    (void)ReportCrashWithinBound(CrashWorkerMain, nullptr, kWorkerStackBytes, g_record.facts, [] { ::alarm(0); });
}

struct FrameSink {
    void** frames;
    int capacity;
    int count;
};

_Unwind_Reason_Code CollectFrame(_Unwind_Context* context, void* argument) {
    auto* sink = static_cast<FrameSink*>(argument);
    if (sink->count >= sink->capacity) return _URC_END_OF_STACK;
    sink->frames[sink->count++] = reinterpret_cast<void*>(_Unwind_GetIP(context));
    return _URC_NO_REASON;
}

// The return addresses of this thread's stack, through signal frames, from the unwinder linked into
// the program: unlike backtrace(), nothing has to be loaded at start-up first.
__attribute__((noinline)) int UnwindFrames(void** frames, int capacity) {
    FrameSink sink{frames, capacity, 0};
    _Unwind_Backtrace(CollectFrame, &sink);
    // The outermost frame of a thread reports a null return address: it is no frame.
    if (sink.count > 1 && frames[sink.count - 1] == nullptr) --sink.count;
    return sink.count;
}

// The frames of the crashing thread from the innermost one that is not crash machinery: the
// faulting instruction when there is one, else past the first skip frames.
__attribute__((noinline)) void CaptureFrames(std::uint64_t faultAddress, int skip) {
    void* frames[kMaxStackFrames + 40];
    const int count = UnwindFrames(frames, static_cast<int>(sizeof frames / sizeof frames[0]));
    int first = count > skip ? skip : count;
    for (int i = 0; i < count && faultAddress != 0; ++i) {
        if (reinterpret_cast<std::uint64_t>(frames[i]) == faultAddress) {
            first = i;
            break;
        }
    }
    g_record.frameCount = 0;
    for (int i = first; i < count && g_record.frameCount < static_cast<int>(kMaxStackFrames); ++i) {
        g_record.frames[g_record.frameCount++] = frames[i];
    }
}

// Memory next to the stack pointer is the stack's own and always there, except past the stack's
// end: a fault within reach of the stack pointer is a fault in the stack's guard.
bool InStackGuard(std::uint64_t address, std::uint64_t stackPointer) {
    return stackPointer != 0 && address + kStackGuardReach >= stackPointer &&
           address <= stackPointer + kStackGuardReach;
}

std::uint32_t SignalExceptionCode(int signalNumber, int code) {
    switch (signalNumber) {
        case SIGSEGV:
            return 0xC0000005;
        case SIGBUS:
            return 0xC0000006;
        case SIGILL:
            return 0xC000001D;
        case SIGFPE:
            switch (code) {
                case FPE_INTDIV:
                    return 0xC0000094;
                case FPE_INTOVF:
                    return 0xC0000095;
                case FPE_FLTDIV:
                    return 0xC000008E;
                case FPE_FLTOVF:
                    return 0xC0000091;
                case FPE_FLTUND:
                    return 0xC0000093;
                case FPE_FLTRES:
                    return 0xC000008F;
                default:
                    return 0xC0000090;
            }
        default:
            return 0;
    }
}

void OnSignal(int signalNumber, siginfo_t* info, void* context) {
    const std::uint64_t tid = CurrentThreadId();
    ClaimOrEnd(tid);
    g_record.threadId = tid;
    CrashFacts& facts = g_record.facts;
    std::uint64_t pc = 0;
#if defined(__x86_64__)
    const auto* machine = &static_cast<const ucontext_t*>(context)->uc_mcontext;
    pc = static_cast<std::uint64_t>(machine->gregs[REG_RIP]);
    const auto error = static_cast<std::uint64_t>(machine->gregs[REG_ERR]);
    const auto stackPointer = static_cast<std::uint64_t>(machine->gregs[REG_RSP]);
#else
    (void)context;
    const std::uint64_t error = 0;
    const std::uint64_t stackPointer = 0;
#endif
    if (signalNumber == SIGABRT) {
        facts.event = CrashEvent::Abort;
        g_record.exitSignal = 0;
    } else {
        facts.event = CrashEvent::Signal;
        facts.signalNumber = signalNumber;
        facts.hasRecord = true;
        facts.code = SignalExceptionCode(signalNumber, info->si_code);
        if (signalNumber == SIGSEGV || signalNumber == SIGBUS) {
            // Page-fault error code: bit 1 a write, bit 4 an instruction fetch.
            facts.parameterCount = 2;
            facts.parameters[0] = (error & 16) != 0 ? 8 : (error & 2) != 0 ? 1 : 0;
            facts.parameters[1] = reinterpret_cast<std::uint64_t>(info->si_addr);
            if (InStackGuard(facts.parameters[1], stackPointer)) facts.code = kStackOverflowCode;
        }
        g_record.faultAddress = pc;
        g_record.exitSignal = signalNumber;
    }
    CaptureFrames(pc, kFatalExitFrames);
    ReportAndWait();
    EndProcess(g_record.exitSignal);
}

__attribute__((noinline)) void FatalExitAfterClaim() {
    g_record.exitSignal = 0;
    CaptureFrames(0, kFatalExitFrames);
    ReportAndWait();
    ::_exit(kCrashExitCode);
}

[[noreturn]] __attribute__((noinline)) void OnTerminate() {
    ClaimOrEnd(CurrentThreadId());
    g_record.threadId = CurrentThreadId();
    RecordTerminateFacts(g_record.facts);
    FatalExitAfterClaim();
    ::_exit(kCrashExitCode);
}

[[noreturn]] __attribute__((noinline)) void OnPureCall() {
    ClaimOrEnd(CurrentThreadId());
    g_record.threadId = CurrentThreadId();
    g_record.facts.event = CrashEvent::PureCall;
    FatalExitAfterClaim();
    ::_exit(kCrashExitCode);
}

}  // namespace

void OnInvalidParameter(const wchar_t* expression, const wchar_t* function, const wchar_t* file, unsigned int line,
                        std::uintptr_t) {
    ClaimOrEnd(CurrentThreadId());
    g_record.threadId = CurrentThreadId();
    RecordInvalidParameterFacts(g_record.facts, expression, function, file, line);
    FatalExitAfterClaim();
    ::_exit(kCrashExitCode);
}

void InstallCrashHandlers() {
    platform::PrepareThreadForCrashes();
    // One walk now binds the unwinder's symbols, so the walk inside a signal handler binds nothing.
    void* warm[4];
    UnwindFrames(warm, 4);

    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (int signalNumber : kHandledSignals) ::sigaction(signalNumber, &action, nullptr);
    std::set_terminate(OnTerminate);
}

}  // namespace wn::crash

// A call through the empty slot of an abstract class (an object used during its construction or
// destruction) lands here, in place of the runtime's own message and terminate.
extern "C" [[noreturn]] void __cxa_pure_virtual() {
    wn::crash::OnPureCall();
}
