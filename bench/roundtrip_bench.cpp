// Round trip of one forwarded tool call through the bridge client against the editor double
// answering at once: median and 99th percentile, CPU use of this process while a call waits on a
// slow answer, the time from process creation to the end of the first call, and what a whole
// `zorv project_state` process costs beside a `zorv --version` process (interleaved runs).
//
//   zorv_roundtrip_bench [--calls N] [--runs N] [--double PATH] [--zorv PATH]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "automation/bridge_client.h"
#include "double_process.h"
#include "platform/app_identity.h"
#include "platform/environment.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using wn::platform::Json;

namespace {

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes the vector by value, so sorting leaves the caller's order alone. An even count averages
// the two middle values, so {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Wall time of one whole process, from spawn to exit; negative when it did not run or failed.
double TimedRun(const std::string& program, const std::vector<std::string>& arguments) {
    const auto start = Clock::now();
    auto child = wn::tools::SpawnQuietProcess(program, arguments);
    // A process id of 0 means the spawn failed.
    if (child.processId == 0) return -1;
    const int code = wn::tools::WaitProcess(child);
    const double elapsed = Milliseconds(Clock::now() - start);
    // A nonzero exit code also counts as a failed run.
    return code == 0 ? elapsed : -1;
}

// Starts the double with its data directory, plus the reply script when one is given, then polls
// every 2 ms for up to 60 s until automation-session.json appears there; the child is returned
// even if the file never shows up.
wn::tools::ChildProcess StartDouble(const std::string& program, const fs::path& dataDir, const fs::path& script) {
    std::vector<std::string> arguments = {
        "--data-dir", wn::platform::PathToUtf8(dataDir), "--watch-stdin", "0", "--lifetime-ms", "600000"};
    if (!script.empty()) {
        arguments.push_back("--script");
        arguments.push_back(wn::platform::PathToUtf8(script));
    }
    auto child = wn::tools::SpawnProcess(program, arguments);
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (!fs::exists(dataDir / "automation-session.json") && Clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return child;
}

}  // namespace

int main(int argc, char** argv) {
    // Read first, so that it covers the time from process creation up to main.
    const double ageAtMain = wn::tools::ProcessAgeSeconds();
    const auto mainStart = Clock::now();
    int calls = 200;
    int runs = 40;
    // The double is looked for under tools/ in the directory two levels above this executable, and
    // the zorv program in that directory itself.
    const fs::path buildDir = wn::platform::PathFromUtf8(wn::tools::SelfExecutablePath()).parent_path().parent_path();
    std::string program = wn::platform::PathToUtf8(buildDir / "tools" / ZORV_DOUBLE_NAME);
    std::string zorv = wn::platform::PathToUtf8(buildDir / ZORV_CLI_NAME);
    // Flags come in pairs: an unknown flag is skipped along with its value, a last flag without a
    // value is ignored, counts below 1 become 1, and std::stoi throws on text that is not a
    // number.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--calls")
            calls = std::max(1, std::stoi(argv[i + 1]));
        else if (flag == "--runs")
            runs = std::max(1, std::stoi(argv[i + 1]));
        else if (flag == "--double")
            program = argv[i + 1];
        else if (flag == "--zorv")
            zorv = argv[i + 1];
    }
    wn::platform::RegisterApplication();
    // Spawned processes inherit this environment, so these variables are removed before any double
    // or zorv run starts; failing to remove one stops the benchmark.
    for (const char* hook : {"WN_CRASH_TEST", "WN_CRASH_TEST_THREAD", "WN_CRASH_TEST_DELAY_MS"}) {
        if (!wn::platform::UnsetEnvironmentUtf8(hook)) {
            std::fprintf(stderr, "cannot clear %s\n", hook);
            return 1;
        }
    }
    std::random_device random;
    // A random suffix keeps separate runs in separate temporary directories.
    const fs::path root = fs::temp_directory_path() / ("zorv-bench-" + std::to_string(random()));
    fs::create_directories(root);
    // Points the variable at the same directory the double gets through --data-dir, before the
    // double, the client and the zorv runs start.
    if (!wn::platform::SetEnvironmentUtf8("ZORVANE_DATA_DIR", wn::platform::PathToUtf8(root / "fast"))) {
        std::fprintf(stderr, "cannot set ZORVANE_DATA_DIR\n");
        return 1;
    }

    auto fast = StartDouble(program, root / "fast", {});
    const auto doubleReady = Clock::now();
    const wn::automation::BridgeClient client(wn::automation::BridgeOptions{});
    const Json arguments = Json::MakeObject();

