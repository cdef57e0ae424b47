#include "crash/crash_worker_win.h"

#include <windows.h>

#include <dbghelp.h>

#include <utility>
#include <vector>

#include "crash/crash_bound.h"
#include "crash/crash_capture.h"
#include "crash/crash_files.h"
#include "crash/crash_record_win.h"
#include "crash/crash_report.h"
#include "crash/crash_stack_win.h"
#include "crash/crash_step.h"

namespace wn::crash {

namespace {

constexpr auto kMinidumpType = static_cast<MINIDUMP_TYPE>(0x1020);  // thread info and unloaded modules
constexpr std::size_t kMinidumpStackBytes = 512 * 1024;
constexpr std::size_t kWalkStackBytes = 1024 * 1024;
// Room on the crash folder's volume kept for the text report, the part a person reads and sends:
// the minidump is written only while it leaves this much, and one that did not leave it is removed.
constexpr ULONGLONG kReportRoomBytes = 64 * 1024;

struct WalkJob {
    WinCrashRecord* record = nullptr;
    CrashInfo info;
    std::vector<DWORD64> seen;
};

void WalkAndLocate(void* data) {
    auto* job = static_cast<WalkJob*>(data);
    WalkStack(*job->record, job->info, job->seen);
    if (job->record->faultAddress != nullptr) {
        job->info.location =
            FormatStackFrame(reinterpret_cast<DWORD64>(job->record->faultAddress), job->seen, job->info.modules);
    }
}

struct MinidumpJob {
    WinCrashRecord* record = nullptr;
    HANDLE file = INVALID_HANDLE_VALUE;
    BOOL written = FALSE;
};

void WriteMinidumpFile(void* data) {
    auto* job = static_cast<MinidumpJob*>(data);
    RunCrashWorkerTest(CrashWorkerTest::MinidumpHang);
    MINIDUMP_EXCEPTION_INFORMATION exception{};
    exception.ThreadId = job->record->threadId;
    exception.ExceptionPointers = job->record->exceptionPointers;
    exception.ClientPointers = FALSE;
    job->written =
        MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), job->file, kMinidumpType,
                          job->record->exceptionPointers != nullptr ? &exception : nullptr, nullptr, nullptr);
}

// True too when the free space cannot be read: the minidump is then written as ever.
bool LeavesReportRoom(const std::wstring& path) {
    const std::wstring folder = path.substr(0, path.find_last_of(L"\\/") + 1);
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return true;
    return available.QuadPart >= kReportRoomBytes;
}

// The minidump is written on a thread of its own within its share of the bound: one that is slow
// or never returns is given up, and the report follows without it. On a volume short of space it
// is left out, and one that filled the volume is removed (the dump writer may call a cut-off dump
// complete): the report comes first.
void WriteMinidump(WinCrashRecord& record, CrashInfo& info) {
    const std::wstring path = CrashFilePath(L"dmp");
    if (path.empty() || !LeavesReportRoom(path)) return;
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    static CrashStep step;
    static MinidumpJob job;
    job = MinidumpJob{&record, file, FALSE};
    CrashStepEnd end = step.Run(WriteMinidumpFile, &job, CrashMinidumpDeadline(), kMinidumpStackBytes);
    if (end == CrashStepEnd::NotStarted) {
        WriteMinidumpFile(&job);
        end = CrashStepEnd::Done;
    }
    if (end != CrashStepEnd::Done) {
        // The handle stays with the thread that may still write through it; the file goes when the
        // process ends.
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
        return;
    }
    const BOOL closed = CloseHandle(file);
    if (job.written && closed && LeavesReportRoom(path)) {
        info.files.push_back(path);
    } else {
        DeleteFileW(path.c_str());
    }
}

}  // namespace

// The report's name is chosen first, so that its stamp is the crash's time. The stack walk, whose
// symbols can take long to load, and the minidump each run within their share of the bound, the walk
// first: both use dbghelp, which one thread at a time may use, and a step given up may still be in
// it. A walk given up leaves the report without frames and the crash without a minidump.
void CrashWorkerThread(void* parameter) {
    auto& record = *static_cast<WinCrashRecord*>(parameter);
    CrashInfo info = DescribeCrash(record.facts);
    info.threadId = record.threadId;
    CrashFilePath(L"log");
    RunCrashWorkerTest(CrashWorkerTest::Hang);
    RunCrashWorkerTest(CrashWorkerTest::Fault);
    static CrashStep step;
    // Never destroyed, like everything this worker makes static: a static with a destructor would
    // register it with the C runtime's exit, whose lock an exiting thread held for this crash keeps.
    static WalkJob& walk = *new WalkJob;
    walk.record = &record;
    walk.info = info;
    CrashStepEnd end = step.Run(WalkAndLocate, &walk, CrashWalkDeadline(), kWalkStackBytes);
    if (end == CrashStepEnd::NotStarted) {
        WalkAndLocate(&walk);
        end = CrashStepEnd::Done;
    }
    if (end == CrashStepEnd::Done) {
        info = std::move(walk.info);
        WriteMinidump(record, info);
    } else {
        GiveUpSymbols();
        if (record.faultAddress != nullptr) {
            std::vector<DWORD64> seen;
            info.location = FormatStackFrame(reinterpret_cast<DWORD64>(record.faultAddress), seen, info.modules);
        }
    }
    HandleCrash(info);
}

}  // namespace wn::crash
