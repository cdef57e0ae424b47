/*
 * Composes the plain-text crash report, writes it and prints the stderr notice.
 * GatherCrashReportInputs collects everything the report needs: the configuration snapshot, live
 * names, masked arguments and environment, the shared state under a try-lock, provider sections
 * and a log tail. ComposeCrashReport then lays these out in fixed sections. HandleCrash fixes the
 * order: compose first, then let BeginCrashReportWrite decide whether writing may still go on,
 * then write the file as CRLF UTF-8, print the notice, mark the step done, and only then show the
 * dialog. Secret-looking names are masked in MaskCommandLine and SelectPrefixedEnvironment before
 * any text is built.
 */
#include "crash/crash_report.h"

#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "crash/crash_bound.h"
#include "crash/crash_dialog.h"
#include "crash/crash_dialog_model.h"
#include "crash/crash_files.h"
#include "crash/crash_notice.h"
#include "crash/crash_platform.h"
#include "crash/crash_step.h"
#include "crash/crash_wait.h"
#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/environment.h"
#include "platform/path_text.h"
#include "platform/system_facts.h"
#include "platform/text.h"
#include "platform/theme.h"
#include "platform/translation.h"

namespace wn::crash {

namespace {

// Bytes read from the end of the log file, used only when no in-memory recent log could be copied.
constexpr std::uint64_t kReportLogTailBytes = 6144;

// Formats into a stack buffer of 160 wide characters; every caller here passes a short format with
// a few numbers.
std::wstring Printf(const wchar_t* format, auto... values) {
    wchar_t buffer[160];
    std::swprintf(buffer, 160, format, values...);
    return buffer;
}

// Cuts at the last slash of either kind, so Windows and POSIX paths both work. A path with no
// slash is returned whole.
std::wstring FileNameOf(std::wstring_view path) {
    const std::size_t at = path.find_last_of(L"\\/");
    return std::wstring(at == std::wstring_view::npos ? path : path.substr(at + 1));
}

// Clang is tested first because it also defines __GNUC__.
std::wstring CompilerText() {
#if defined(__clang__)
    return Printf(L"Clang %d.%d.%d", __clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    return Printf(L"GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    return L"an unknown compiler";
#endif
}

// Hours do not wrap at 24. For example, 93,784 seconds gives "26:03:04".
std::wstring Uptime(std::int64_t nanoseconds) {
    const long long seconds = nanoseconds / 1'000'000'000;
    return Printf(L"%lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

// Frames and modules are folded so each stays on one line, and frame indexes are padded to two
// places. Empty kind, details or location fields are left out by AppendIndentedReportField.
void AppendExceptionAndStack(std::wstring& text, const CrashInfo& info) {
    text += L"\nException\n";
    AppendIndentedReportField(text, L"Kind", info.kind);
    AppendIndentedReportField(text, L"Details", info.details);
    AppendIndentedReportField(text, L"Location", info.location);
    text += L"\nStack\n";
    if (info.frames.empty()) text += L"  (no frames captured)\n";
    for (std::size_t i = 0; i < info.frames.size(); ++i) {
        text += Printf(L"  %2zu  ", i) + FoldLineBreaks(info.frames[i]) + L"\n";
    }
    if (!info.modules.empty()) {
        text += L"\nModules\n";
        for (const std::wstring& module : info.modules) text += L"  " + FoldLineBreaks(module) + L"\n";
    }
}

void AppendConfiguration(std::wstring& text, const CrashReportInputs& in) {
    text += L"\nConfiguration\n";
    AppendIndentedReportField(text, L"Executable", in.executablePath);
    AppendIndentedReportField(text, L"Data directory", in.dataRoot);
    if (!in.dataRoot.empty()) {
        AppendIndentedReportField(text, L"Settings", platform::JoinPathText(in.dataRoot, in.settingsFileName));
    }
    std::wstring language = in.uiLanguage;
    // The requested language appears only when it is set and differs. For example, ui "de",
    // setting "fr" and system "en" give "de (requested fr), system en".
    if (!in.languageSetting.empty() && in.languageSetting != in.uiLanguage) {
        language += L" (requested " + in.languageSetting + L")";
    }
    if (!in.systemLanguage.empty()) language += L", system " + in.systemLanguage;
    AppendIndentedReportField(text, L"UI language", language);
    AppendIndentedReportField(text, L"Theme", in.theme);
    AppendIndentedReportField(text, L"Command line", in.commandLine);
    for (const std::wstring& entry : in.environment) AppendIndentedReportField(text, L"Environment", entry);
    // When the try-lock in GatherCrashReportInputs failed, the configuration map was never copied,
    // so a note stands in its place.
    if (in.configurationLockHeld) {
        text += L"  (facts unavailable: the lock was held at the time of the crash)\n";
    } else {
        for (const auto& [key, value] : in.configuration) AppendIndentedReportField(text, key, value);
    }
}

void AppendSectionsAndLog(std::wstring& text, const CrashReportInputs& in) {
    for (const CrashReportSection& section : in.sections) {
        if (section.title.empty()) continue;
        text += L"\n" + FoldLineBreaks(section.title) + L"\n";
        if (section.lines.empty()) text += L"  (nothing to report)\n";
        for (const std::wstring& line : section.lines) text += L"  " + FoldLineBreaks(line) + L"\n";
    }
    text += L"\nRecent log\n";
    if (!in.recentLog.empty()) {
        for (const std::wstring& line : in.recentLog) text += L"  " + FoldLineBreaks(line) + L"\n";
    } else if (!in.logTail.empty()) {
        // ReadLogTail has already removed the CRs and trailing newlines. The last line therefore
        // has no LF, and the loop ends on npos after writing it.
        std::wstring_view rest = in.logTail;
        while (true) {
            const std::size_t end = rest.find(L'\n');
            text += L"  " + std::wstring(rest.substr(0, end)) + L"\n";
            if (end == std::wstring_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    } else {
        text += L"  (nothing logged)\n";
    }
    if (!in.help.empty()) text += L"\nGet help: " + FoldLineBreaks(in.help) + L"\n";
}

// Only the text is upper-cased, so word must already be upper case, as IsSecretName's words are.
bool ContainsNoCase(std::wstring_view text, std::wstring_view word) {
    if (word.size() > text.size()) return false;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            same = std::towupper(static_cast<std::wint_t>(text[at + i])) == static_cast<std::wint_t>(word[i]);
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

// An empty value writes nothing, not even the key. Line breaks in the value are folded, so each
// field stays one line.
void AppendReportField(std::wstring& text, std::wstring_view key, std::wstring_view value) {
    if (value.empty()) return;
    text += key;
    text += L": ";
    text += FoldLineBreaks(value);
    text += L"\n";
}

void AppendIndentedReportField(std::wstring& text, std::wstring_view key, std::wstring_view value) {
    if (value.empty()) return;
    text += L"  ";
    AppendReportField(text, key, value);
}

// For example, product "Foo" gives the title "Foo crash report", underlined by 16 '=' signs to
// match its length.
std::wstring ComposeCrashReport(const CrashInfo& info, const std::wstring& reportPath, const CrashReportInputs& in) {
    std::wstring text;
    text.reserve(16384);
    const std::wstring title = FoldLineBreaks(in.product) + L" crash report";
    text += title + L"\n" + std::wstring(title.size(), L'=') + L"\n";
    AppendReportField(text, L"Product", in.version.empty() ? in.product : in.product + L" " + in.version);
    // Without a build id the field starts at the parenthesis that holds configuration and
    // compiler.
    AppendReportField(
        text, L"Build",
        (in.build.empty() ? L"" : in.build + L" ") + L"(" + in.buildConfiguration + L", " + in.compiler + L")");
    AppendReportField(text, L"Framework", L"built " + in.frameworkBuilt);
    AppendReportField(text, L"Platform", in.platform);
    // Start time and uptime exist only when configuration made a snapshot; otherwise only the
    // crash time is known.
    if (in.configured) {
        AppendReportField(text, L"Session",
                          L"started " + FormatLocalTime(in.startTime) + L", crashed " + FormatLocalTime(in.now) +
                              L" (uptime " + Uptime(in.uptimeNanoseconds) + L")");
    } else {
        AppendReportField(text, L"Crashed", FormatLocalTime(in.now));
    }
    AppendReportField(text, L"Process",
                      FileNameOf(in.executablePath) +
                          Printf(L" (PID %llu), thread %llu", static_cast<unsigned long long>(in.processId),
                                 static_cast<unsigned long long>(info.threadId)) +
                          (info.isUiThread ? L" (UI thread)" : L""));
    AppendReportField(text, L"Report", reportPath);
    for (const std::wstring& file : info.files) {
        // A file ending in ".dmp" is labelled Minidump and any other file Companion. The suffix
        // test is case-sensitive.
        const bool dump = file.size() >= 4 && file.compare(file.size() - 4, 4, L".dmp") == 0;
        AppendReportField(text, dump ? L"Minidump" : L"Companion", file);
    }
    AppendReportField(text, L"Log", in.logFile);
    AppendExceptionAndStack(text, info);
    text += L"\nSystem\n";
    // The facts are inserted as they are, so they must already be indented lines each ending in a
    // newline, as FormatSystemFacts produces.
    text += in.systemFacts.empty() ? std::wstring(L"  (not collected)\n") : in.systemFacts;
    AppendConfiguration(text, in);
    AppendSectionsAndLog(text, in);
    return text;
}

// Values come from the snapshot when configuration ran; otherwise defaults or live lookups fill
// in. The shared state is only try-locked and never waited on, so the crash may have happened
// while its mutex was held. The lock is released before the sections provider runs.
CrashReportInputs GatherCrashReportInputs() {
    CrashReportInputs in;
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    in.product = CrashProductName();
#ifdef NDEBUG
    in.buildConfiguration = L"Release";
#else
    in.buildConfiguration = L"Debug";
#endif
    in.compiler = CompilerText();
    // __DATE__ and __TIME__ give the moment this file was compiled.
    in.frameworkBuilt = platform::Utf8ToWide(__DATE__ " " __TIME__);
    in.platform = PlatformName();
    in.now = WallClockTicks();
    if (snapshot) {
        in.version = snapshot->options.version;
        in.build = snapshot->options.build;
        in.configured = true;
        in.startTime = snapshot->startTime;
        // Uptime is measured on the steady clock, so wall-clock changes since start do not skew
        // it.
        in.uptimeNanoseconds = SteadyNanoseconds() - snapshot->startSteady;
        in.logFile = snapshot->options.logFile;
        in.systemFacts = snapshot->systemFacts;
        in.dataRoot = snapshot->dataRoot;
        in.help = snapshot->options.help;
    }
    in.executablePath = platform::RunningExecutablePath().value_or(std::wstring());
    in.processId = CurrentProcessId();
    // Made at configuration: the identity and the settings are freed when the process exits.
    const CrashNames names = snapshot ? snapshot->names : CurrentCrashNames();
    in.settingsFileName = names.settingsFileName;
    in.uiLanguage = names.uiLanguage;
    in.languageSetting = names.languageSetting;
    in.systemLanguage = names.systemLanguage;
    in.theme = names.theme;
#ifdef _WIN32
    in.commandLine = MaskCommandLine(ProcessArguments(), ArgumentQuoting::Windows);
#else
    in.commandLine = MaskCommandLine(ProcessArguments(), ArgumentQuoting::Posix);
#endif
    in.environment = CollectPrefixedEnvironment();

    CrashState& state = GetCrashState();
    // If another thread holds the mutex, or this thread held it when it crashed, try_to_lock
    // returns at once instead of deadlocking.
    std::unique_lock lock(state.mutex, std::try_to_lock);
    in.configurationLockHeld = !lock.owns_lock();
    if (lock.owns_lock()) {
        in.configuration = state.configuration;
        in.recentLog.assign(state.recentLog.begin(), state.recentLog.end());
        lock.unlock();
    }
    in.sections = CollectReportSections();
    // The log file is read only when no recent lines were copied, whether the in-memory log was
    // empty or the lock could not be had.
    if (in.recentLog.empty()) in.logTail = ReadLogTail(in.logFile, kReportLogTailBytes);
    return in;
}

std::wstring BuildCrashReport(const CrashInfo& info, const std::wstring& reportPath) {
    return ComposeCrashReport(info, reportPath, GatherCrashReportInputs());
}

// Each field is left out when it is empty. Zero core and thread counts drop the parenthesis, and
// zero total memory drops the Memory line.
std::wstring FormatSystemFacts(const platform::SystemFacts& facts) {
    std::wstring text;
    text.reserve(1024);
    std::wstring os = facts.osName;
    if (!facts.osVersion.empty()) os += (os.empty() ? L"" : L" ") + facts.osVersion;
    AppendIndentedReportField(text, L"OS", os);
    AppendIndentedReportField(text, L"Architecture", facts.architecture);
    AppendIndentedReportField(text, L"Computer", facts.computer);
    std::wstring cpu = facts.cpu;
    if (facts.cores != 0 || facts.threads != 0) {
        // For example, cpu "X" with 8 cores and 16 threads gives "X (8 cores, 16 threads)". With
        // no CPU name it gives "(8 cores, 16 threads)".
        cpu += Printf(L"%ls%u cores, %u threads)", cpu.empty() ? L"(" : L" (", facts.cores, facts.threads);
    }
    AppendIndentedReportField(text, L"CPU", cpu);
    if (facts.totalMem != 0) {
        constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;
        // Byte counts are divided by 2^30. For example, 17,179,869,184 bytes shows as "16.0 GB".
        std::wstring memory = Printf(L"%.1f GB", static_cast<double>(facts.totalMem) / kGiB) + L" installed";
        if (facts.availMem != 0) {
            memory += L", " + Printf(L"%.1f GB", static_cast<double>(facts.availMem) / kGiB) + L" available";
        }
        AppendIndentedReportField(text, L"Memory", memory);
    }
    for (std::size_t i = 0; i < facts.gpus.size(); ++i) {
        const platform::GpuInfo& gpu = facts.gpus[i];
        std::vector<std::wstring> details;
        if (!gpu.driver.empty()) details.push_back(L"driver " + gpu.driver);
        if (gpu.dedicated != 0) {
            details.push_back(Printf(L"%.1f GB", static_cast<double>(gpu.dedicated) / (1024.0 * 1024.0 * 1024.0)) +
                              L" dedicated");
        }
        // Ids are written as four hex digits each. For example, vendor 0x1234 and device 0xABCD
        // give "1234:ABCD"; a zero vendor leaves both out.
        if (gpu.vendor != 0) details.push_back(Printf(L"%04X:%04X", gpu.vendor, gpu.device));
        if (gpu.software) details.push_back(L"software");
        std::wstring line = gpu.name;
        // The details follow the name as " (a, b)". When there are none, the name stands bare.
        for (std::size_t d = 0; d < details.size(); ++d) line += (d == 0 ? L" (" : L", ") + details[d];
        if (!details.empty()) line += L")";
        AppendIndentedReportField(text, Printf(L"GPU %zu", i + 1), line);
    }
    for (std::size_t i = 0; i < facts.displays.size(); ++i) {
        const platform::DisplayInfo& display = facts.displays[i];
        std::vector<std::wstring> extras;
        if (display.refreshHz != 0) extras.push_back(Printf(L"%d Hz", display.refreshHz));
        if (display.primary) extras.push_back(L"primary");
        // For example, a line reads "2560x1440 at 150% (144 Hz, primary)". A zero refresh rate
        // leaves the Hz part out.
        std::wstring line = Printf(L"%dx%d at %d%%", display.width, display.height, display.scalePercent);
        for (std::size_t e = 0; e < extras.size(); ++e) line += (e == 0 ? L" (" : L", ") + extras[e];
        if (!extras.empty()) line += L")";
        AppendIndentedReportField(text, Printf(L"Display %zu", i + 1), line);
    }
    AppendIndentedReportField(text, L"Locale", facts.locale);
    return text;
}

// Returns up to limit bytes from the end of the file as text, read as UTF-16LE or UTF-8. An empty
// path, a zero limit, or a file that is empty or cannot be opened gives an empty string.
std::wstring ReadLogTail(const std::wstring& path, std::uint64_t limit) {
    if (path.empty() || limit == 0) return {};
    std::ifstream file(platform::PathFromWide(path), std::ios::binary | std::ios::ate);
    if (!file) return {};
    const std::streamoff size = file.tellg();
    if (size <= 0) return {};
    const std::uint64_t total = static_cast<std::uint64_t>(size);
    const bool truncated = total > limit;
    const std::uint64_t start = truncated ? total - limit : 0;
    // For example, a 10,000-byte file with limit 6144 is read from offset 3856. gcount shrinks the
    // buffer if fewer bytes arrive.
    std::string bytes(static_cast<std::size_t>(total - start), '\0');
    file.seekg(static_cast<std::streamoff>(start));
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));

    std::size_t first = 0;
    // The UTF-16LE byte order mark is skipped. It can only be seen when the read starts at offset
    // 0.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        first = 2;
    }
    // UTF-16LE is told by the high byte of its first whole unit, so a read from an odd offset
    // looks one byte further.
    const std::size_t aligned = first + (start % 2 == 1 ? 1 : 0);
    std::wstring text;
    // The text is taken as UTF-16LE when the high byte of the first whole unit is zero, as it is
    // for ASCII text. For example, start 3857 is odd, so that unit begins at buffer byte 1.
    if (bytes.size() >= aligned + 2 && bytes[aligned + 1] == '\0') {
        first = aligned;
        for (std::size_t i = first; i + 1 < bytes.size(); i += 2) {
            text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
    } else {
        text = platform::Utf8ToWide(std::string_view(bytes).substr(first));
    }
    // A cut read most likely starts mid-line, so everything up to the first newline is dropped. A
    // tail with no newline at all is kept whole.
    if (truncated && !text.empty()) {
        const std::size_t newline = text.find(L'\n');
        if (newline != std::wstring::npos) text.erase(0, newline + 1);
    }
    // CRs are removed and trailing newlines trimmed, so callers can split on LF alone.
    std::erase(text, L'\r');
    while (!text.empty() && text.back() == L'\n') text.pop_back();
    return text;
}

// The test is a case-insensitive substring match, so "api_key" and "MyToken" both count as secret.
bool IsSecretName(std::wstring_view name) {
    for (const wchar_t* word : {L"KEY", L"TOKEN", L"SECRET", L"PASSWORD"}) {
        if (ContainsNoCase(name, word)) return true;
    }
    return false;
}

// Entries whose "name=value" starts with prefix or with "WN_" are kept, in the order given; an
// empty prefix matches every entry. A secret-looking name keeps its name, but its value becomes
// ***.
std::vector<std::wstring> SelectPrefixedEnvironment(const std::vector<std::pair<std::wstring, std::wstring>>& entries,
                                                    std::wstring_view prefix) {
    std::vector<std::wstring> selected;
    for (const auto& [name, value] : entries) {
        const std::wstring entry = name + L"=" + value;
        const bool ours = entry.starts_with(prefix) || (entry.size() > 2 && entry.starts_with(L"WN_"));
        if (!ours) continue;
        selected.push_back(IsSecretName(name) ? name + L"=***" : entry);
    }
    return selected;
}

// These are the live lookups used when no snapshot exists. The environment prefix is the
// upper-case internal name plus "_".
CrashNames CurrentCrashNames() {
    CrashNames names;
    names.stemPrefix = CrashStemPrefix();
    names.environmentPrefix = InternalNameUpperCase() + L"_";
    names.settingsFileName = platform::AppIdentity::Current().settingsFileName;
    names.uiLanguage = platform::CopyCurrentLanguage();
    names.languageSetting = platform::LanguageSetting();
    names.systemLanguage = platform::SystemLanguage();
    names.theme = platform::Utf8ToWide(platform::ThemeSetting());
    return names;
}

std::vector<std::wstring> CollectPrefixedEnvironment() {
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    const std::wstring prefix = snapshot ? snapshot->names.environmentPrefix : InternalNameUpperCase() + L"_";
    std::vector<std::pair<std::wstring, std::wstring>> entries;
    for (const auto& [name, value] : platform::ListEnvironment()) {
        entries.emplace_back(platform::Utf8ToWide(name), platform::Utf8ToWide(value));
    }
    return SelectPrefixedEnvironment(entries, prefix);
}

// For example, prog --token=abc --password x -v becomes, quoting aside, prog --token=***
// --password *** -v.
std::wstring MaskCommandLine(const std::vector<std::wstring>& arguments, ArgumentQuoting quoting) {
    // Each argument by itself, so a value with blanks or quotes is masked whole: "--name=value"
    // and "--name value" forms. The program's path comes first and is never an option.
    std::wstring masked;
    bool maskNext = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view word = arguments[i];
        const std::size_t equals = word.find(L'=');
        if (i != 0) masked += L' ';
        if (maskNext) {
            masked += L"***";
            maskNext = false;
        } else if (i != 0 && equals != std::wstring_view::npos && IsSecretName(word.substr(0, equals))) {
            masked += QuoteArgument(word.substr(0, equals + 1), quoting) + L"***";
        } else {
            masked += QuoteArgument(word, quoting);
            // Only a dash or slash option without '=' masks the argument after it. A secret word
            // inside a plain value leaves the next argument alone.
            maskNext = i != 0 && (word.starts_with(L"-") || word.starts_with(L"/")) &&
                       equals == std::wstring_view::npos && IsSecretName(word);
        }
    }
    return masked;
}

// Keeps at most 8 sections and 80 lines per section, plus one count line. For example, 100 lines
// become 80 and "(20 more lines not shown)", and exactly 81 become 80 and "(1 more lines not
// shown)". Any line longer than 400 characters is cut to 400.
std::vector<CrashReportSection> LimitReportSections(std::vector<CrashReportSection> sections) {
    if (sections.size() > 8) sections.resize(8);
    for (CrashReportSection& section : sections) {
        if (section.lines.size() >= 81) {
            const std::size_t dropped = section.lines.size() - 80;
            section.lines.resize(80);
            section.lines.push_back(L"(" + std::to_wstring(dropped) + L" more lines not shown)");
        }
        for (std::wstring& line : section.lines) {
            if (line.size() > 400) line.resize(400);
        }
    }
    return sections;
}

std::vector<CrashReportSection> CollectReportSections() {
    // With no provider registered there are no sections. Otherwise ReadSectionsWithinShare runs
    // the provider, and its result is limited before use.
    const CrashSectionsProviderFunction& provider = CrashSectionsProvider();
    if (!provider) return {};
    return LimitReportSections(ReadSectionsWithinShare(provider));
}

// Each LF gets a CR before it. The reserve allows for one line in every 32 characters.
std::string ReportFileBytes(std::wstring_view text) {
    std::wstring crlf;
    crlf.reserve(text.size() + text.size() / 32);
    for (wchar_t c : text) {
        if (c == L'\n') crlf += L'\r';
        crlf += c;
    }
    return platform::WideToUtf8(crlf);
}

// Missing parent folders are created and any error there is ignored, because the open that follows
// reports it. Success needs both the write with its flush and the close to succeed.
bool WriteReportFile(const std::wstring& path, std::wstring_view text) {
    const std::filesystem::path file = platform::PathFromWide(path);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string bytes = ReportFileBytes(text);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const bool wrote = static_cast<bool>(out);
    out.close();
    return wrote && !out.fail();
}

// A thread id of 0 means none was recorded, so the current thread's id is used. It is then
// compared with the snapshot's UI thread id.
void HandleCrash(CrashInfo& info) {
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    if (info.threadId == 0) info.threadId = CurrentThreadId();
    info.isUiThread = snapshot != nullptr && snapshot->uiThreadId == info.threadId;
    const std::wstring reportPath = CrashFilePath(L"log");
    const std::wstring text = BuildCrashReport(info, reportPath);
    // Past the bound the report was given up, and its notice printed, while this was composed.
    if (!BeginCrashReportWrite()) return;
    // An empty report path, the WriteFails test mode or a failed write all count as not written.
    // The log file name is then discarded, and the notice says the report could not be written.
    const bool written = !reportPath.empty() && CrashWorkerTestMode() != CrashWorkerTest::WriteFails &&
                         WriteReportFile(reportPath, text);
    if (written) {
        NoteCrashReportWritten();
    } else {
        DiscardCrashFile(L"log");
    }
    const std::string notice = FormatCrashNotice(CrashProductName(), info, written, reportPath);
    // fwrite and fflush send the notice out before NoteCrashNoticePrinted and the step being
    // marked done.
    std::fwrite(notice.data(), 1, notice.size(), stderr);
    std::fflush(stderr);
    NoteCrashNoticePrinted();
    // The files are done: the dialog stays open for as long as the user keeps it.
    MarkCrashStepDone();
    // The dialog appears only when a snapshot exists and its options ask for one. Its model is
    // built from the same text that was written to the file.
    if (snapshot != nullptr && snapshot->options.showDialog) ShowCrashDialog(BuildCrashDialogModel(text, reportPath));
}

}  // namespace wn::crash
