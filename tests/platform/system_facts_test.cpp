/*
 * Checks the pure rules that turn raw system data into displayable facts, then collects and prints
 * the facts of the machine running the tests. The rule tests cover product-name and version text,
 * architecture names, DPI scale, locale and language, gigabyte text, registry trimming, and
 * parsers for os-release, cpuinfo and meminfo text. The live test only asserts invariants that
 * hold on any machine, plus stricter checks chosen by platform.
 */
#include "platform/system_facts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <regex>
#include <string>

#include "platform/text.h"

using namespace wn::platform;

namespace {

TEST(SystemFactsRules, ProductNameFromBuild22000) {
    // Only a name starting "Windows 10" with build 22000 or higher becomes "Windows 11". "Windows
    // 1", a server name and a name with a prefix pass through unchanged, and an empty name becomes
    // "Windows" whatever the build.
    const std::tuple<std::wstring, std::uint32_t, std::wstring> cases[] = {
        {L"Windows 10 Pro", 22000, L"Windows 11 Pro"},
        {L"Windows 10 Pro", 22631, L"Windows 11 Pro"},
        {L"Windows 10 Pro", 21999, L"Windows 10 Pro"},
        {L"Windows 10", 22000, L"Windows 11"},
        {L"Windows 1", 22000, L"Windows 1"},
        {L"Windows Server 2022", 22000, L"Windows Server 2022"},
        {L"Microsoft Windows 10", 22000, L"Microsoft Windows 10"},
        {L"", 22631, L"Windows"},
        {L"", 0, L"Windows"},
    };
    for (const auto& [name, build, expected] : cases) EXPECT_EQ(OsProductName(name, build), expected) << build;
}

TEST(SystemFactsRules, VersionText) {
    // The fourth part is left out when the revision is 0, and the parenthesised display version is
    // left out when empty; an all-default version prints as "0.0.0".
    EXPECT_EQ(OsVersionText({10, 0, 22631}, 4317, L"23H2"), L"10.0.22631.4317 (23H2)");
    EXPECT_EQ(OsVersionText({10, 0, 22631}, 0, L"23H2"), L"10.0.22631 (23H2)");
    EXPECT_EQ(OsVersionText({10, 0, 19045}, 3803, L""), L"10.0.19045.3803");
    EXPECT_EQ(OsVersionText({}, 0, L""), L"0.0.0");
}

TEST(SystemFactsRules, ArchitectureNames) {
    // Value 9 names the same architecture as the process, so it prints bare. Every other value,
    // including 6, which has no name and reads "unknown", is shown as "<name> running a x64
    // process".
    const std::pair<std::uint16_t, std::wstring> cases[] = {
        {0, L"x86 running a x64 process"},    {5, L"arm running a x64 process"},     {9, L"x64"},
        {12, L"arm64 running a x64 process"}, {6, L"unknown running a x64 process"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ArchitectureText(ArchitectureName(value), L"x64"), expected) << value;
    }
    // Machine strings map onto the same names as the numeric codes; an unlisted one such as
    // riscv64 gives "unknown".
    EXPECT_EQ(ArchitectureFromMachine("x86_64"), L"x64");
    EXPECT_EQ(ArchitectureFromMachine("aarch64"), L"arm64");
    EXPECT_EQ(ArchitectureFromMachine("i686"), L"x86");
    EXPECT_EQ(ArchitectureFromMachine("armv7l"), L"arm");
    EXPECT_EQ(ArchitectureFromMachine("riscv64"), L"unknown");
}

TEST(SystemFactsRules, ComputerScaleLanguageGigabytesRegistryText) {
    // Manufacturer and model are joined with one space, and an empty side is dropped rather than
    // leaving a stray space.
    EXPECT_EQ(ComputerText(L"", L"Model A"), L"Model A");
    EXPECT_EQ(ComputerText(L"Maker", L""), L"Maker");
    EXPECT_EQ(ComputerText(L"Maker", L"Model A"), L"Maker Model A");

    // The scale is dpi × 100 / 96, so 120 gives 125 and 144 gives 150. A dpi of 0 falls back to
    // 100, which is also a default DisplayInfo's scale.
    EXPECT_EQ(ScalePercentForDpi(96), 100);
    EXPECT_EQ(ScalePercentForDpi(120), 125);
    EXPECT_EQ(ScalePercentForDpi(144), 150);
    EXPECT_EQ(ScalePercentForDpi(192), 200);
    EXPECT_EQ(ScalePercentForDpi(0), 100);
    EXPECT_EQ(DisplayInfo{}.scalePercent, 100);

    // The language is the part before the first '-' or '_', lower-cased. An empty string or a
    // leading separator gives no language part, so the answer is "en".
    const std::pair<std::wstring, std::wstring> languages[] = {
        {L"en-US", L"en"}, {L"zh-Hant-TW", L"zh"}, {L"zh-Hans-CN", L"zh"}, {L"pt_BR", L"pt"},
        {L"DE", L"de"},    {L"", L"en"},           {L"-x", L"en"},
    };
    for (const auto& [locale, language] : languages) EXPECT_EQ(LanguageFromLocaleName(locale), language);

    // The byte count is divided by 2^30 and shown with one decimal: 17179869184 is 16 × 2^30, and
    // 1610612736 is 1.5 × 2^30.
    EXPECT_EQ(FormatGigabytes(17179869184ull), L"16.0 GB");
    EXPECT_EQ(FormatGigabytes(0), L"0.0 GB");
    EXPECT_EQ(FormatGigabytes(1610612736ull), L"1.5 GB");

    // The explicit length keeps the embedded NUL and the bytes after it in the input. The expected
    // result shows text stops at the NUL, leading and trailing spaces go, and the tab before them
    // stays.
    EXPECT_EQ(TrimRegistryText(std::wstring(L"  Intel(R) Core\t  \0junk", 22)), L"Intel(R) Core\t");
    EXPECT_EQ(TrimRegistryText(L"   "), L"");
}

TEST(SystemFactsSources, OsRelease) {
    // Comment lines, the blank line and "broken line", which has no '=', add no field, so exactly
    // five keys remain. Single quotes, double quotes and backslash-escaped quotes inside them are
    // all removed.
    const auto fields = ParseOsRelease(
        "# comment\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME='Debian'\nVERSION_ID=\"12\"\n"
        "ID=debian\nQUOTED=\"a \\\"b\\\"\"\n\nbroken line\n");
    EXPECT_EQ(fields.at("PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(fields.at("NAME"), "Debian");
    EXPECT_EQ(fields.at("VERSION_ID"), "12");
    EXPECT_EQ(fields.at("ID"), "debian");
    EXPECT_EQ(fields.at("QUOTED"), "a \"b\"");
    EXPECT_EQ(fields.size(), 5u);
}

TEST(SystemFactsSources, CpuInfoCountsDistinctCores) {
    // Two sockets, two cores each, two threads per core: 8 processors, 4 cores.
    std::string text;
    int processor = 0;
    for (int socket = 0; socket < 2; ++socket) {
        for (int thread = 0; thread < 2; ++thread) {
            // Core ids repeat once per thread pass within a socket, so the 8 blocks hold only 4
            // distinct (physical id, core id) pairs, and that pair count is the expected core
            // total.
            for (int core = 0; core < 2; ++core) {
                text += "processor\t: " + std::to_string(processor++) +
                        "\nmodel name\t: Example CPU @ 3.00GHz\n"
                        "physical id\t: " +
                        std::to_string(socket) + "\ncore id\t\t: " + std::to_string(core) + "\n\n";
            }
        }
    }
    const CpuInfoFacts facts = ParseCpuInfo(text);
    EXPECT_EQ(facts.model, "Example CPU @ 3.00GHz");
    EXPECT_EQ(facts.cores, 4u);

    // This text has no physical or core ids, so the count stays 0. The model comes from a "Model"
    // line found after the processor blocks.
    const CpuInfoFacts arm = ParseCpuInfo("processor\t: 0\nBogoMIPS\t: 48.00\n\nprocessor\t: 1\n\nModel\t: Board 4\n");
    EXPECT_EQ(arm.model, "Board 4");
    EXPECT_EQ(arm.cores, 0u);  // not learnable here, so not invented
}

// The first block alone gives what the whole file gives, where the block names its package's cores
// and threads; where it does not (other architectures), the whole file is read instead.
TEST(SystemFactsSources, FirstCpuRecordAgreesWithWholeFile) {
    // Each machine is described by its shape; the loop below writes one cpuinfo block per logical
    // processor from it.
    struct Machine {
        int sockets, coresPerSocket, threadsPerCore;
    };
    for (const Machine machine : {Machine{1, 8, 1}, Machine{2, 2, 2}, Machine{1, 6, 2}, Machine{4, 1, 1}}) {
        // "siblings" is the number of logical processors per package, for example 2 × 2 = 4 for
        // the {2, 2, 2} machine.
        const int siblings = machine.coresPerSocket * machine.threadsPerCore;
        std::string text;
        int processor = 0;
        for (int socket = 0; socket < machine.sockets; ++socket) {
            for (int thread = 0; thread < machine.threadsPerCore; ++thread) {
                for (int core = 0; core < machine.coresPerSocket; ++core) {
                    text += "processor\t: " + std::to_string(processor++) +
                            "\nmodel name\t: Example CPU @ 3.00GHz\nphysical id\t: " + std::to_string(socket) +
                            "\nsiblings\t: " + std::to_string(siblings) + "\ncore id\t\t: " + std::to_string(core) +
                            "\ncpu cores\t: " + std::to_string(machine.coresPerSocket) + "\n\n";
                }
            }
        }
        const CpuInfoFacts whole = ParseCpuInfo(text);
        // ParseFirstCpuRecord is given the total processor count. For {2, 2, 2} the first block
        // says siblings 4 and cpu cores 2 while 8 processors exist, and the whole-file answer of 2
        // sockets × 2 cores = 4 must be matched.
        const std::optional<CpuInfoFacts> first = ParseFirstCpuRecord(text, static_cast<std::uint32_t>(processor));
        ASSERT_TRUE(first.has_value()) << processor;
        EXPECT_EQ(first->model, whole.model);
        EXPECT_EQ(first->cores, whole.cores) << processor;
        EXPECT_EQ(whole.cores, static_cast<std::uint32_t>(machine.sockets * machine.coresPerSocket));
    }
    // A block with neither "siblings" nor "cpu cores" gives no answer.
    EXPECT_FALSE(ParseFirstCpuRecord("processor\t: 0\nBogoMIPS\t: 48.00\n\nModel\t: Board 4\n", 2).has_value());
    // A block with "cpu cores" but no "siblings" also gives no answer, so the caller must read the
    // whole file.
    EXPECT_FALSE(ParseFirstCpuRecord("processor\t: 0\nmodel name\t: X\ncpu cores\t: 4\n\n", 4).has_value());
}

TEST(SystemFactsSources, MemInfo) {
    // Values are read in kB and multiplied by 1024, and MemFree plays no part. Empty text leaves
    // the total at 0 rather than failing.
    const MemInfoFacts facts =
        ParseMemInfo("MemTotal:       16318580 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n");
    EXPECT_EQ(facts.total, 16318580ull * 1024);
    EXPECT_EQ(facts.available, 8000000ull * 1024);
    EXPECT_EQ(ParseMemInfo("").total, 0u);
}

TEST(SystemFactsSources, LocaleFromEnvironmentPrecedence) {
    // The first non-empty argument wins, and anything from '.' or '@' onward is dropped. "C" and
    // "POSIX" count as no locale, so the result is empty, and empty then maps to language "en".
    EXPECT_EQ(LocaleFromEnvironment("de_DE.UTF-8", "fr_FR", "en_US"), L"de_DE");
    EXPECT_EQ(LocaleFromEnvironment("", "fr_FR@euro", "en_US"), L"fr_FR");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, "pt_BR.UTF-8"), L"pt_BR");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, "C.UTF-8"), L"");
    EXPECT_EQ(LocaleFromEnvironment("POSIX", nullptr, nullptr), L"");
    EXPECT_EQ(LocaleFromEnvironment(nullptr, nullptr, nullptr), L"");
    EXPECT_EQ(LanguageFromLocaleName(LocaleFromEnvironment(nullptr, nullptr, "C")), L"en");
}

