/*
 * Holds the one process-wide crash state and turns each configuration into an immutable snapshot
 * that a crash can read without the lock. ApplyCrashReportingOptions first completes the caller's
 * options: product name, crash and log folders, and the dialog flag. It then stores them under the
 * mutex, with the start times of the first call only, and publishes a new CrashSnapshot with a
 * release store. CurrentCrashSnapshot reads that store with acquire. Every snapshot is kept in the
 * state's list, so a pointer a crash read earlier stays valid.
 */
#include "crash/crash_state.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "crash/crash_platform.h"
#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/path_text.h"

namespace wn::crash {

namespace {

// A relative folder would follow the current directory around; without a way to anchor it the
// folder is dropped and no crash files are written.
std::wstring AbsoluteFolder(const std::wstring& folder) {
    // An empty folder stays empty and an absolute one is returned unchanged. A relative one is
    // resolved against the current directory and normalised.
    if (folder.empty()) return folder;
    const std::filesystem::path path = platform::PathFromWide(folder);
    if (path.is_absolute()) return folder;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || !absolute.is_absolute()) return {};
    return platform::PathToWide(absolute.lexically_normal());
}

}  // namespace

CrashState& GetCrashState() {
    // Allocated and never deleted, so the state outlives every static destructor and a crash
    // during exit can still use it.
    static CrashState* state = new CrashState;
    return *state;
}

const CrashSnapshot* CurrentCrashSnapshot() {
    return GetCrashState().snapshot.load(std::memory_order_acquire);
}

std::int64_t WallClockTicks() {
    using namespace std::chrono;
    // Counts 100 ns ticks since the system clock's epoch, so one second is 10,000,000 ticks.
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SteadyNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

CrashReportingOptions CompleteCrashReportingOptions(CrashReportingOptions options, bool dialogSuppressed,
                                                    std::wstring* dataRoot) {
    const auto& identity = platform::AppIdentity::Current();
    if (options.productName.empty()) options.productName = identity.displayName;
    std::wstring root;
    const bool callerFolder = !options.crashDirectory.empty();
    // The data folders are resolved only when one of the two paths is missing, and a path the
    // caller gave is kept.
    if (options.crashDirectory.empty() || options.logFile.empty()) {
        if (auto folders = platform::ResolveDataFolders()) {
            root = folders->root;
            if (options.crashDirectory.empty())
                options.crashDirectory = platform::JoinPathText(folders->root, L"Crashes");
            if (options.logFile.empty()) options.logFile = folders->startupLog;
        }
    }
    // When the data folders did not resolve, the crash folder falls back to one built from the
    // user's temporary folder and the internal name. An unknown temporary folder is passed as an
    // empty string.
    if (options.crashDirectory.empty()) {
        options.crashDirectory =
            FallbackCrashFolder(platform::UserTempFolder().value_or(std::wstring()), identity.internalName);
    }
    options.crashDirectory = AbsoluteFolder(options.crashDirectory);
    // A folder the caller chose lies in the data folder by convention; the temporary fallback does not.
    if (root.empty() && callerFolder && !options.crashDirectory.empty()) {
        root = platform::PathToWide(platform::PathFromWide(options.crashDirectory).parent_path());
    }
    if (options.showDialog && dialogSuppressed) options.showDialog = false;
    if (dataRoot) *dataRoot = root;
    return options;
}

void ApplyCrashReportingOptions(CrashReportingOptions options, bool dialogSuppressed, std::wstring systemFacts,
                                CrashNames names) {
    std::wstring dataRoot;
    options = CompleteCrashReportingOptions(std::move(options), dialogSuppressed, &dataRoot);

    CrashState& state = GetCrashState();
    std::lock_guard lock(state.mutex);
    // Only the first configuration sets the start times, so uptime is always measured from it.
    if (!state.configured) {
        state.startTime = WallClockTicks();
        state.startSteady = SteadyNanoseconds();
    }
    state.options = std::move(options);
    state.systemFacts = std::move(systemFacts);
    state.dataRoot = std::move(dataRoot);
    state.configured = true;
    // Recorded on every call, so the thread of the latest configuration counts as the UI thread.
    state.uiThreadId = CurrentThreadId();

    auto snapshot = std::make_unique<CrashSnapshot>();
    snapshot->options = state.options;
    snapshot->dataRoot = state.dataRoot;
    snapshot->systemFacts = state.systemFacts;
    snapshot->startTime = state.startTime;
    snapshot->startSteady = state.startSteady;
    snapshot->uiThreadId = state.uiThreadId;
    snapshot->names = std::move(names);
    // The snapshot is fully built before the release store. Moving the unique_ptr into published
    // moves only the pointer, so the stored address stays valid.
    state.snapshot.store(snapshot.get(), std::memory_order_release);
    state.published.push_back(std::move(snapshot));
}

CrashSectionsProviderFunction& CrashSectionsProvider() {
    return GetCrashState().sectionsProvider;
}

CrashAttachmentsProviderFunction& CrashAttachmentsProvider() {
    return GetCrashState().attachmentsProvider;
}

}  // namespace wn::crash
