/*
 * Breaks seconds since 1970 into local wall-clock time with the reentrant localtime_r; the current
 * time goes the same way.
 */
#include "platform/local_time.h"

#include <ctime>

namespace wn::platform {

std::optional<LocalDateTime> LocalTimeOf(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    struct tm parts {};
    if (localtime_r(&time, &parts) == nullptr) return std::nullopt;
    // tm counts years from 1900 and months from 0.
    return LocalDateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                         parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

LocalDateTime CurrentLocalTime() {
    // A failed conversion yields LocalDateTime's defaults.
    return LocalTimeOf(std::time(nullptr)).value_or(LocalDateTime{});
}

}  // namespace wn::platform
