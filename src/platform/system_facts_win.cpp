/*
 * Gathers the machine description on Windows: version numbers from RtlGetVersion, names from the
 * CurrentVersion and BIOS registry keys, processor and memory figures from system calls, adapters
 * through DXGI and monitors through monitor enumeration. Raw values pass through the shared rules
 * in system_facts.cpp, and each collector fills only its own fields, leaving the defaults where a
 * call fails. OsVersion asks once per process and caches the answer.
 */
#include "platform/system_facts.h"

#include <cstdio>
#include <memory>

#include <windows.h>

#include <dxgi.h>

namespace wn::platform {

namespace {

constexpr wchar_t kCurrentVersionKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// Gives nullptr for a null module or a missing export so callers can test before calling; the cast
// goes through void (*)() to turn the FARPROC into the wanted type.
template <typename Function>
Function LookUp(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    FARPROC proc = GetProcAddress(module, name);
    return proc == nullptr ? nullptr : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(proc));
}

std::wstring ReadRegistryString(HKEY key, const wchar_t* subkey, const wchar_t* valueName) {
    wchar_t buffer[512] = {};  // 1024 bytes, of which 1022 are offered: the text always ends in a NUL
    DWORD size = sizeof(buffer) - sizeof(wchar_t);
    if (RegGetValueW(key, subkey, valueName, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) return {};
    // The view covers all 511 units of the buffer rather than the returned size; TrimRegistryText
    // cuts it at the first NUL.
    return TrimRegistryText(std::wstring_view(buffer, sizeof(buffer) / sizeof(wchar_t) - 1));
}

std::uint32_t ReadRegistryDword(HKEY key, const wchar_t* subkey, const wchar_t* valueName) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    // A missing value gives 0, which OsVersionText leaves out of the version text.
    if (RegGetValueW(key, subkey, valueName, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) return 0;
    return value;
}

void CollectOsInfo(SystemFacts& facts) {
    const OsVersionNumbers version = OsVersion();
    // The build number decides whether a Windows 10 name is shown as Windows 11.
    facts.osName =
        OsProductName(ReadRegistryString(HKEY_LOCAL_MACHINE, kCurrentVersionKey, L"ProductName"), version.build);
    facts.osVersion = OsVersionText(version, ReadRegistryDword(HKEY_LOCAL_MACHINE, kCurrentVersionKey, L"UBR"),
                                    ReadRegistryString(HKEY_LOCAL_MACHINE, kCurrentVersionKey, L"DisplayVersion"));
    SYSTEM_INFO info{};
    // GetNativeSystemInfo reports the machine's architecture even to an emulated process, so
    // ArchitectureText can compare it with the process's.
    GetNativeSystemInfo(&info);
    // This program is always an x64 process.
    facts.architecture = ArchitectureText(ArchitectureName(info.wProcessorArchitecture), L"x64");
}

std::uint32_t CountCores() {
    DWORD size = 0;
    // The first call with no buffer only learns the size in bytes; 0 means the query failed.
    GetLogicalProcessorInformationEx(RelationProcessorCore, nullptr, &size);
    if (size == 0) return 0;
    auto buffer = std::make_unique<unsigned char[]>(size);  // zeroed
    auto* records = reinterpret_cast<SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.get());
    if (!GetLogicalProcessorInformationEx(RelationProcessorCore, records, &size)) return 0;
    std::uint32_t cores = 0;
    // Records have variable length, so the walk steps by each record's Size and counts each
    // RelationProcessorCore record as one core.
    for (DWORD offset = 0; offset < size;) {
        const auto* record = reinterpret_cast<const SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.get() + offset);
        // A zero Size would never advance the offset.
        if (record->Size == 0) break;
        if (record->Relationship == RelationProcessorCore) ++cores;
        offset += record->Size;
    }
    return cores;
}

void CollectHardware(SystemFacts& facts) {
    const wchar_t* bios = L"HARDWARE\\DESCRIPTION\\System\\BIOS";
    facts.computer = ComputerText(ReadRegistryString(HKEY_LOCAL_MACHINE, bios, L"SystemManufacturer"),
                                  ReadRegistryString(HKEY_LOCAL_MACHINE, bios, L"SystemProductName"));
    facts.cpu = ReadRegistryString(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                   L"ProcessorNameString");
    // ALL_PROCESSOR_GROUPS counts logical processors in every processor group, not just the
    // caller's.
    facts.threads = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    facts.cores = CountCores();
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof(memory);
    if (GlobalMemoryStatusEx(&memory)) {
        facts.totalMem = memory.ullTotalPhys;
        facts.availMem = memory.ullAvailPhys;
    }
}