TEST(SystemFactsLive, CollectsThisMachine) {
    // The collected facts are printed so a run can be read by eye; the assertions after it are
    // limited to invariants any machine meets.
    const SystemFacts facts = CollectSystemFacts();
    std::printf(
        "os=%s | version=%s | arch=%s | computer=%s | cpu=%s | cores=%u threads=%u | mem=%s/%s | gpus=%zu "
        "displays=%zu | locale=%s\n",
        WideToUtf8(facts.osName).c_str(), WideToUtf8(facts.osVersion).c_str(), WideToUtf8(facts.architecture).c_str(),
        WideToUtf8(facts.computer).c_str(), WideToUtf8(facts.cpu).c_str(), facts.cores, facts.threads,
        WideToUtf8(FormatGigabytes(facts.availMem)).c_str(), WideToUtf8(FormatGigabytes(facts.totalMem)).c_str(),
        facts.gpus.size(), facts.displays.size(), WideToUtf8(facts.locale).c_str());
    for (const GpuInfo& gpu : facts.gpus) {
        std::printf("gpu: %s driver=%s vendor=%04x device=%04x software=%d\n", WideToUtf8(gpu.name).c_str(),
                    WideToUtf8(gpu.driver).c_str(), gpu.vendor, gpu.device, gpu.software ? 1 : 0);
    }
    for (const DisplayInfo& display : facts.displays) {
        std::printf("display: %dx%d %d%% %dHz primary=%d\n", display.width, display.height, display.scalePercent,
                    display.refreshHz, display.primary ? 1 : 0);
    }
    EXPECT_FALSE(facts.osName.empty());
    EXPECT_FALSE(facts.osVersion.empty());
    EXPECT_GT(facts.threads, 0u);
    // Logical threads can never be fewer than physical cores; where cores is 0 because the count
    // could not be learned, this still holds.
    EXPECT_GE(facts.threads, facts.cores);
    EXPECT_GT(facts.totalMem, 0u);
    EXPECT_LE(facts.availMem, facts.totalMem);
    EXPECT_TRUE(facts.architecture.starts_with(L"x64") || facts.architecture.starts_with(L"arm64") ||
                facts.architecture.starts_with(L"x86") || facts.architecture.starts_with(L"arm") ||
                facts.architecture.starts_with(L"unknown"));
    // The locale in the collected facts must be the same answer UserLocaleName gives directly, and
    // the system language must follow from it by the rule tested above.
    EXPECT_EQ(facts.locale, UserLocaleName());
    EXPECT_EQ(SystemLanguage(), LanguageFromLocaleName(facts.locale));
#ifdef _WIN32
    const OsVersionNumbers version = OsVersion();
    EXPECT_GE(version.major, 6u);
    // The version must be three or four dotted numbers, optionally followed by a parenthesised
    // suffix, as OsVersionText builds it.
    EXPECT_TRUE(std::regex_match(WideToUtf8(facts.osVersion), std::regex(R"(\d+\.\d+\.\d+(\.\d+)?( \(.+\))?)")))
        << WideToUtf8(facts.osVersion);
    EXPECT_TRUE(facts.osName.starts_with(L"Windows") || facts.osName.find(L"Windows") != std::wstring::npos)
        << WideToUtf8(facts.osName);
    EXPECT_GT(facts.cores, 0u);
    EXPECT_FALSE(facts.locale.empty());
    for (const DisplayInfo& display : facts.displays) {
        EXPECT_GT(display.width, 0);
        EXPECT_GT(display.height, 0);
        EXPECT_GE(display.scalePercent, 100);
    }
    for (const GpuInfo& gpu : facts.gpus) EXPECT_FALSE(gpu.name.empty());
#else
    // Off Windows no GPU or display list is gathered, and OsVersion leaves its numbers at zero.
    EXPECT_TRUE(facts.gpus.empty());
    EXPECT_TRUE(facts.displays.empty());
    EXPECT_EQ(OsVersion().major, 0u);
#endif
}

}  // namespace
