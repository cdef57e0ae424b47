// A small program that sets crash reporting up the way a host application may, for the crash
// paths zorv itself cannot reach: a sections provider that fails, threads that crash together or
// end the process while a crash is reported, the dialog, and a UI thread with a message loop.
//   crash_probe provider <fault|hang|slow> <crash folder>
//                                                an abort whose report's sections provider faults,
//                                                never returns, or takes a second and a half
//   crash_probe exit-during-report <return|exit> <crash folder>
//                                                a thread aborts; once the crash is claimed, main
//                                                returns or calls exit while its (slow) report is written
//   crash_probe abort-twice <gap ms> <crash folder>
//                                                two threads abort: at once (0), or the second after gap
//   crash_probe dialog-bound <crash folder> <out>
//                                                an abort with the crash dialog shown (Windows): a second
//                                                thread closes it three bounds after it opened, and writes
//                                                how long it was open
//   crash_probe pure-call <crash folder>         calls a pure virtual function of an object under construction
//   crash_probe stack-overflow <main|thread> <crash folder>
//                                                recurses without end on the main thread, or on the
//                                                worker thread of the MCP server's editor queue
//   crash_probe abort <crash folder> <words...>  aborts at once, the words on its command line
//   crash_probe message-loop <seconds>           runs a message loop (Windows) or sleeps, then exits 0
//   crash_probe archive <report> <archive> <log> <member limit>
//                                                writes the crash-logs archive, with hostile attachments
//   crash_probe dialog <folder> <help or -> <out.json>
//                                                opens the crash dialog (Windows), presses every button
//                                                from a second thread and writes what it saw

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "automation/mcp_editor_queue.h"
#include "crash/crash_archive.h"
#include "crash/crash_bound.h"
#include "crash/crash_dialog.h"
#include "crash/crash_reporting.h"
#include "crash/crash_state.h"
#include "crash/crash_test_hooks.h"
#include "crash_dialog_probe.h"
#include "platform/app_identity.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace {

void Configure(const std::string& crashFolder, const std::string& logFile = "", const std::string& help = "",
               bool showDialog = false) {
    wn::platform::RegisterApplication();
    wn::crash::CrashReportingOptions options;
    options.version = L"probe";
    options.showDialog = showDialog;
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

std::vector<wn::crash::CrashReportSection> SlowSections() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return {{L"Slow section", {L"read after a second and a half"}}};
}

[[noreturn]] void Park() {
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
}

#ifdef _WIN32
struct DialogSearch {
    DWORD process = 0;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (process != search->process || !IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
    search->found = window;
    return FALSE;
}
#endif

// Waits for the crash dialog, keeps it open for three bounds, then closes it; writes how long it
// stayed open ("open_ms", or -1 when it never showed or was gone before).
void CloseDialogLate(const std::string& outputPath) {
    std::int64_t openMs = -1;
#ifdef _WIN32
    DialogSearch search{GetCurrentProcessId(), nullptr};
    for (int waited = 0; search.found == nullptr && waited < 180'000; waited += 50) {
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) Sleep(50);
    }
    if (search.found != nullptr) {
        const auto shown = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * wn::crash::CrashBoundMilliseconds()));
        if (IsWindow(search.found) && IsWindowVisible(search.found)) {
            openMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - shown).count();
        }
    }
#endif
    std::ofstream(wn::platform::PathFromUtf8(outputPath), std::ios::binary) << "{\"open_ms\": " << openMs << "}\n";
#ifdef _WIN32
    if (search.found != nullptr) PostMessageW(search.found, WM_CLOSE, 0, 0);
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

__attribute__((noinline)) void RunJob(Job* job) {
    job->Run();
}

Job::Job() {
    Job* volatile self = this;
    RunJob(self);
}

struct PrintJob : Job {
    void Run() override { std::puts("never"); }
};

// Never set: it keeps the compiler from seeing a recursion without end.
volatile bool g_stopRecursion = false;

// Frames of 8 KiB: Wine dispatches an exception only with a few KiB of stack left past the guard,
// which the guard's last touch by a frame of a few hundred bytes does not leave it.
__attribute__((noinline)) int Recurse(int depth) {
    volatile char frame[8192];
    frame[0] = static_cast<char>(depth);
    if (g_stopRecursion) return frame[0];
    return Recurse(depth + 1) + frame[0];
}

}  // namespace probe

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "provider" && argc > 3) {
        const std::string how = argv[2];
        Configure(argv[3]);
        wn::crash::CrashSectionsProvider() = [how]() -> std::vector<wn::crash::CrashReportSection> {
            if (how == "fault") {
                volatile std::uintptr_t address = 0x10;
                *reinterpret_cast<volatile int*>(address) = 1;
            }
            if (how == "hang") Park();
            return SlowSections();
        };
        wn::crash::TriggerCrashTest(L"abort");
        return 1;
    }
    if (mode == "exit-during-report" && argc > 3) {
        const std::string how = argv[2];
        Configure(argv[3]);
        wn::crash::CrashSectionsProvider() = SlowSections;
        std::thread([] { wn::crash::TriggerCrashTest(L"abort"); }).detach();
        while (wn::crash::GetCrashState().crashOwner.load() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (how == "exit") std::exit(0);
        return 0;
    }
    if (mode == "abort-twice" && argc > 3) {
        const int gap = std::atoi(argv[2]);
        Configure(argv[3]);
        std::atomic<bool> go{false};
        std::thread first([&] {
            while (!go.load()) {
            }
            wn::crash::TriggerCrashTest(L"abort");
        });
        std::thread second([&] {
            while (!go.load()) {
            }
            if (gap > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gap));
            wn::crash::TriggerCrashTest(L"abort");
        });
        go.store(true);
        first.join();
        second.join();
        return 1;
    }
    if (mode == "dialog-bound" && argc > 3) {
        Configure(argv[2], "", "", true);
        const std::string output = argv[3];
        std::thread([output] { CloseDialogLate(output); }).detach();
        std::thread([] { wn::crash::TriggerCrashTest(L"abort"); }).detach();
        Park();
    }
    if (mode == "pure-call" && argc > 2) {
        Configure(argv[2]);
        probe::PrintJob job;
        return 1;
    }
    if (mode == "stack-overflow" && argc > 3) {
        Configure(argv[3]);
        if (std::string(argv[2]) == "main") return probe::Recurse(0);
        // A thread the program starts itself.
        wn::automation::McpEditorQueue queue([](const wn::platform::Json&) {});
        wn::automation::McpEditorQueue::Refusal refusal;
        if (!queue.Push(
                wn::platform::Json(1),
                [](const wn::automation::CallCancellation*) { return wn::platform::Json(probe::Recurse(0)); },
                &refusal)) {
            return 1;
        }
        queue.Finish();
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
                {reportName, "first attachment"},
                {reportName, "second attachment"},
                {"../../evil.txt", "evil"},
                {"C:\\Windows\\win.ini", "ini"},
                {"..", "dots"},
                {"", "nameless"},
                {"big.bin", std::string(static_cast<std::size_t>(limits.member) + 1, 'b')},
            };
        };
        std::string reason;
        if (!wn::crash::WriteCrashLogsArchive(wn::platform::Utf8ToWide(argv[3]), wn::platform::Utf8ToWide(report),
                                              limits, &reason)) {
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
