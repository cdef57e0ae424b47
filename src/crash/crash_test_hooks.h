#pragma once
// Test crashes on demand: WN_CRASH_TEST names the kind (av, throw, abort, terminate, invalid),
// WN_CRASH_TEST_THREAD the thread ("ui" or a background thread), WN_CRASH_TEST_DELAY_MS the delay.

#include <cstdint>
#include <string>
#include <string_view>

namespace wn::crash {

constexpr std::uint32_t kDefaultCrashTestDelayMs = 3000;

// Reads the variables and schedules the test when a kind is set.
void RunCrashTestFromEnvironment();

// Where the test crashes: the UI thread when asked for by name, or by default when the dialog shows.
bool CrashTestOnUiThread(std::wstring_view threadValue, bool showDialog);

void ScheduleCrashTest(std::wstring kind, bool onUiThread, std::uint32_t delayMs);
// Crashes as the kind says; returns when the kind is none of the five.
void TriggerCrashTest(std::wstring_view kind);
// The kind stored by ScheduleCrashTest.
const std::wstring& PendingCrashTestKind();

// Platform parts: the UI-thread schedule and the invalid-parameter crash.
void ScheduleUiCrashTest(std::uint32_t delayMs);
void TriggerInvalidParameterCrash();

}  // namespace wn::crash
