/*
 * Walks a crashed thread's stack on x64 Windows with dbghelp and turns each program counter into a
 * frame line. The first frame seen in a module also adds one line for that module. WalkStack calls
 * InitSymbols first, which builds the symbol search path from the executable's folder and the two
 * symbol-path variables. Two atomics shared by every frame decide whether symbols are looked up:
 * initialisation must have succeeded, and no earlier walk may have been given up. The caller keeps
 * seenModules across calls, so each module is listed once per report.
 */
#include "crash/crash_stack_win.h"

#include <windows.h>

#include <dbghelp.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <vector>

#include "crash/crash_stack.h"

namespace wn::crash {

namespace {

// Set only by a successful SymInitializeW. A failed initialisation leaves it false, so the next
// walk tries again and frames meanwhile carry module offsets.
std::atomic<bool> g_symbolsReady{false};
// Set when a walk was given up: it may still be inside dbghelp, which one thread at a time may use.
std::atomic<bool> g_symbolsGivenUp{false};

void InitSymbols() {
    if (g_symbolsReady.load() || g_symbolsGivenUp.load()) return;
    SymSetOptions(0x216);  // undecorated names, deferred loads, source lines, no error boxes
    std::wstring path;
    wchar_t executable[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, executable, MAX_PATH);
    // A failed call or a name cut off at MAX_PATH leaves the executable's folder out of the path
    // rather than using a truncated one.
    if (length > 0 && length < MAX_PATH) {
        path.assign(executable, length);
        const std::size_t slash = path.find_last_of(L'\\');
        // Keeps the folder without its trailing backslash, so "C:\app\wn.exe" gives "C:\app".
        path.resize(slash == std::wstring::npos ? 0 : slash);
    }
    for (const wchar_t* name : {L"_NT_SYMBOL_PATH", L"_NT_ALTERNATE_SYMBOL_PATH"}) {
        wchar_t value[1024];
        const DWORD got = GetEnvironmentVariableW(name, value, 1024);
        // An unset variable returns 0, and one too long for the buffer returns the size it needs,
        // which is at least 1024. Either case is skipped, and the values kept are joined with ";".
        if (got == 0 || got >= 1024) continue;
        if (!path.empty()) path += L";";
        path.append(value, got);
    }
    // Passing TRUE as the last argument has dbghelp load symbols for the modules already in the
    // process.
    g_symbolsReady.store(SymInitializeW(GetCurrentProcess(), path.empty() ? nullptr : path.c_str(), TRUE) != FALSE);
}

}  // namespace

void GiveUpSymbols() {
    g_symbolsGivenUp.store(true);
}

std::wstring FileVersionText(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    // Returns an empty string when there is no version resource or any query fails. Otherwise it
    // returns the fixed file version as four dot-separated 16-bit parts.
    if (size == 0) return {};
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) || fixed == nullptr ||
        fixedSize == 0) {
        return {};
    }
    wchar_t text[64];
    std::swprintf(text, 64, L"%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                  HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    return text;
}

std::wstring FormatStackFrame(DWORD64 address, std::vector<DWORD64>& seenModules, std::vector<std::wstring>& modules) {
    HMODULE module = nullptr;
    // UNCHANGED_REFCOUNT looks the module up without pinning it. An address inside no loaded
    // module becomes a bare address line.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(address), &module) ||
        module == nullptr) {
        return FormatLooseFrame(address);
    }
    wchar_t modulePath[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, modulePath, MAX_PATH);
    // A name cut off at MAX_PATH is dropped, leaving an empty module name rather than a partial
    // one.
    const std::wstring fullPath(modulePath, length < MAX_PATH ? length : 0);
    const std::wstring name = PathFileName(fullPath);
    const auto base = reinterpret_cast<DWORD64>(module);
    // A linear search over the bases already listed. The first frame in a module appends its line
    // with size, header timestamp and version; later frames in the same module add nothing.
    if (std::find(seenModules.begin(), seenModules.end(), base) == seenModules.end()) {
        seenModules.push_back(base);
        MODULEINFO information{};
        K32GetModuleInformation(GetCurrentProcess(), module, &information, sizeof information);
        const IMAGE_NT_HEADERS* headers = ImageNtHeader(module);
        modules.push_back(FormatModuleLine(name, base, information.SizeOfImage,
                                           headers != nullptr ? headers->FileHeader.TimeDateStamp : 0,
                                           FileVersionText(fullPath)));
    }
    FrameSymbol symbol;
    FrameSource source;
    if (g_symbolsReady.load() && !g_symbolsGivenUp.load()) {
        // SYMBOL_INFOW ends in a one-character name array, so the buffer reserves 512 more
        // characters and MaxNameLen says so. wcsnlen then bounds the copy of the name.
        alignas(SYMBOL_INFOW) unsigned char buffer[sizeof(SYMBOL_INFOW) + 512 * sizeof(wchar_t)] = {};
        auto* info = reinterpret_cast<SYMBOL_INFOW*>(buffer);
        info->SizeOfStruct = sizeof(SYMBOL_INFOW);
        info->MaxNameLen = 512;
        DWORD64 displacement = 0;
        if (SymFromAddrW(GetCurrentProcess(), address, &displacement, info)) {
            symbol.found = true;
            symbol.name.assign(info->Name, wcsnlen(info->Name, info->MaxNameLen));
            symbol.displacement = displacement;
        }
        IMAGEHLP_LINEW64 line{};
        line.SizeOfStruct = sizeof line;
        DWORD lineDisplacement = 0;
        if (SymGetLineFromAddrW64(GetCurrentProcess(), address, &lineDisplacement, &line) && line.FileName != nullptr) {
            source.found = true;
            source.file = line.FileName;
            source.line = line.LineNumber;
        }
    }
    // The offset is measured from the module's load base, which is its HMODULE value.
    return FormatModuleFrame(name, address - base, symbol, source);
}

void WalkStack(WinCrashRecord& record, CrashInfo& info, std::vector<DWORD64>& seenModules) {
    InitSymbols();
    CONTEXT context = record.context;
    STACKFRAME64 frame{};
    frame.AddrPC.Offset = context.Rip;
    frame.AddrPC.Mode = AddrModeFlat;
    frame.AddrFrame.Offset = context.Rbp;
    frame.AddrFrame.Mode = AddrModeFlat;
    frame.AddrStack.Offset = context.Rsp;
    frame.AddrStack.Mode = AddrModeFlat;
    // Skipped frames count toward the step limit, so at most kMaxStackFrames frames are recorded
    // after the first framesToSkip.
    const std::uint64_t steps = record.framesToSkip + kMaxStackFrames;
    for (std::uint64_t step = 0; step < steps; ++step) {
        if (!StackWalk64(IMAGE_FILE_MACHINE_AMD64, GetCurrentProcess(), record.threadHandle, &frame, &context, nullptr,
                         SymFunctionTableAccess64, SymGetModuleBase64, nullptr) ||
            frame.AddrPC.Offset == 0) {
            break;
        }
        if (step < record.framesToSkip) continue;
        info.frames.push_back(FormatStackFrame(frame.AddrPC.Offset, seenModules, info.modules));
    }
    // A location already set is kept; otherwise the first recorded frame becomes the location.
    if (info.location.empty() && !info.frames.empty()) info.location = info.frames.front();
}

}  // namespace wn::crash
