#pragma once
// Finds a visible native dialog (window class "#32770") of the editor's process.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wn::automation {

// The title (UTF-8, may be empty) of the first visible dialog of the process, or none.
using NativeDialogProbe = std::function<std::optional<std::string>(std::uint32_t processId)>;

std::optional<std::string> FindNativeDialog(std::uint32_t processId);

// Replaces the platform probe (tests); an empty probe restores it. Without windows to
// enumerate, the POSIX platform probe always answers that there is no dialog.
void SetNativeDialogProbe(NativeDialogProbe probe);

// The platform's own probe: window enumeration on Windows, always none on POSIX.
std::optional<std::string> FindPlatformNativeDialog(std::uint32_t processId);

}  // namespace wn::automation
