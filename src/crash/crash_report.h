#pragma once
// The crash report: a plain text for people, UTF-8 with CRLF line ends, and the notice on stderr.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crash/crash_capture.h"
#include "crash/crash_command_line.h"
#include "crash/crash_state.h"
#include "platform/system_facts.h"

namespace wn::crash {

// Everything the report shows besides the crash itself, gathered apart from composing it.
struct CrashReportInputs {
    std::wstring product;
    std::wstring version;
    std::wstring build;
    std::wstring buildConfiguration;
    std::wstring compiler;
    std::wstring frameworkBuilt;
    std::wstring platform;
    bool configured = false;
    std::int64_t startTime = 0;
    std::int64_t now = 0;
    std::int64_t uptimeNanoseconds = 0;
    std::wstring executablePath;
    std::uint64_t processId = 0;
    std::wstring logFile;
    std::wstring systemFacts;
    std::wstring dataRoot;
    std::wstring settingsFileName;
    std::wstring uiLanguage;
    std::wstring languageSetting;
    std::wstring systemLanguage;
    std::wstring theme;
    std::wstring commandLine;
    std::vector<std::wstring> environment;
    bool configurationLockHeld = false;
    std::vector<std::pair<std::wstring, std::wstring>> configuration;
    std::vector<CrashReportSection> sections;
    std::vector<std::wstring> recentLog;
    std::wstring logTail;
    std::wstring help;
};

// "\n" line ends; values with line breaks are folded to one line.
std::wstring ComposeCrashReport(const CrashInfo& info, const std::wstring& reportPath, const CrashReportInputs& inputs);
// Gathers the inputs of this process and composes.
std::wstring BuildCrashReport(const CrashInfo& info, const std::wstring& reportPath);
CrashReportInputs GatherCrashReportInputs();

void AppendReportField(std::wstring& text, std::wstring_view key, std::wstring_view value);
void AppendIndentedReportField(std::wstring& text, std::wstring_view key, std::wstring_view value);

std::wstring FormatSystemFacts(const platform::SystemFacts& facts);

// The last part of a UTF-8 or UTF-16LE file as text, without "\r" and trailing "\n".
std::wstring ReadLogTail(const std::wstring& path, std::uint64_t limit);

// Entries NAME=value that begin with the prefix (or with "WN_"), secrets masked.
std::vector<std::wstring> SelectPrefixedEnvironment(const std::vector<std::pair<std::wstring, std::wstring>>& entries,
                                                    std::wstring_view prefix);
std::vector<std::wstring> CollectPrefixedEnvironment();
// The identity's and the settings' texts a crash reads, as they are now.
CrashNames CurrentCrashNames();
// Names holding KEY, TOKEN, SECRET or PASSWORD (any case) have their values shown as ***.
bool IsSecretName(std::wstring_view name);
// The arguments joined by blanks, each quoted as the convention reads it back, with the values of
// secret options shown as ***.
std::wstring MaskCommandLine(const std::vector<std::wstring>& arguments, ArgumentQuoting quoting);

// At most 8 sections of at most 80 lines (plus a count of the rest) of at most 400 characters.
std::vector<CrashReportSection> LimitReportSections(std::vector<CrashReportSection> sections);
std::vector<CrashReportSection> CollectReportSections();

// CRLF and UTF-8, no byte-order mark.
std::string ReportFileBytes(std::wstring_view text);
// True only when every byte was written and the file was flushed and closed.
[[nodiscard]] bool WriteReportFile(const std::wstring& path, std::wstring_view text);

// Writes the report, prints the notice and shows the dialog when enabled. A report that could not
// be written leaves no file; the notice then says so.
void HandleCrash(CrashInfo& info);

}  // namespace wn::crash
