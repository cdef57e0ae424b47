/*
 * Opens the process only to wait on it. A zero-timeout wait that finds it signaled means it has
 * exited; any other outcome counts it alive.
 */
#include "automation/process_liveness.h"

#include <windows.h>

namespace wn::automation {

bool IsProcessAlive(std::uint64_t processId) {
    if (processId == 0) return false;
    if (processId > 0xffffffffull) return true;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
    const DWORD waited = WaitForSingleObject(process, 0);
    CloseHandle(process);
    return waited != WAIT_OBJECT_0;
}

}  // namespace wn::automation
