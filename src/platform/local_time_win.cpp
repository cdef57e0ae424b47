#include "platform/local_time.h"

#include <ctime>

#include <windows.h>

namespace wn::platform {

LocalDateTime CurrentLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// The C runtime's rules (TZ included), not the system's: the crash files have always been named by them.
std::optional<LocalDateTime> LocalTimeOf(std::int64_t secondsSince1970) {
    const __time64_t time = secondsSince1970;
    struct tm parts {};
    if (_localtime64_s(&parts, &time) != 0) return std::nullopt;
    return LocalDateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                         parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace wn::platform
