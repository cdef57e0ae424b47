/*
 * Tests the crash report text from end to end. ComposeCrashReport turns a CrashInfo and a
 * CrashReportInputs into a fixed layout of header lines and titled sections, and ReportFileBytes
 * and WriteReportFile turn that text into the bytes on disk. The helpers that feed it are tested
 * too: folding line breaks in values, skipping empty fields, masking secret-looking environment
 * variables and command-line options, splitting and quoting Windows command lines, limiting
 * sections, formatting system facts and reading the log tail. Expected reports are spelled out in
 * full, so any change to wording, spacing or line order in the report must be mirrored here. Time
 * stamps in the expected text are built with FormatLocalTime rather than written out, because the
 * local time zone decides how they read.
 */
#include "crash/crash_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include "crash/crash_command_line.h"
#include "crash/crash_files.h"
#include "crash/crash_notice.h"
#include "platform/data_folders.h"
#include "platform/path_text.h"
#include "platform/text.h"
#include "test_support/temp_folder.h"

namespace wn::crash {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolderTest;

// Fills every optional input so each part of the report appears: line breaks inside the command
// line, an environment value and the log tail, a section with an empty title and a section with no
// lines. Times are counted in units of 10'000'000 per second, so startTime is 1'795'000'000
// seconds and now is 3'723 seconds later.
CrashReportInputs FixedInputs() {
    CrashReportInputs in;
    in.product = L"Zorvane";
    in.version = L"1.1.1.0";
    in.build = L"Nov 22 2026 14:17:40";
    in.buildConfiguration = L"Release";
    in.compiler = L"GCC 12.2.0";
    in.frameworkBuilt = L"Nov 22 2026 14:08:20";
    in.platform = L"Windows";
    in.configured = true;
    in.startTime = 1'795'000'000LL * 10'000'000LL;
    in.now = in.startTime + 3'723LL * 10'000'000LL;
    // 3'723.5 seconds is 1 h 2 min 3.5 s. The report shows "1:02:03", so the half second is
    // dropped, not rounded up.
    in.uptimeNanoseconds = 3'723'500'000'000LL;  // 1:02:03 and a half
    in.executablePath = L"C:\\Program Files\\Zorvane\\zorv.exe";
    in.processId = 4242;
    in.logFile = L"C:\\Data\\startup.log";
    in.systemFacts = L"  OS: Windows 11 10.0.22631\n";
    in.dataRoot = L"C:\\Data";
    in.settingsFileName = L"settings.json";
    in.uiLanguage = L"en";
    in.languageSetting = L"auto";
    in.systemLanguage = L"de";
    in.theme = L"dark";
    // The CR LF here and the LF in the environment value below must each come out as one space,
    // which keeps every value on a single report line.
    in.commandLine = L"zorv mcp\r\n--evil";
    in.environment = {L"ZORVANE_DATA_DIR=C:\\Data", L"ZORVANE_NOTE=two\nlines"};
    in.configuration = {{L"Renderer", L"none"}};
    // In the expected text, "Editor" keeps both of its lines, the untitled section is left out
    // entirely, and "Empty" is shown with the placeholder "(nothing to report)".
    in.sections = {{L"Editor", {L"one", L"two"}}, {L"", {L"hidden"}}, {L"Empty", {}}};
    in.logTail = L"first\n\nlast";
    in.help = L"https://example.invalid/help";
    return in;
}

// Eleven frames force the index column to hold both one-digit and two-digit numbers. Of the two
// files, which differ only in the case of their extension, the first is listed as "Minidump" and
// the second as "Companion".
CrashInfo FixedInfo() {
    CrashInfo info;
    info.kind = L"Unhandled C++ exception (std::runtime_error)";
    info.details = L"line one\r\nline two";
    info.location = L"zorv.exe!main+0x10";
    for (int i = 0; i < 11; ++i) info.frames.push_back(L"frame" + std::to_wstring(i));
    info.modules = {L"zorv.exe  base 0x0000000140000000 size 0x1000 timestamp 0x00000000"};
    info.threadId = 7;
    info.isUiThread = true;
    info.files = {L"C:\\Data\\Crashes\\x.dmp", L"C:\\Data\\Crashes\\x.DMP"};
    return info;
}

TEST(CrashReportText, LayoutByteForByte) {
    const CrashReportInputs in = FixedInputs();
    // The report path is passed apart from the inputs and appears verbatim on the "Report:" line.
    const std::wstring text = ComposeCrashReport(FixedInfo(), L"C:\\Data\\Crashes\\x.log", in);
    std::wstring expected =
        L"Zorvane crash report\n"
        L"====================\n"
        L"Product: Zorvane 1.1.1.0\n"
        L"Build: Nov 22 2026 14:17:40 (Release, GCC 12.2.0)\n"
        L"Framework: built Nov 22 2026 14:08:20\n"
        L"Platform: Windows\n"
        L"Session: started " +
        FormatLocalTime(in.startTime) + L", crashed " + FormatLocalTime(in.now) +
        L" (uptime 1:02:03)\n"
        L"Process: zorv.exe (PID 4242), thread 7 (UI thread)\n"
        L"Report: C:\\Data\\Crashes\\x.log\n"
        L"Minidump: C:\\Data\\Crashes\\x.dmp\n"
        L"Companion: C:\\Data\\Crashes\\x.DMP\n"
        L"Log: C:\\Data\\startup.log\n"
        L"\nException\n"
        L"  Kind: Unhandled C++ exception (std::runtime_error)\n"
        L"  Details: line one line two\n"
        L"  Location: zorv.exe!main+0x10\n"
        L"\nStack\n";
    // Frame indices are right-aligned in a four-character column followed by two spaces, so
    // indices 0 to 9 get three leading spaces ("   0  frame0") and index 10 gets two.
    for (int i = 0; i < 10; ++i) expected += L"   " + std::to_wstring(i) + L"  frame" + std::to_wstring(i) + L"\n";
    expected +=
        L"  10  frame10\n"
        L"\nModules\n"
        L"  zorv.exe  base 0x0000000140000000 size 0x1000 timestamp 0x00000000\n"
        L"\nSystem\n"
        L"  OS: Windows 11 10.0.22631\n"
        L"\nConfiguration\n"
        L"  Executable: C:\\Program Files\\Zorvane\\zorv.exe\n"
        L"  Data directory: C:\\Data\n"
        L"  Settings: " +
        platform::JoinPathText(L"C:\\Data", L"settings.json") +
        L"\n"
        L"  UI language: en (requested auto), system de\n"
        L"  Theme: dark\n"
        L"  Command line: zorv mcp --evil\n"
        L"  Environment: ZORVANE_DATA_DIR=C:\\Data\n"
        L"  Environment: ZORVANE_NOTE=two lines\n"
        L"  Renderer: none\n"
        L"\nEditor\n"
        L"  one\n"
        L"  two\n"
        L"\nEmpty\n"
        L"  (nothing to report)\n"
        L"\nRecent log\n"
        L"  first\n"
        L"  \n"
        L"  last\n"
        L"\nGet help: https://example.invalid/help\n";
    EXPECT_EQ(platform::WideToUtf8(text), platform::WideToUtf8(expected));

    // ReportFileBytes turns each LF into CR LF. The title line is 20 characters, so its first 22
    // bytes must end in "\r\n". No "\r\r" may appear, which shows a CR is never added in front of
    // one already there. The first LF must sit right after the first CR.
    const std::string bytes = ReportFileBytes(text);
    EXPECT_EQ(bytes.substr(0, 22), "Zorvane crash report\r\n");
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    std::size_t lf = 0;
    std::size_t crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') ++lf;
        if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
    // Equal counts mean every LF in the file has a CR in front of it, with no bare LF left
    // anywhere.
    EXPECT_EQ(lf, crlf);
}

// With most inputs left empty, empty fields vanish and each section falls back to a placeholder
// line. Product shows no version, and Build begins directly with the parenthesised configuration.
// With startTime at zero, the Session line becomes a single "Crashed:" line built from
// FormatLocalTime(0).
TEST(CrashReportText, SparseReport) {
    CrashReportInputs in;
    in.product = L"Zorvane";
    in.buildConfiguration = L"Release";
    in.compiler = L"GCC 12.2.0";
    in.frameworkBuilt = L"Nov 22 2026 14:08:20";
    in.platform = L"Linux";
    // The Process line shows only the file name of the executable: "/opt/zorv" appears as "zorv".
    in.executablePath = L"/opt/zorv";
    in.processId = 9;
    // While the lock was held, no configuration entry is printed; a note replaces them, so "Never"
    // and "shown" must not appear anywhere.
    in.configurationLockHeld = true;
    in.configuration = {{L"Never", L"shown"}};
    CrashInfo info;
    info.kind = L"abort() was called";
    // isUiThread stays false, so the Process line ends at the thread number with no "(UI thread)".
    info.threadId = 9;
    const std::wstring text = ComposeCrashReport(info, L"/d/x.log", in);
    const std::wstring expected =
        L"Zorvane crash report\n"
        L"====================\n"
        L"Product: Zorvane\n"
        L"Build: (Release, GCC 12.2.0)\n"
        L"Framework: built Nov 22 2026 14:08:20\n"
        L"Platform: Linux\n"
        L"Crashed: " +
        FormatLocalTime(0) +
        L"\n"
        L"Process: zorv (PID 9), thread 9\n"
        L"Report: /d/x.log\n"
        L"\nException\n"
        L"  Kind: abort() was called\n"
        L"\nStack\n"
        L"  (no frames captured)\n"
        L"\nSystem\n"
        L"  (not collected)\n"
        L"\nConfiguration\n"
        L"  Executable: /opt/zorv\n"
        L"  (facts unavailable: the lock was held at the time of the crash)\n"
        L"\nRecent log\n"
        L"  (nothing logged)\n";
    EXPECT_EQ(platform::WideToUtf8(text), platform::WideToUtf8(expected));
}

TEST(CrashReportText, UnderlineFollowsTheTitle) {
    CrashReportInputs in;
    in.product = L"Abcdefg";
    const std::wstring text = ComposeCrashReport(CrashInfo{}, L"", in);
    // "Abcdefg crash report" has 20 characters, and the report must open with exactly that title
    // and 20 '=' signs before the Product line.
    EXPECT_EQ(text.substr(0, text.find(L"\nProduct")), L"Abcdefg crash report\n" + std::wstring(20, L'='));
}

TEST(CrashReportText, FoldedValues) {
    // Each run of CR and LF characters, whether CR LF, a lone CR or several blank lines, becomes a
    // single space. A trailing break still leaves one trailing space instead of being trimmed.
    EXPECT_EQ(FoldLineBreaks(L"a\r\nb\rc\nd\n\n\ne"), L"a b c d e");
    EXPECT_EQ(FoldLineBreaks(L"trailing\r\n"), L"trailing ");
    std::wstring text;
    // An empty value writes nothing at all, not even the key. The indented form puts two spaces
    // before "Key:" and ends the line with LF.
    AppendReportField(text, L"Key", L"");
    AppendIndentedReportField(text, L"Key", L"");
    EXPECT_EQ(text, L"");
    AppendIndentedReportField(text, L"Key", L"v\r\nw");
    EXPECT_EQ(text, L"  Key: v w\n");
}

// Only names starting with the given prefix (matched by case, since "zorvane_x" is dropped) or
// with WN_ are kept, and PATH is dropped; entries keep their input order. A name containing key,
// token, password or secret has its value replaced by "***". As WN_Token and ZORVANE_MONKEY show,
// case does not matter and the word may sit inside a longer one.
TEST(CrashReportSecrets, EnvironmentValuesOfSecretNamesAreMasked) {
    const std::vector<std::pair<std::wstring, std::wstring>> entries = {
        {L"ZORVANE_DATA_DIR", L"/d"},    {L"ZORVANE_API_KEY", L"hunter2"},
        {L"WN_CRASH_TEST", L"av"},       {L"WN_Token", L"t0k"},
        {L"zorvane_x", L"lower"},        {L"PATH", L"/bin"},
        {L"ZORVANE_DB_PASSWORD", L"pw"}, {L"WN_SECRETS", L"s"},
        {L"ZORVANE_MONKEY", L"banana"},
    };
    EXPECT_EQ(
        SelectPrefixedEnvironment(entries, L"ZORVANE_"),
        (std::vector<std::wstring>{L"ZORVANE_DATA_DIR=/d", L"ZORVANE_API_KEY=***", L"WN_CRASH_TEST=av", L"WN_Token=***",
                                   L"ZORVANE_DB_PASSWORD=***", L"WN_SECRETS=***", L"ZORVANE_MONKEY=***"}));
}

TEST(CrashReportSecrets, CommandLineValuesOfSecretOptionsAreMasked) {
    // Each argument is masked by itself, whatever blanks or quotes its value holds, then quoted.
    struct Row {
        std::vector<std::wstring> arguments;
        const wchar_t* windows;
        const wchar_t* posix;
    };
    // An option named like a secret (--api-key, --Password, /Password) masks the whole next
    // argument, whatever it holds. A NAME=value argument keeps everything up to '=' and masks the
    // rest. Masking comes before quoting, so "***" never gets quotes, while the kept part is still
    // quoted when it needs it, as with "--my key=". "--key" with nothing after it,
    // "keyframes.json" and a "keys" directory in the program path are left alone.
    const Row rows[] = {
        {{L"zorv", L"mcp"}, L"zorv mcp", L"zorv mcp"},
        {{L"zorv", L"tool", L"--api-key", L"abc", L"--name", L"x"},
         L"zorv tool --api-key *** --name x",
         L"zorv tool --api-key *** --name x"},
        {{L"zorv", L"--api-key", L"a b", L"next"}, L"zorv --api-key *** next", L"zorv --api-key *** next"},
        {{L"zorv", L"--token=abc", L"--x=1"}, L"zorv --token=*** --x=1", L"zorv --token=*** --x=1"},
        {{L"zorv", L"--token=quoted tv2"}, L"zorv --token=***", L"zorv --token=***"},
        {{L"zorv", L"--secret=x\"y z", L"--Password", L"it's \"here\""},
         L"zorv --secret=*** --Password ***",
         L"zorv --secret=*** --Password ***"},
        {{L"C:\\p q\\zorv.exe", L"/Password", L"a b", L"next"},
         L"\"C:\\p q\\zorv.exe\" /Password *** next",
         L"'C:\\p q\\zorv.exe' /Password *** next"},
        {{L"zorv", L"PASSWORD=x"}, L"zorv PASSWORD=***", L"zorv PASSWORD=***"},
        {{L"zorv", L"--my key=v w"}, L"zorv \"--my key=\"***", L"zorv '--my key='***"},
        {{L"zorv", L"keyframes.json", L"--key"}, L"zorv keyframes.json --key", L"zorv keyframes.json --key"},
        {{L"/opt/keys/zorv", L"x"}, L"/opt/keys/zorv x", L"/opt/keys/zorv x"},
        {{L"zorv", L"--name", L"two words", L"", L"say \"hi\"", L"it's", L"a\\b\\"},
         L"zorv --name \"two words\" \"\" \"say \\\"hi\\\"\" it's a\\b\\",
         L"zorv --name 'two words' '' 'say \"hi\"' 'it'\\''s' 'a\\b\\'"},
        {{L"zorv", L"end\\ slash\\"}, L"zorv \"end\\ slash\\\\\"", L"zorv 'end\\ slash\\'"},
    };
    // The two quoting styles differ. Windows wraps an argument in double quotes only when it holds
    // blanks or quotes or is empty, escapes inner quotes with a backslash and doubles only
    // backslashes before the closing quote. Posix uses single quotes for anything with blanks,
    // quotes or backslashes, writing an inner ' as '\''.
    for (const Row& row : rows) {
        // The row's last argument labels any failure message.
        const std::string first = platform::WideToUtf8(row.arguments.back());
        EXPECT_EQ(platform::WideToUtf8(MaskCommandLine(row.arguments, ArgumentQuoting::Windows)),
                  platform::WideToUtf8(row.windows))
            << first;
        EXPECT_EQ(platform::WideToUtf8(MaskCommandLine(row.arguments, ArgumentQuoting::Posix)),
                  platform::WideToUtf8(row.posix))
            << first;
    }
}

// A Windows command line splits into the words the shell's splitter gives, and each word quoted
// for display splits back into itself.
TEST(CrashCommandLine, WindowsLinesSplitAndQuoteBack) {
    struct Row {
        const wchar_t* line;
        std::vector<std::wstring> words;
    };
    // Rows cover the splitter's rules. Backslashes are literal unless followed by a quote; 2n
    // backslashes before a quote give n backslashes and the quote opens or closes quoting; inside
    // quotes a doubled quote gives one literal quote and ends the quoted part. Blanks and tabs
    // separate words, "" is an empty word, and trailing blanks add no word. The first word is
    // split differently: quotes there take no backslash escapes, and a quoted first word ends at
    // its closing quote.
    const Row rows[] = {
        {L"zorv.exe mcp", {L"zorv.exe", L"mcp"}},
        {L"\"C:\\p q\\zorv.exe\" --api-key \"a b\"", {L"C:\\p q\\zorv.exe", L"--api-key", L"a b"}},
        {L"z \"--token=quoted tv2\"", {L"z", L"--token=quoted tv2"}},
        {L"z \"--secret=x\\\"y z\"", {L"z", L"--secret=x\"y z"}},
        {L"z --secret=x\\\"y z", {L"z", L"--secret=x\"y", L"z"}},
        {L"z a\\\\\"b c\" d", {L"z", L"a\\b c", L"d"}},
        {L"z a\\\\b \\", {L"z", L"a\\\\b", L"\\"}},
        {L"z \"\" x", {L"z", L"", L"x"}},
        {L"z \"a\"\"b\"", {L"z", L"a\"b"}},
        {L"z \"\"\" x", {L"z", L"\"", L"x"}},
        {L"z \t a\tb  ", {L"z", L"a", L"b"}},
        {L"\"C:\\a\"b c", {L"C:\\a", L"b", L"c"}},
        {L"C:\\a\\\"b c", {L"C:\\a\\\"b", L"c"}},
        {L"zorv.exe", {L"zorv.exe"}},
    };
    for (const Row& row : rows) {
        const std::vector<std::wstring> words = SplitWindowsCommandLine(row.line);
        EXPECT_EQ(words, row.words) << platform::WideToUtf8(row.line);
        // Word 0 becomes "zorv" because the program name follows its own splitting rule; only the
        // later words are quoted and split back.
        std::wstring quoted = L"zorv";
        for (std::size_t i = 1; i < row.words.size(); ++i) {
            quoted += L" " + QuoteArgument(row.words[i], ArgumentQuoting::Windows);
        }
        std::vector<std::wstring> back = row.words;
        back[0] = L"zorv";
        EXPECT_EQ(SplitWindowsCommandLine(quoted), back) << platform::WideToUtf8(quoted);
#ifdef _WIN32
        // The system's own splitter agrees.
        int count = 0;
        // CommandLineToArgvW returns its whole array in one block, which LocalFree releases after
        // the comparison.
        wchar_t** system = CommandLineToArgvW(row.line, &count);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(std::vector<std::wstring>(system, system + count), row.words) << platform::WideToUtf8(row.line);
        LocalFree(system);
#endif
    }
}

// Ten sections come back as eight. A line of 500 characters is cut to 400, and a section of 100
// lines keeps 80 plus one notice for the 100 - 80 = 20 dropped. A section of exactly 80 lines gets
// no notice.
TEST(CrashReportSections, LongSectionsAreLimited) {
    std::vector<CrashReportSection> sections(10);
    sections[0].title = L"Big";
    for (int i = 0; i < 100; ++i) sections[0].lines.push_back(std::wstring(i == 0 ? 500 : 1, L'x'));
    sections[1].lines.assign(80, L"y");
    const auto limited = LimitReportSections(sections);
    ASSERT_EQ(limited.size(), 8u);
    ASSERT_EQ(limited[0].lines.size(), 81u);
    EXPECT_EQ(limited[0].lines[0].size(), 400u);
    EXPECT_EQ(limited[0].lines[80], L"(20 more lines not shown)");
    EXPECT_EQ(limited[1].lines.size(), 80u);
}

// Memory and dedicated video memory are divided by 2^30: 34'144'990'003 gives 31.8 GB,
// 13'207'024'435 gives 12.3 GB, and 25'769'803'776 is exactly 24.0 GB. Vendor and device ids print
// as four uppercase hex digits. A software GPU prints only "(software)", and a zero refresh rate
// and a non-primary display add nothing in parentheses.
TEST(CrashReportFacts, SystemFactsLines) {
    platform::SystemFacts facts;
    facts.osName = L"Windows 11";
    facts.osVersion = L"10.0.22631";
    facts.architecture = L"x64";
    facts.cpu = L"CPU";
    facts.cores = 8;
    facts.threads = 16;
    facts.totalMem = 34'144'990'003ULL;
    facts.availMem = 13'207'024'435ULL;
    facts.gpus = {{L"GPU A", L"31.0", 0x10DE, 0x2684, 25'769'803'776ULL, false}, {L"Basic", L"", 0, 0, 0, true}};
    facts.displays = {{2560, 1440, 150, 144, true}, {1920, 1080, 100, 0, false}};
    facts.locale = L"en-US";
    EXPECT_EQ(platform::WideToUtf8(FormatSystemFacts(facts)),
              "  OS: Windows 11 10.0.22631\n"
              "  Architecture: x64\n"
              "  CPU: CPU (8 cores, 16 threads)\n"
              "  Memory: 31.8 GB installed, 12.3 GB available\n"
              "  GPU 1: GPU A (driver 31.0, 24.0 GB dedicated, 10DE:2684)\n"
              "  GPU 2: Basic (software)\n"
              "  Display 1: 2560x1440 at 150% (144 Hz, primary)\n"
              "  Display 2: 1920x1080 at 100%\n"
              "  Locale: en-US\n");
    // Architecture, Memory, GPU, Display and Locale lines are omitted when empty or zero, but the
    // CPU line stays even with no name and zero cores.
    platform::SystemFacts bare;
    bare.osVersion = L"6.1";
    bare.threads = 4;
    EXPECT_EQ(platform::WideToUtf8(FormatSystemFacts(bare)), "  OS: 6.1\n  CPU: (0 cores, 4 threads)\n");
}

// The first line joins the product, the kind and, when not empty, the details after a comma. The
// flag picks the second line's wording: the path of a written report, or the path that could not
// be written.
TEST(CrashNotice, TwoLinesNamingTheReport) {
    CrashInfo info;
    info.kind = L"Access violation";
    info.details = L"writing address 0x0000000000000010";
    EXPECT_EQ(FormatCrashNotice(L"Zorvane", info, true, L"C:\\x.log"),
              "Zorvane crashed: Access violation, writing address 0x0000000000000010\nCrash report: C:\\x.log\n");
    info.details.clear();
    EXPECT_EQ(FormatCrashNotice(L"Zorvane", info, false, L"C:\\x.log"),
              "Zorvane crashed: Access violation\nCrash report could not be written to: C:\\x.log\n");
}

class LogTailTest : public TempFolderTest {
  protected:
    // Writes the given bytes to log.txt in the test's folder and reads back at most the last limit
    // bytes, 6144 by default.
    std::wstring Tail(const std::string& bytes, std::uint64_t limit = 6144) {
        Write(folder_ / "log.txt", bytes);
        return ReadLogTail(platform::PathToWide(folder_ / "log.txt"), limit);
    }
};

TEST_F(LogTailTest, Utf8Utf16AndTruncation) {
    // CR LF becomes LF, UTF-8 is decoded, and the trailing blank lines are dropped.
    EXPECT_EQ(Tail("one\r\ntwo \xC3\xA9\r\n\n\n"), L"one\ntwo \u00E9");
    // Over the limit: the partial first line goes.
    std::string big = std::string(100, 'p') + "\nkeep\n" + std::string(6100, 'k') + "\nend";
    // big is 100 + 1 + 5 + 6100 + 4 = 6210 bytes, so the last 6144 begin inside the run of 'p'.
    // That partial line is dropped and the text starts at "keep".
    EXPECT_EQ(Tail(big), L"keep\n" + std::wstring(6100, L'k') + L"\nend");
    // Exactly the limit is read whole.
    std::string exact = "head\n" + std::string(6144 - 5, 'b');
    // exact is 5 + 6139 = 6144 bytes, so the whole file is read and the first line "head" is kept.
    EXPECT_EQ(Tail(exact), L"head\n" + std::wstring(6139, L'b'));
    // UTF-16LE with byte-order mark, and without one from an odd offset.
    std::string utf16 = "\xFF\xFE";
    // Each ASCII byte followed by a zero byte makes UTF-16LE text after the FF FE byte-order mark.
    for (char c : std::string("x\r\ny")) utf16 += std::string{c, '\0'};
    EXPECT_EQ(Tail(utf16), L"x\ny");
    std::string longUtf16;
    for (int i = 0; i < 10; ++i) longUtf16 += std::string{'l', '\0', '\n', '\0'};
    // longUtf16 is 40 bytes with no mark, and an 11-byte window begins at an odd byte. The result
    // must still decode as UTF-16, with the partial first line and the final newline dropped.
    EXPECT_EQ(Tail(longUtf16, 11), L"l\nl");
    // An empty file, a missing file and an empty path all give an empty string, not an error.
    EXPECT_EQ(Tail(""), L"");
    EXPECT_EQ(ReadLogTail(platform::PathToWide(folder_ / "missing"), 10), L"");
    EXPECT_EQ(ReadLogTail(L"", 10), L"");
}

// WriteReportFile creates the missing "sub" folder and writes UTF-8 with CR LF line ends,
// returning true. It returns false when a folder already occupies the path.
TEST_F(LogTailTest, ReportFileIsWrittenWholeOrReportedUnwritten) {
    const fs::path path = folder_ / "sub" / "r.log";
    EXPECT_TRUE(WriteReportFile(platform::PathToWide(path), L"a\nb \u00E9\n"));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "a\r\nb \xC3\xA9\r\n");
    // A folder in the way.
    fs::create_directories(folder_ / "taken.log");
    EXPECT_FALSE(WriteReportFile(platform::PathToWide(folder_ / "taken.log"), L"x"));
}

}  // namespace
}  // namespace wn::crash
