#pragma once
// The few system facts and file operations crash reporting needs beyond the platform layer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wn::crash {

// The system's id of the calling thread, widened to 64 bits.
std::uint64_t CurrentThreadId();
std::uint64_t CurrentProcessId();
// The process's arguments, the program first; on Windows the command line split as the shell's
// own splitter reads it.
std::vector<std::wstring> ProcessArguments();
// "Windows" or the POSIX system's name.
std::wstring PlatformName();

// The crash folder when there is no data folder: inside the temporary folder, in a folder of the
// internal name that only this user may enter (on POSIX, where every user shares the temporary
// folder, the name carries the user's id); empty when such a folder cannot be had.
std::wstring FallbackCrashFolder(const std::wstring& temporaryFolder, const std::wstring& internalName);

struct CrashThreadStart {
    void (*entry)(void*) = nullptr;
    void* argument = nullptr;
};
// Runs start->entry(start->argument) on a new detached thread with a stack of stackBytes; false when
// no thread could be had. The start record is the caller's and must outlive the thread's start.
[[nodiscard]] bool StartCrashThread(const CrashThreadStart* start, std::size_t stackBytes);

enum class ExclusiveCreate { Created, Exists, Failed };
// Creates an empty file that must not exist yet.
[[nodiscard]] ExclusiveCreate CreateFileExclusively(const std::wstring& path);

}  // namespace wn::crash
