#include "platform/system_facts.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/text.h"

namespace wn::platform {

namespace {

// Reads until the end, or until stop says the text so far is enough.
template <typename Stop>
std::string ReadSmallFile(const char* path, Stop stop) {
    std::string text;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char chunk[1024];
    while (text.size() < 256 * 1024) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
        if (stop(text)) break;
    }
    ::close(fd);
    return text;
}

std::string ReadSmallFile(const char* path) {
    return ReadSmallFile(path, [](const std::string&) { return false; });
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
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) facts.threads = static_cast<std::uint32_t>(online);
    // The kernel formats the file one processor at a time as it is read, each with a clock query:
    // the first processor's block is usually enough, and on a many-core machine far cheaper.
    const std::string first =
        ReadSmallFile("/proc/cpuinfo", [](const std::string& text) { return text.find("\n\n") != std::string::npos; });
    std::optional<CpuInfoFacts> cpu = ParseFirstCpuRecord(first, facts.threads);
    if (!cpu) cpu = ParseCpuInfo(ReadSmallFile("/proc/cpuinfo"));
    facts.cpu = Utf8ToWide(cpu->model);
    facts.cores = cpu->cores;
    const MemInfoFacts memory = ParseMemInfo(ReadSmallFile("/proc/meminfo"));
    facts.totalMem = memory.total;
    facts.availMem = memory.available;
}

}  // namespace

OsVersionNumbers OsVersion() {
    return {};
}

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
