/*
 * Finds, reads and checks the editor's automation session file, then confirms that the process it
 * names still runs and probes that process for a native dialog. SessionFilePath picks the
 * location, ParseSessionFile checks the file's four members, and LoadLiveSession chains the two
 * with a liveness check, prefixing every failure with the application's name. CheckNativeDialog
 * turns an open dialog into a failure result that tells the user what to close and what to retry.
 */
#include "automation/automation_session.h"

#include "automation/native_dialog_probe.h"
#include "automation/process_liveness.h"
#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/environment.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/json_file.h"
#include "platform/path_text.h"
#include "platform/text.h"

namespace wn::automation {

using platform::Fail;
using platform::Json;

namespace {

// The nonce must be exactly 64 hex digits, in either case: 63 digits, or 64 with one 'g' among
// them, is rejected.
bool IsHexNonce(const std::string& nonce) {
    if (nonce.size() != 64) return false;
    for (char c : nonce) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

// Falls back to a generic phrase when the identity has no display name, so a message never opens
// with an empty name.
std::string ApplicationDisplayName() {
    std::string name = platform::WideToUtf8(platform::AppIdentity::Current().displayName);
    return name.empty() ? std::string("the application") : name;
}

}  // namespace

// Reading the file needs the root alone: no folder is created and none below the root can stand in the way.
std::optional<std::filesystem::path> DefaultSessionFilePath() {
    const auto root = platform::ResolveDataRoot();
    if (!root) return std::nullopt;
    return platform::PathFromWide(*root) / kSessionFileName;
}

std::optional<std::filesystem::path> SessionFilePath(std::wstring_view appFolder) {
    // An empty folder means the application's own data root; any other folder is taken under
    // LOCALAPPDATA, and an unset or empty variable yields no path.
    if (appFolder.empty()) return DefaultSessionFilePath();
    const auto localAppData = platform::GetEnvironmentUtf8("LOCALAPPDATA");
    if (!localAppData || localAppData->empty()) return std::nullopt;
    return platform::PathFromUtf8(*localAppData) / platform::PathFromWide(appFolder) / kSessionFileName;
}

bool ParseSessionFile(const std::filesystem::path& path, AutomationSession* session, std::string* reason) {
    Json document;
    if (!platform::ReadJsonFile(path, &document, {}, kSessionFileLimit, reason) || !document.IsObject()) {
        // A message of the file reader or the parser stays.
        if (reason && !reason->empty()) return false;
        return Fail(reason, "automation session file is not a JSON object");
    }
    // Missing or mistyped members read as 0 or as empty text, and the check below rejects every
    // one of those.
    const auto schemaVersion = static_cast<std::int32_t>(document.Get("schema_version").AsInt64(0));
    const std::uint64_t processId = document.Get("process_id").AsUint64(0);
    std::string nonce = document.Get("nonce").AsString();
    std::string endpoint = document.Get("endpoint").AsString();
    // The session is written only after every field passes, so a rejected file leaves the caller's
    // session untouched.
    if (schemaVersion != 1 || processId == 0 || !IsHexNonce(nonce) || endpoint.empty()) {
        return Fail(reason, "automation session file has invalid required fields");
    }
    session->schemaVersion = schemaVersion;
    session->processId = processId;
    session->nonce = std::move(nonce);
    session->endpoint = std::move(endpoint);
    return true;
}

bool LoadLiveSession(std::wstring_view appFolder, AutomationSession* session, std::string* reason) {
    // Messages name the given folder, or the display name when no folder is given.
    const std::string name = appFolder.empty() ? ApplicationDisplayName() : platform::WideToUtf8(appFolder);
    const auto path = SessionFilePath(appFolder);
    if (!path) return Fail(reason, name + ": the application data directory is unavailable");
    std::string fileReason;
    // The reader's or parser's own message follows "is not running", so the user sees why the file
    // was refused.
    if (!ParseSessionFile(*path, session, &fileReason)) return Fail(reason, name + " is not running: " + fileReason);
    // A file left behind by an exited editor still parses, so only this check tells a stale
    // session from a live one.
    if (!IsProcessAlive(session->processId)) {
        return Fail(reason, name + " is not running: its automation session belongs to a process that has exited");
    }
    return true;
}

std::optional<ToolCallResult> CheckNativeDialog(const AutomationSession& session, std::string_view retryText) {
    // The probe takes a 32-bit id, so an id of 0 or one above 0xffffffff skips the check rather
    // than being truncated.
    if (session.processId != 0 && session.processId <= 0xffffffffull) {
        if (const auto title = FindNativeDialog(static_cast<std::uint32_t>(session.processId))) {
            const std::string application = platform::WideToUtf8(platform::AppIdentity::Current().displayName);
            const std::string dialog =
                title->empty() ? std::string("a native dialog") : "the native \"" + *title + "\" dialog";
            return ToolCallResult::Failure("native_dialog_active", application + " is waiting for " + dialog +
                                                                       ". Finish or close that dialog, then retry " +
                                                                       std::string(retryText) + ".");
        }
    }
    return std::nullopt;
}

}  // namespace wn::automation
