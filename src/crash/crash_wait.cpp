/*
 * Coordinates the crashing thread with its report worker. ReportCrashWithinBound runs the worker
 * as a CrashStep under the bound. When the worker crashes or overruns, it runs GiveUpReport on a
 * second step. The two sides race through g_outcome, which moves away from kOpen through a
 * compare-exchange in BeginCrashReportWrite or GiveUpReport, and through g_noticePrinted, which
 * each side checks before printing. The exit functions use the shared crashOwner claim to park a
 * normal exit while another thread reports a crash.
 */
#include "crash/crash_wait.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "crash/crash_bound.h"
#include "crash/crash_files.h"
#include "crash/crash_notice.h"
#include "crash/crash_platform.h"
#include "crash/crash_step.h"

namespace wn::crash {

namespace {

constexpr std::size_t kSectionsStackBytes = 1024 * 1024;
constexpr std::size_t kGiveUpStackBytes = 256 * 1024;

// Who writes the report: open until the worker begins or the report is given up.
enum Outcome : int { kOpen, kWorkerWrites, kGivenUp };
// kOpen until one side wins the compare-exchange: kWorkerWrites when the worker won it, kGivenUp
// when the give-up path did.
std::atomic<int> g_outcome{kOpen};
std::atomic<bool> g_reportWritten{false};
std::atomic<bool> g_noticePrinted{false};
std::atomic<bool> g_exitHeld{false};
// 0 means no crash test is armed.
std::atomic<std::int64_t> g_expectedCrashAt{0};
constexpr std::int64_t kExpectedCrashWait = 5'000'000'000;  // ns

struct GiveUpJob {
    const CrashFacts* facts = nullptr;
    bool workerCrashed = false;
    std::int64_t deadline = 0;
};

// The worker crashed or ran out of time: the report is given up, its reserved name goes, and the
// notice says so. A worker that ran out of time while it was writing gets half of this share to
// print its own notice first.
void GiveUpReport(void* data) {
    const auto* job = static_cast<const GiveUpJob*>(data);
    if (g_noticePrinted.load()) return;
    int outcome = kOpen;
    // A crashed worker skips the compare and the half-share wait, since it will print nothing
    // more. A worker that had already claimed the write gets half of the time left before the
    // deadline, polled every 5 ms. For example, a deadline 2 s away gives it up to 1 s.
    if (!job->workerCrashed && !g_outcome.compare_exchange_strong(outcome, kGivenUp)) {
        const std::int64_t until = SteadyNanoseconds() + (job->deadline - SteadyNanoseconds()) / 2;
        while (!g_noticePrinted.load() && SteadyNanoseconds() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (g_noticePrinted.load()) return;
    }
    // Stored whatever the compare gave, so any later BeginCrashReportWrite from the worker returns
    // false.
    g_outcome.store(kGivenUp);
    const CrashInfo info = DescribeCrash(*job->facts);
    const std::wstring path = CrashFilePath(L"log");
    const bool written = g_reportWritten.load();
    // When the report was never finished, its file is removed and the notice is told it was not
    // written.
    if (!written) DiscardCrashFile(L"log");
    const std::string notice = FormatCrashNotice(CrashProductName(), info, written, path);
    std::fwrite(notice.data(), 1, notice.size(), stderr);
    std::fflush(stderr);
    g_noticePrinted.store(true);
}

struct SectionsJob {
    const CrashSectionsProviderFunction* provider = nullptr;
    std::vector<CrashReportSection> sections;
};

void ReadSections(void* data) {
    auto* job = static_cast<SectionsJob*>(data);
    try {
        job->sections = (*job->provider)();
    } catch (...) {
        job->sections.clear();
    }
}

}  // namespace

bool ReportCrashWithinBound(void (*worker)(void*), void* record, std::size_t stackBytes, const CrashFacts& facts,
                            void (*onFilesDone)()) {
    // Static like the give-up step and job below: a step abandoned past its deadline may still run
    // and read them after this call returns.
    static CrashStep workerStep;
    StartCrashBound();
    const CrashStepEnd end = workerStep.Run(worker, record, CrashWorkerDeadline(), stackBytes);
    // No thread could be started, so the worker runs inline on the crashing thread with no bound,
    // and the result is true.
    if (end == CrashStepEnd::NotStarted) {
        worker(record);  // no thread to be had: the work runs here
        return true;
    }
    if (end == CrashStepEnd::Done) {
        if (onFilesDone != nullptr) onFilesDone();
        return workerStep.WaitForEnd();
    }
    static CrashStep giveUpStep;
    static GiveUpJob job;
    job.facts = &facts;
    // Failed means the worker crashed; the remaining ends count as running out of time.
    job.workerCrashed = end == CrashStepEnd::Failed;
    job.deadline = CrashFinishDeadline();
    if (giveUpStep.Run(GiveUpReport, &job, job.deadline, kGiveUpStackBytes) == CrashStepEnd::NotStarted) {
        GiveUpReport(&job);
    }
    return false;
}

bool BeginCrashReportWrite() {
    int outcome = kOpen;
    // Also true when the worker already holds the write, so a repeated call from the worker
    // succeeds. It is false only once GiveUpReport has stored kGivenUp.
    return g_outcome.compare_exchange_strong(outcome, kWorkerWrites) || outcome == kWorkerWrites;
}

void NoteCrashReportWritten() {
    g_reportWritten.store(true);
}

void NoteCrashNoticePrinted() {
    g_noticePrinted.store(true);
}

std::vector<CrashReportSection> ReadSectionsWithinShare(const CrashSectionsProviderFunction& provider) {
    const std::int64_t deadline = CrashSectionsDeadline();
    // A zero deadline takes the direct path: the provider runs on this thread with no time limit.
    if (deadline == 0) {
        SectionsJob job{&provider, {}};
        ReadSections(&job);
        return std::move(job.sections);
    }
    // The share is already spent, so no sections are read.
    if (deadline <= SteadyNanoseconds()) return {};
    static CrashStep step;
    // On the heap, so that a thread abandoned past the deadline still writes into valid memory. In
    // that case the job is never deleted.
    auto* job = new SectionsJob{&provider, {}};
    const CrashStepEnd end = step.Run(ReadSections, job, deadline, kSectionsStackBytes);
    if (end == CrashStepEnd::NotStarted) {
        ReadSections(job);
    } else if (end != CrashStepEnd::Done) {
        return {};  // the job stays with the thread, which may still write into it
    }
    std::vector<CrashReportSection> sections = std::move(job->sections);
    delete job;
    return sections;
}

void ExpectCrashAt(std::int64_t steadyNanoseconds) {
    g_expectedCrashAt.store(steadyNanoseconds);
}

void HoldExitForClaimedCrash() {
    const std::int64_t expected = g_expectedCrashAt.load();
    // The wait applies only once the armed test is due. It polls every 1 ms for up to 5 s until a
    // claim appears or ExpectCrashAt clears the time.
    if (expected != 0 && SteadyNanoseconds() >= expected) {
        const std::int64_t giveUp = SteadyNanoseconds() + kExpectedCrashWait;
        while (GetCrashState().crashOwner.load() == 0 && g_expectedCrashAt.load() != 0 &&
               SteadyNanoseconds() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const std::uint64_t owner = GetCrashState().crashOwner.load();
    // With no claim, a claim held by this thread itself, or a crash step's thread, the exit
    // proceeds. Parking any of these would stall the report it belongs to.
    if (owner == 0 || owner == CurrentThreadId() || OnCrashStepThread()) return;
    g_exitHeld.store(true);
    std::fflush(nullptr);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
}

void CloseCrashClaimsForExit() {
    std::uint64_t owner = 0;
    // Winning the compare from 0 gives the claim to the exiting thread, so a thread that crashes
    // afterwards finds it taken.
    if (GetCrashState().crashOwner.compare_exchange_strong(owner, CurrentThreadId())) return;
    HoldExitForClaimedCrash();
}

bool CrashExitHeld() {
    return g_exitHeld.load();
}

}  // namespace wn::crash
