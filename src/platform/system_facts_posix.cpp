#include "platform/system_facts.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/text.h"

namespace wn::platform {

namespace {

std::string ReadSmallFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FirstLine(const char* path) {
    std::string text = ReadSmallFile(path);
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

std::wstring ProcessArchitecture() {
#if defined(__x86_64__)
    return L"x64";
#elif defined(__aarch64__)
    return L"arm64";
#elif defined(__i386__)
    return L"x86";
#elif defined(__arm__)
    return L"arm";
#else
    return L"unknown";
#endif
}

void CollectOsInfo(SystemFacts& facts) {
    const auto release = ParseOsRelease(ReadSmallFile("/etc/os-release"));
    struct utsname names {};
    const bool haveUname = ::uname(&names) == 0;
    const auto field = [&](const char* key) {
        const auto found = release.find(key);
        return found == release.end() ? std::string() : found->second;
    };
    std::string name = field("PRETTY_NAME");
    if (name.empty()) name = field("NAME");
    if (name.empty() && haveUname) name = names.sysname;
    facts.osName = Utf8ToWide(name);
    if (haveUname) {
        // The kernel's release, then the distribution's version.
        std::string version = names.release;
        const std::string distribution = field("VERSION_ID");
        if (!distribution.empty()) version += " (" + distribution + ")";
        facts.osVersion = Utf8ToWide(version);
        facts.architecture = ArchitectureText(ArchitectureFromMachine(names.machine), ProcessArchitecture());
    }
}

void CollectHardware(SystemFacts& facts) {
    facts.computer = ComputerText(Utf8ToWide(FirstLine("/sys/class/dmi/id/sys_vendor")),
                                  Utf8ToWide(FirstLine("/sys/class/dmi/id/product_name")));
    const CpuInfoFacts cpu = ParseCpuInfo(ReadSmallFile("/proc/cpuinfo"));
    facts.cpu = Utf8ToWide(cpu.model);
    facts.cores = cpu.cores;
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) facts.threads = static_cast<std::uint32_t>(online);
    const MemInfoFacts memory = ParseMemInfo(ReadSmallFile("/proc/meminfo"));
    facts.totalMem = memory.total;
    facts.availMem = memory.available;
}

}  // namespace

OsVersionNumbers OsVersion() { return {}; }

std::wstring UserLocaleName() {
    return LocaleFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

SystemFacts CollectSystemFacts() {
    SystemFacts facts;
    CollectOsInfo(facts);
    CollectHardware(facts);
    // No graphics-adapter or monitor query here: the lists stay empty rather than guessed.
    facts.locale = UserLocaleName();
    return facts;
}

}  // namespace wn::platform
