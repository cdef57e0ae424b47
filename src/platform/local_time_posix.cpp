#include "platform/local_time.h"

#include <ctime>

namespace wn::platform {

LocalDateTime CurrentLocalTime() {
    const std::time_t now = std::time(nullptr);
    struct tm parts {};
    if (localtime_r(&now, &parts) == nullptr) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::optional<LocalDateTime> LocalTimeOf(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    struct tm parts {};
    if (localtime_r(&time, &parts) == nullptr) return std::nullopt;
    return LocalDateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                         parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace wn::platform
