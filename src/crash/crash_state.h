#pragma once
// The process-wide state of crash reporting and the immutable snapshot a crash reads.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "crash/crash_options.h"

namespace wn::crash {

struct CrashReportSection {
    std::wstring title;
    std::vector<std::wstring> lines;
};

struct CrashAttachment {
    std::string name;  // UTF-8 file name inside the archive
    std::string bytes;
};

using CrashSectionsProviderFunction = std::function<std::vector<CrashReportSection>()>;
using CrashAttachmentsProviderFunction = std::function<std::vector<CrashAttachment>()>;

// What a crash reads of the application's identity and settings, made at configuration: a crash
// claimed while the process exits must not read what the exit frees.
struct CrashNames {
    std::wstring stemPrefix;         // of this program's crash files, as "zorvane-crash-"
    std::wstring environmentPrefix;  // of this program's environment variables, as "ZORVANE_"
    std::wstring settingsFileName;
    std::wstring uiLanguage;
    std::wstring languageSetting;
    std::wstring systemLanguage;
    std::wstring theme;
};

// One configuration, complete. Published once and never changed, so a crash can read it without
// the lock while a later configuration publishes the next one.
struct CrashSnapshot {
    CrashReportingOptions options;
    std::wstring dataRoot;  // empty when the data folders did not resolve
    std::wstring systemFacts;
    std::int64_t startTime = 0;    // 100-ns ticks since 1970
    std::int64_t startSteady = 0;  // ns
    std::uint64_t uiThreadId = 0;
    CrashNames names;
};

struct CrashState {
    std::mutex mutex;
    CrashReportingOptions options;
    bool configured = false;
    bool handlersInstalled = false;
    std::int64_t startTime = 0;
    std::int64_t startSteady = 0;
    std::wstring systemFacts;
    std::wstring dataRoot;
    std::vector<std::pair<std::wstring, std::wstring>> configuration;
    std::deque<std::wstring> recentLog;
    CrashAttachmentsProviderFunction attachmentsProvider;
    CrashSectionsProviderFunction sectionsProvider;
    std::uint64_t uiThreadId = 0;
    std::atomic<std::uint64_t> crashOwner{0};

    std::atomic<const CrashSnapshot*> snapshot{nullptr};
    // Every snapshot stays alive for the life of the process: a crash may still be reading an old one.
    std::vector<std::unique_ptr<const CrashSnapshot>> published;
};

// Created on first use and never destroyed.
CrashState& GetCrashState();

// The latest configuration; null before the first.
const CrashSnapshot* CurrentCrashSnapshot();

// Completes the options and stores them, the system facts, the start times (first time only)
// and the calling thread as the UI thread, then publishes a snapshot with the names. The caller
// above decides whether the dialog is suppressed, formats the facts and makes the names.
void ApplyCrashReportingOptions(CrashReportingOptions options, bool dialogSuppressed, std::wstring systemFacts,
                                CrashNames names);

// The defaults filled into the caller's options, the dialog turned off when suppressed; dataRoot
// receives the resolved data root (or empty).
CrashReportingOptions CompleteCrashReportingOptions(CrashReportingOptions options, bool dialogSuppressed,
                                                    std::wstring* dataRoot);

CrashSectionsProviderFunction& CrashSectionsProvider();
CrashAttachmentsProviderFunction& CrashAttachmentsProvider();

// Wall clock in 100-ns ticks since 1970 and the steady clock in ns.
std::int64_t WallClockTicks();
std::int64_t SteadyNanoseconds();

}  // namespace wn::crash
