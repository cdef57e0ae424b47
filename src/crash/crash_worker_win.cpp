#include <windows.h>
#include <dbghelp.h>

#include <vector>

#include "crash/crash_capture.h"
#include "crash/crash_files.h"
#include "crash/crash_record_win.h"
#include "crash/crash_report.h"

namespace wn::crash {

namespace {

constexpr auto kMinidumpType = static_cast<MINIDUMP_TYPE>(0x1020);  // thread info and unloaded modules

void WriteMinidump(WinCrashRecord& record, CrashInfo& info) {
    const std::wstring path = CrashFilePath(L"dmp");
    if (path.empty()) return;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    MINIDUMP_EXCEPTION_INFORMATION exception{};
    exception.ThreadId = record.threadId;
    exception.ExceptionPointers = record.exceptionPointers;
    exception.ClientPointers = FALSE;
    const BOOL written = MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, kMinidumpType,
                                           record.exceptionPointers != nullptr ? &exception : nullptr, nullptr, nullptr);
    const BOOL closed = CloseHandle(file);
    if (written && closed) {
        info.files.push_back(path);
    } else {
        DeleteFileW(path.c_str());
    }
}

}  // namespace

DWORD WINAPI CrashWorkerThread(void* parameter) {
    auto& record = *static_cast<WinCrashRecord*>(parameter);
    record.workerThreadId.store(GetCurrentThreadId());
    CrashInfo info = DescribeCrash(record.facts);
    info.threadId = record.threadId;
    WriteMinidump(record, info);
    std::vector<DWORD64> seen;
    WalkStack(record, info, seen);
    if (record.faultAddress != nullptr) {
        info.location = FormatStackFrame(reinterpret_cast<DWORD64>(record.faultAddress), seen, info.modules);
    }
    HandleCrash(info);
    return 0;
}

}  // namespace wn::crash