void CollectGpus(SystemFacts& facts) {
    IDXGIFactory1* factory = nullptr;
    if (FAILED(CreateDXGIFactory1(IID_IDXGIFactory1, reinterpret_cast<void**>(&factory))) || factory == nullptr) {
        return;
    }
    for (UINT index = 0;; ++index) {
        IDXGIAdapter1* adapter = nullptr;
        // Past the last adapter EnumAdapters1 no longer returns S_OK, which ends the walk.
        if (factory->EnumAdapters1(index, &adapter) != S_OK || adapter == nullptr) break;
        DXGI_ADAPTER_DESC1 desc{};
        // An adapter whose description cannot be read is left out but still released below.
        if (SUCCEEDED(adapter->GetDesc1(&desc))) {
            GpuInfo gpu;
            gpu.name = desc.Description;
            gpu.vendor = desc.VendorId;
            gpu.device = desc.DeviceId;
            gpu.dedicated = desc.DedicatedVideoMemory;
            gpu.software = (desc.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0;
            LARGE_INTEGER umd{};
            // Support for IDXGIDevice reports the user-mode driver version as four 16-bit parts,
            // highest first: 0x001F000F000D0E1B gives "31.15.13.3611"; on failure driver stays
            // empty.
            if (SUCCEEDED(adapter->CheckInterfaceSupport(IID_IDXGIDevice, &umd))) {
                const auto part = [&](int shift) {
                    return std::to_wstring((static_cast<std::uint64_t>(umd.QuadPart) >> shift) & 0xFFFF);
                };
                gpu.driver = part(48) + L"." + part(32) + L"." + part(16) + L"." + part(0);
            }
            facts.gpus.push_back(std::move(gpu));
        }
        adapter->Release();
    }
    factory->Release();
}

using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// Passed through the callback's LPARAM: the list to fill and the per-monitor DPI function, null
// when unavailable.
struct DisplayWalk {
    std::vector<DisplayInfo>* displays;
    GetDpiForMonitorFunction getDpi;
};

BOOL CALLBACK CollectDisplay(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* walk = reinterpret_cast<DisplayWalk*>(data);
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    // Returning TRUE keeps the enumeration going, so a monitor whose info fails is only skipped.
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    DisplayInfo display;
    // The monitor rectangle's size is a fallback; the current mode's pixel size replaces it below
    // when both are nonzero.
    display.width = info.rcMonitor.right - info.rcMonitor.left;
    display.height = info.rcMonitor.bottom - info.rcMonitor.top;
    display.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    UINT dpiX = 0;
    UINT dpiY = 0;
    // Only the horizontal DPI sets the scale; without the function or on failure scalePercent
    // stays 100.
    if (walk->getDpi != nullptr && SUCCEEDED(walk->getDpi(monitor, 0 /* effective DPI */, &dpiX, &dpiY)) && dpiX != 0) {
        display.scalePercent = ScalePercentForDpi(dpiX);
    }
    DEVMODEW mode{};
    mode.dmSize = sizeof(mode);
    if (EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) {
        display.refreshHz = static_cast<std::int32_t>(mode.dmDisplayFrequency);
        if (mode.dmPelsWidth != 0 && mode.dmPelsHeight != 0) {
            display.width = static_cast<std::int32_t>(mode.dmPelsWidth);
            display.height = static_cast<std::int32_t>(mode.dmPelsHeight);
        }
    }
    walk->displays->push_back(display);
    return TRUE;
}

void CollectDisplays(SystemFacts& facts) {
    // The per-monitor DPI query lives in shcore, which older systems lack.
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    DisplayWalk walk{&facts.displays, LookUp<GetDpiForMonitorFunction>(shcore, "GetDpiForMonitor")};
    EnumDisplayMonitors(nullptr, nullptr, &CollectDisplay, reinterpret_cast<LPARAM>(&walk));
    // Freed only after the walk, since walk.getDpi points into shcore.
    if (shcore != nullptr) FreeLibrary(shcore);
}

}  // namespace

OsVersionNumbers OsVersion() {
    // A function-local static is initialized once, even with concurrent callers, so later calls
    // return the cached numbers, all zeros after a failure.
    static const OsVersionNumbers version = [] {
        using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
        const auto getVersion = LookUp<RtlGetVersionFunction>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
        OsVersionNumbers numbers;
        if (getVersion == nullptr) return numbers;
        OSVERSIONINFOW info{};
        // The size field must be set before the call; the static_assert ties the literal 276 to
        // the struct.
        info.dwOSVersionInfoSize = 276;
        static_assert(sizeof(OSVERSIONINFOW) == 276);
        // A nonzero status is a failure and leaves the numbers at 0.
        if (getVersion(&info) != 0) return numbers;
        numbers = {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
        return numbers;
    }();
    return version;
}

std::wstring UserLocaleName() {
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(buffer, LOCALE_NAME_MAX_LENGTH) == 0) return {};
    return buffer;
}

SystemFacts CollectSystemFacts() {
    SystemFacts facts;
    CollectOsInfo(facts);
    CollectHardware(facts);
    CollectGpus(facts);
    CollectDisplays(facts);
    facts.locale = UserLocaleName();
    return facts;
}

}  // namespace wn::platform