    // The first call is timed on its own for the start-up figures and kept out of times.
    const auto firstStart = Clock::now();
    const auto first = client.CallTool("get_state", arguments, nullptr);
    const auto firstEnd = Clock::now();
    if (!first.ok) {
        std::fprintf(stderr, "first call failed: %s: %s\n", first.code.c_str(), first.message.c_str());
        wn::tools::KillProcess(fast);
        return 1;
    }
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(calls));
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        const auto result = client.CallTool("get_state", arguments, nullptr);
        // The time is recorded before the result is checked, so a failed call is still counted and
        // ends the loop; because calls is at least 1, times always holds at least one entry.
        times.push_back(Milliseconds(Clock::now() - start));
        if (!result.ok) {
            std::fprintf(stderr, "call %d failed: %s: %s\n", i, result.code.c_str(), result.message.c_str());
            break;
        }
    }
    // Whole processes, interleaved so drift in the machine's load hits both alike.
    std::vector<double> versionRuns;
    std::vector<double> callRuns;
    int failedRuns = 0;
    for (int i = 0; i < runs; ++i) {
        const double version = TimedRun(zorv, {"--version"});
        const double call = TimedRun(zorv, {"project_state"});
        // If either run of a pair fails, the whole pair is dropped, so both lists stay the same
        // length.
        if (version < 0 || call < 0) {
            ++failedRuns;
            continue;
        }
        versionRuns.push_back(version);
        callRuns.push_back(call);
    }
    wn::tools::KillProcess(fast);
    std::sort(times.begin(), times.end());

    // A call whose answer takes 2 s: what the waiting costs in CPU.
    const fs::path script = root / "slow.json";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the double starts.
    std::ofstream(script) << R"({"default":[{"sleep_ms":2000},{"response":{"ok":true,"result":{}}}]})";
    if (!wn::platform::SetEnvironmentUtf8("ZORVANE_DATA_DIR", wn::platform::PathToUtf8(root / "slow"))) {
        std::fprintf(stderr, "cannot set ZORVANE_DATA_DIR\n");
        return 1;
    }
    auto slow = StartDouble(program, root / "slow", script);
    // CPU time is measured around this one call only, so its share of a core is the cost of
    // waiting on the slow answer.
    const double cpuBefore = wn::tools::ProcessCpuSeconds();
    const auto slowStart = Clock::now();
    const auto slowResult = client.CallTool("get_state", arguments, nullptr);
    const double wall = std::chrono::duration<double>(Clock::now() - slowStart).count();
    const double cpu = wn::tools::ProcessCpuSeconds() - cpuBefore;
    wn::tools::KillProcess(slow);
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing.
    fs::remove_all(root, ignored);

    const auto percentile = [&](double p) {
        // Nearest-rank index over the sorted times, rounded half up: with 200 times, p 0.99 gives
        // 0.99 × 199 + 0.5 = 197.51, so index 197, and p 0.5 gives index 100.
        const auto index = static_cast<std::size_t>(p * static_cast<double>(times.size() - 1) + 0.5);
        return times[std::min(index, times.size() - 1)];
    };
    std::printf("round trip of one forwarded call, %zu calls against a double that answers at once\n", times.size());
    std::printf("  median %.2f ms, p99 %.2f ms, min %.2f ms, max %.2f ms\n", percentile(0.5), percentile(0.99),
                times.front(), times.back());
    std::printf("waiting on a 2000 ms answer: %.3f s wall, %.1f ms CPU (%.2f%% of one core), result %s\n", wall,
                cpu * 1000.0, 100.0 * cpu / wall, slowResult.ok ? "ok" : slowResult.code.c_str());
    std::printf(
        "whole process, median of %zu interleaved runs: zorv --version %.2f ms, zorv project_state %.2f ms,"
        " difference %.2f ms%s\n",
        callRuns.size(), Median(versionRuns), Median(callRuns), Median(callRuns) - Median(versionRuns),
        failedRuns ? " (some runs failed)" : "");
    std::printf(
        "process start to main: %.1f ms; main to first call done: %.1f ms (of which the first call %.1f ms,"
        " double start-up %.1f ms excluded)\n",
        ageAtMain * 1000.0, Milliseconds(firstEnd - mainStart - (doubleReady - mainStart)),
        Milliseconds(firstEnd - firstStart), Milliseconds(doubleReady - mainStart));
    std::printf("process start to first call done (double start-up excluded): %.1f ms\n",
                ageAtMain * 1000.0 + Milliseconds(firstEnd - mainStart - (doubleReady - mainStart)));
    return 0;
}
