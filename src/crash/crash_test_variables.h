#pragma once
// The values of the crash-test environment variables (WN_CRASH_TEST...), read and parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wn::crash {

// A value of at most 31 characters; none when unset or longer.
std::optional<std::wstring> ReadCrashTestVariable(const char* name);
// Decimal with leading blanks and a sign; 0 when it starts with no number; clamped to 0..2^32-1.
std::uint32_t ParseCrashTestDelay(std::wstring_view text);

}  // namespace wn::crash
