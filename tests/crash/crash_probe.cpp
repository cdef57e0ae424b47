// A small program that sets crash reporting up the way a host application may, for the crash
// paths zorv itself cannot reach: a crash of the report worker, and a UI thread with a message loop.
//   crash_probe worker-fault <crash folder>      the report's sections provider faults on the worker
//   crash_probe message-loop <seconds>           runs a message loop (Windows) or sleeps, then exits 0

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "crash/crash_reporting.h"
#include "crash/crash_state.h"
#include "crash/crash_test_hooks.h"
#include "platform/app_identity.h"
#include "platform/text.h"

namespace {

void Configure(const std::string& crashFolder) {
    wn::platform::RegisterApplication();
    wn::crash::CrashReportingOptions options;
    options.version = L"probe";
    options.showDialog = false;
    options.crashDirectory = wn::platform::Utf8ToWide(crashFolder);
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
    if (mode == "message-loop" && argc > 2) {
        Configure("");
        RunMessageLoop(std::atoi(argv[2]));
        return 0;
    }
    return 2;
}
