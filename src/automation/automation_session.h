#pragma once
// The editor's automation session file: where it is, what it must hold, whether its process
// lives, and whether the editor is busy with a native dialog.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "automation/tool_types.h"

namespace wn::automation {

struct AutomationSession {
    std::int32_t schemaVersion = 0;
    std::uint64_t processId = 0;
    std::string nonce;
    std::string endpoint;
};

inline constexpr const char* kSessionFileName = "automation-session.json";
// The file holds four short members; anything far larger is not a session file.
inline constexpr std::uint64_t kSessionFileLimit = 65536;

std::optional<std::filesystem::path> DefaultSessionFilePath();
std::optional<std::filesystem::path> SessionFilePath(std::wstring_view appFolder);
[[nodiscard]] bool ParseSessionFile(const std::filesystem::path& path, AutomationSession* session, std::string* reason);
// True when the file was found, is valid and its process lives; the reason names the application.
[[nodiscard]] bool LoadLiveSession(std::wstring_view appFolder, AutomationSession* session, std::string* reason);

// A "native_dialog_active" failure while the editor shows a native dialog; none when there is no objection.
[[nodiscard]] std::optional<ToolCallResult> CheckNativeDialog(const AutomationSession& session,
                                                              std::string_view retryText);

}  // namespace wn::automation
