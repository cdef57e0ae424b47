/*
 * Reads the crash-test environment variables: a value is taken as UTF-8, widened, and refused when
 * it is longer than 31 wide characters. A delay is parsed in the manner of a decimal integer
 * conversion: leading white space, then an optional sign, then digits.
 */
#include "crash/crash_test_variables.h"

#include "platform/environment.h"
#include "platform/text.h"

namespace wn::crash {

std::optional<std::wstring> ReadCrashTestVariable(const char* name) {
    const std::optional<std::string> value = platform::GetEnvironmentUtf8(name);
    if (!value) return std::nullopt;
    std::wstring wide = platform::Utf8ToWide(*value);
    if (wide.size() > 31) return std::nullopt;
    return wide;
}

// Parsing stops at the first non-digit. " 12ms" gives 12 and "abc" gives 0. "99999999999" stops
// growing at 2^32 and comes back as 4294967295.
std::uint32_t ParseCrashTestDelay(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t' || text[i] == L'\n' || text[i] == L'\r' ||
                               text[i] == L'\v' || text[i] == L'\f')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(text[i] - L'0');
        if (value > UINT32_MAX) value = UINT32_MAX + std::uint64_t{1};  // saturates; clamped below
    }
    // A minus sign yields 0 whatever the digits, so "-250" returns 0.
    if (negative) return 0;
    return value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
}

}  // namespace wn::crash
