/*
 * Checks how the automation session file is read and what is built on it: the field rules and
 * error texts of ParseSessionFile, the lookup and messages of LoadLiveSession, process liveness by
 * id, and the objections from CheckNativeDialog. The fixture points ZORVANE_DATA_DIR at a fresh
 * temporary folder, so the default session file path lands inside that folder. Each test writes
 * its session text there before it calls the code under test. The native dialog probe is
 * process-wide state, so TearDown clears it after every fixture test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "automation/automation_session.h"
#include "automation/native_dialog_probe.h"
#include "automation/process_liveness.h"
#include "platform/app_identity.h"
#include "platform/environment.h"
#include "platform/path_text.h"
#include "test_support/temp_folder.h"

#ifdef _WIN32
#include <process.h>
// Both branches give the id of the calling process, which the tests use as a process that is
// surely alive.
#define ZORV_GETPID _getpid
#else
#include <unistd.h>
#define ZORV_GETPID getpid
#endif

namespace wn::automation {
namespace {

namespace fs = std::filesystem;

class SessionFileTest : public test_support::TempFolderTest {
  protected:
    void SetUp() override {
        platform::RegisterApplication();
        // If the variable cannot be set, the test stops rather than read whatever folder the
        // variable named before.
        ASSERT_TRUE(platform::SetEnvironmentUtf8("ZORVANE_DATA_DIR", platform::PathToUtf8(folder_)));
    }
    void TearDown() override {
        EXPECT_TRUE(platform::UnsetEnvironmentUtf8("ZORVANE_DATA_DIR"));
        // An empty probe removes the one a test installed, so a probe set here cannot answer in
        // later tests.
        SetNativeDialogProbe({});
    }
    void WriteSession(const std::string& text) {
        // Binary mode keeps the text byte for byte. The temporary stream closes, and so flushes,
        // at the end of the statement, before any parse runs.
        std::ofstream(folder_ / "automation-session.json", std::ios::binary) << text;
    }
    // Builds a session whose members are all valid unless a case overrides one. The extra "other"
    // member shows that unknown members are tolerated. For example, Session("ab", 7) gives
    // {"endpoint":"pipe","nonce":"ab","process_id":7,"schema_version":1,"other":[1]}.
    static std::string Session(const std::string& nonce, std::uint64_t pid, int schema = 1,
                               const std::string& endpoint = "pipe") {
        return "{\"endpoint\":\"" + endpoint + "\",\"nonce\":\"" + nonce + "\",\"process_id\":" + std::to_string(pid) +
               ",\"schema_version\":" + std::to_string(schema) + ",\"other\":[1]}";
    }
};

TEST_F(SessionFileTest, ChecksEveryRequiredMember) {
    const std::string good(64, 'a');
    const std::string invalid = "automation session file has invalid required fields";
    // The cases pin these rules. The nonce must be exactly 64 hex digits, upper or lower case, so
    // 63, 65 or a 'g' fail. The schema version must be 1, the process id must be non-zero and the
    // endpoint must be non-empty. A syntax error names its offset, counted from 0: in {"a":} the
    // bad value begins at the closing brace, byte 5. The 70000-space pad is refused on size before
    // it is parsed.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {Session(good, 42), ""},
        {Session(std::string(64, 'F'), 42), ""},
        {Session(good, 42, 2), invalid},
        {Session(std::string(63, 'a'), 42), invalid},
        {Session(std::string(65, 'a'), 42), invalid},
        {Session(std::string(63, 'a') + "g", 42), invalid},
        {Session(good, 0), invalid},
        {Session(good, 42, 1, ""), invalid},
        {"[1,2]", "automation session file is not a JSON object"},
        {"{\"a\":}", "invalid number at byte 5"},
        {"{\"pad\":\"" + std::string(70000, ' ') + "\"}", "file exceeds the read size limit"},
    };
    for (const auto& c : cases) {
        WriteSession(c.text);
        AutomationSession session;
        std::string reason;
        // Success is expected exactly when a case names no reason, and a successful parse must
        // leave the reason empty.
        EXPECT_EQ(ParseSessionFile(folder_ / "automation-session.json", &session, &reason), c.reason.empty())
            << c.text.substr(0, 80);
        EXPECT_EQ(reason, c.reason) << c.text.substr(0, 80);
    }
}

TEST_F(SessionFileTest, LiveSessionMessagesNameTheApplication) {
    AutomationSession session;
    std::string reason;
    // An empty folder name means the default path in the data directory. The message is prefixed
    // with the application's name, and the absent file is reported as "file not found".
    EXPECT_FALSE(LoadLiveSession(L"", &session, &reason));
    EXPECT_EQ(reason, "Zorvane is not running: file not found");

    // The test's own process id passes the liveness check, so the load can succeed.
    WriteSession(Session(std::string(64, '0'), static_cast<std::uint64_t>(ZORV_GETPID())));
    reason.clear();
    EXPECT_TRUE(LoadLiveSession(L"", &session, &reason));
    EXPECT_EQ(session.processId, static_cast<std::uint64_t>(ZORV_GETPID()));
    EXPECT_EQ(session.endpoint, "pipe");

    // With a folder name the file is looked up directly under LOCALAPPDATA.
    const auto previous = platform::GetEnvironmentUtf8("LOCALAPPDATA");
    ASSERT_TRUE(platform::SetEnvironmentUtf8("LOCALAPPDATA", platform::PathToUtf8(folder_)));
    fs::create_directories(folder_ / "Other App");
    // This file has schema version 3, so it is refused on its fields, and the message is prefixed
    // with the folder name.
    std::ofstream(folder_ / "Other App" / "automation-session.json") << Session(std::string(64, '1'), 7, 3);
    reason.clear();
    EXPECT_FALSE(LoadLiveSession(L"Other App", &session, &reason));
    EXPECT_EQ(reason, "Other App is not running: automation session file has invalid required fields");
    EXPECT_TRUE(platform::SetEnvironmentUtf8("LOCALAPPDATA", ""));
    // The reason is not cleared first. The exact match shows that a failed load replaces the
    // reason rather than appending to it.
    EXPECT_FALSE(LoadLiveSession(L"Other App", &session, &reason));
    EXPECT_EQ(reason, "Other App: the application data directory is unavailable");
    // Puts LOCALAPPDATA back as it was, or removes it if it was absent, so later tests see the
    // original value.
    EXPECT_TRUE(previous ? platform::SetEnvironmentUtf8("LOCALAPPDATA", *previous)
                         : platform::UnsetEnvironmentUtf8("LOCALAPPDATA"));
}

TEST_F(SessionFileTest, AFolderInTheWayBelowTheRootStopsNothing) {
    // A plain file named Cache in the data folder does not stop the load, and the default path
    // still sits directly in the data folder.
    std::ofstream(folder_ / "Cache") << "not a folder";
    WriteSession(Session(std::string(64, '0'), static_cast<std::uint64_t>(ZORV_GETPID())));
    AutomationSession session;
    std::string reason;
    EXPECT_TRUE(LoadLiveSession(L"", &session, &reason)) << reason;
    EXPECT_EQ(DefaultSessionFilePath(), folder_ / "automation-session.json");
}

TEST(ProcessLiveness, NamesOnlyRealProcesses) {
    EXPECT_TRUE(IsProcessAlive(static_cast<std::uint64_t>(ZORV_GETPID())));
    // Id 0 is never reported as alive, while ids too large for the platform are counted as alive.
    EXPECT_FALSE(IsProcessAlive(0));
    // Not a process id of this platform: not tested, counted as alive.
    EXPECT_TRUE(IsProcessAlive(0x100000000ull));
    EXPECT_TRUE(IsProcessAlive(std::numeric_limits<std::uint64_t>::max()));
#ifndef _WIN32
    // Beyond pid_t: must never reach kill() as a negative (process group) id.
    EXPECT_TRUE(IsProcessAlive(0xffffffffull));
    // pid 1 exists but belongs to another user or answers EPERM: alive either way.
    EXPECT_TRUE(IsProcessAlive(1));
    // The child exits at once and stays a zombie until waitpid reaps it. _exit skips the exit
    // handlers the child copied from the test process.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // A zombie has exited although kill(pid, 0) still succeeds.
    for (int i = 0; i < 200 && IsProcessAlive(static_cast<std::uint64_t>(child)); ++i) usleep(5000);
    EXPECT_FALSE(IsProcessAlive(static_cast<std::uint64_t>(child)));
    int status = 0;
    waitpid(child, &status, 0);
    // After the child is reaped, its id still reads as not alive.
    EXPECT_FALSE(IsProcessAlive(static_cast<std::uint64_t>(child)));
#endif
}

TEST_F(SessionFileTest, NativeDialogMessages) {
    AutomationSession session;
    session.processId = 4242;
    std::uint32_t asked = 0;
    // The probe gets the id as a 32-bit value and returns the title of an open dialog. Recording
    // the id shows that CheckNativeDialog passes the session's process id.
    SetNativeDialogProbe([&](std::uint32_t pid) -> std::optional<std::string> {
        asked = pid;
        return std::string("Export");
    });
    std::optional<ToolCallResult> objection = CheckNativeDialog(session, "frame_image");
    EXPECT_EQ(asked, 4242u);
    ASSERT_TRUE(objection);
    EXPECT_FALSE(objection->ok);
    EXPECT_EQ(objection->code, "native_dialog_active");
    EXPECT_EQ(objection->message,
              "Zorvane is waiting for the native \"Export\" dialog. Finish or close that dialog, then retry "
              "frame_image.");
    // An empty title switches to the generic wording, "a native dialog".
    SetNativeDialogProbe([](std::uint32_t) -> std::optional<std::string> { return std::string(); });
    objection = CheckNativeDialog(session, "x");
    ASSERT_TRUE(objection);
    EXPECT_EQ(objection->message, "Zorvane is waiting for a native dialog. Finish or close that dialog, then retry x.");
    // No title means no dialog, so there is no objection.
    SetNativeDialogProbe([](std::uint32_t) -> std::optional<std::string> { return std::nullopt; });
    EXPECT_FALSE(CheckNativeDialog(session, "x"));
    // Ids the probe cannot name are never probed.
    session.processId = 0x100000000ull;
    SetNativeDialogProbe([](std::uint32_t) -> std::optional<std::string> { return std::string("X"); });
    EXPECT_FALSE(CheckNativeDialog(session, "x"));
}

}  // namespace
}  // namespace wn::automation
