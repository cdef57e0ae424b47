// A small program that sets crash reporting up the way a host application may, for the crash
// paths zorv itself cannot reach: a crash of the report worker, and a UI thread with a message loop.
//   crash_probe worker-fault <crash folder>      the report's sections provider faults on the worker
//   crash_probe pure-call <crash folder>         calls a pure virtual function of an object under construction
//   crash_probe abort <crash folder> <words...>  aborts at once, the words on its command line
//   crash_probe message-loop <seconds>           runs a message loop (Windows) or sleeps, then exits 0
//   crash_probe archive <report> <archive> <log> <member limit>
//                                                writes the crash-logs archive, with hostile attachments
//   crash_probe dialog <folder> <help or -> <out.json>
//                                                opens the crash dialog (Windows), presses every button
//                                                from a second thread and writes what it saw

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "crash/crash_archive.h"
#include "crash/crash_dialog.h"
#include "crash_dialog_probe.h"
#include "crash/crash_reporting.h"
#include "crash/crash_state.h"
#include "crash/crash_test_hooks.h"
#include "platform/app_identity.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace {

void Configure(const std::string& crashFolder, const std::string& logFile = "", const std::string& help = "") {
    wn::platform::RegisterApplication();
    wn::crash::CrashReportingOptions options;
    options.version = L"probe";
    options.showDialog = false;
    options.crashDirectory = wn::platform::Utf8ToWide(crashFolder);
    options.logFile = wn::platform::Utf8ToWide(logFile);
    options.help = wn::platform::Utf8ToWide(help);
    wn::crash::ConfigureCrashReporting(std::move(options));
}

void RunMessageLoop(int seconds) {
#ifdef _WIN32
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    SetTimer(nullptr, 0, 50, nullptr);
    MSG message;
    while (GetTickCount64() < end && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
#else
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
#endif
}

}  // namespace

// The base's constructor runs with the base's table of virtual functions, where Run has no body.
// Outside an unnamed namespace, so the compiler cannot know every class there is and call Run
// directly.
namespace probe {

struct Job {
    Job();
    virtual ~Job() = default;
    virtual void Run() = 0;
};

__attribute__((noinline)) void RunJob(Job* job) { job->Run(); }

Job::Job() {
    Job* volatile self = this;
    RunJob(self);
}

struct PrintJob : Job {
    void Run() override { std::puts("never"); }
};

}  // namespace probe

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "worker-fault" && argc > 2) {
        Configure(argv[2]);
        wn::crash::CrashSectionsProvider() = []() -> std::vector<wn::crash::CrashReportSection> {
            volatile std::uintptr_t address = 0x10;
            *reinterpret_cast<volatile int*>(address) = 1;
            return {};
        };
        wn::crash::TriggerCrashTest(L"abort");
        return 1;
    }
    if (mode == "pure-call" && argc > 2) {
        Configure(argv[2]);
        probe::PrintJob job;
        return 1;
    }
    if (mode == "abort" && argc > 2) {
        Configure(argv[2]);
        wn::crash::TriggerCrashTest(L"abort");
        return 1;
    }
    if (mode == "archive" && argc > 5) {
        const std::string report = argv[2];
        Configure(wn::platform::PathToUtf8(wn::platform::PathFromUtf8(report).parent_path()), argv[4]);
        wn::crash::CrashArchiveLimits limits;
        limits.member = std::strtoull(argv[5], nullptr, 10);
        const std::string reportName = wn::platform::PathToUtf8(wn::platform::PathFromUtf8(report).filename());
        wn::crash::CrashAttachmentsProvider() = [reportName, limits] {
            return std::vector<wn::crash::CrashAttachment>{
                {reportName, "first attachment"},  {reportName, "second attachment"},
                {"../../evil.txt", "evil"},        {"C:\\Windows\\win.ini", "ini"},
                {"..", "dots"},                    {"", "nameless"},
                {"big.bin", std::string(static_cast<std::size_t>(limits.member) + 1, 'b')},
            };
        };
        std::string reason;
        if (!wn::crash::WriteCrashLogsArchive(wn::platform::Utf8ToWide(argv[3]), wn::platform::Utf8ToWide(report), &reason,
                                              limits)) {
            std::fprintf(stderr, "%s\n", reason.c_str());
            return 1;
        }
        return 0;
    }
    if (mode == "dialog" && argc > 4) {
        const std::string folder = argv[2];
        const std::string help = std::string(argv[3]) == "-" ? "" : argv[3];
        Configure(folder, wn::platform::PathToUtf8(wn::platform::PathFromUtf8(folder) / "app.log"), help);
        return wn::crash::testing::RunCrashDialogProbe(folder, argv[4]);
    }
    if (mode == "message-loop" && argc > 2) {
        Configure("");
        RunMessageLoop(std::atoi(argv[2]));
        return 0;
    }
    return 2;
}
