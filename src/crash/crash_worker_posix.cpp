/*
 * Builds the text report for a POSIX crash. Each captured return address is matched with
 * dl_iterate_phdr to the loaded object whose PT_LOAD segments contain it. Each object is listed
 * once, keyed by its base. A frame is named by dladdr when a dynamic symbol covers the address,
 * and is formatted relative to its module. When the fault address is known, it replaces the top
 * frame as the crash location before HandleCrash gets the assembled CrashInfo.
 */
#include "crash/crash_worker_posix.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "crash/crash_bound.h"
#include "crash/crash_capture.h"
#include "crash/crash_files.h"
#include "crash/crash_report.h"
#include "crash/crash_stack.h"
#include "platform/data_folders.h"
#include "platform/text.h"

namespace wn::crash {

namespace {

struct ModuleSpan {
    std::uint64_t base = 0;  // load address of the lowest segment
    std::uint64_t size = 0;
    std::wstring path;
};

struct ModuleSearch {
    std::uint64_t address = 0;
    bool found = false;
    ModuleSpan span;
};

// The span runs from the lowest PT_LOAD start to the highest end. Segments at 0x400000 (0x1000
// long) and 0x600000 (0x200 long) give base 0x400000 and size 0x200200. Returning 1 stops the
// iteration at the first object that contains the address. An object with no name falls back to
// the running executable's path, or "main".
int VisitModule(struct dl_phdr_info* info, std::size_t, void* data) {
    auto* search = static_cast<ModuleSearch*>(data);
    std::uint64_t low = UINT64_MAX;
    std::uint64_t high = 0;
    bool contains = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uint64_t start = info->dlpi_addr + segment.p_vaddr;
        const std::uint64_t end = start + segment.p_memsz;
        low = std::min(low, start);
        high = std::max(high, end);
        if (search->address >= start && search->address < end) contains = true;
    }
    if (!contains) return 0;
    search->found = true;
    search->span.base = low;
    search->span.size = high - low;
    const char* name = info->dlpi_name;
    search->span.path = (name != nullptr && name[0] != '\0')
                            ? platform::Utf8ToWide(name)
                            : platform::RunningExecutablePath().value_or(std::wstring(L"main"));
    return 1;
}

std::wstring FormatStackFrame(std::uint64_t address, std::vector<std::uint64_t>& seen,
                              std::vector<std::wstring>& modules) {
    ModuleSearch search;
    search.address = address;
    ::dl_iterate_phdr(VisitModule, &search);
    // An address outside every loaded object gets the plain form, with no module.
    if (!search.found) return FormatLooseFrame(address);
    const std::wstring name = PathFileName(search.span.path);
    // Keyed by base, so a module met by several frames adds one module line.
    if (std::find(seen.begin(), seen.end(), search.span.base) == seen.end()) {
        seen.push_back(search.span.base);
        // ELF images carry no link time stamp or version resource.
        modules.push_back(
            FormatModuleLine(name, search.span.base, static_cast<std::uint32_t>(search.span.size), 0, L""));
    }
    FrameSymbol symbol;
    Dl_info found{};
    if (::dladdr(reinterpret_cast<void*>(address), &found) != 0 && found.dli_sname != nullptr) {
        symbol.found = true;
        symbol.name = ReadableTypeName(found.dli_sname);
        // Offset from the symbol's start: an address at 0x1234 in a symbol starting at 0x1200
        // gives 0x34.
        symbol.displacement = address - reinterpret_cast<std::uint64_t>(found.dli_saddr);
    }
    // The frame's offset is taken from the module base, not the symbol.
    return FormatModuleFrame(name, address - search.span.base, symbol, FrameSource{});
}

}  // namespace

void RunCrashWorker(PosixCrashRecord& record) {
    CrashInfo info = DescribeCrash(record.facts);
    info.threadId = record.threadId;
    CrashFilePath(L"log");  // the report's name first, so that its stamp is the crash's time
    RunCrashWorkerTest(CrashWorkerTest::Hang);
    RunCrashWorkerTest(CrashWorkerTest::Fault);
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < record.frameCount; ++i) {
        info.frames.push_back(FormatStackFrame(reinterpret_cast<std::uint64_t>(record.frames[i]), seen, info.modules));
    }
    // The top frame is the default location; a known fault address overrides it, and its module is
    // added to the list if new.
    if (!info.frames.empty()) info.location = info.frames.front();
    if (record.faultAddress != 0) info.location = FormatStackFrame(record.faultAddress, seen, info.modules);
    HandleCrash(info);
}

}  // namespace wn::crash
