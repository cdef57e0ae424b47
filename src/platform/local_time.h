#pragma once
// The wall-clock time of the user's time zone, broken down.

#include <cstdint>
#include <optional>

namespace wn::platform {

struct LocalDateTime {
    int year = 1980;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalDateTime CurrentLocalTime();

// The local time of whole seconds since 1970 as the C runtime converts it (the crash files are named
// by it); none when it cannot.
std::optional<LocalDateTime> LocalTimeOf(std::int64_t secondsSince1970);

}  // namespace wn::platform
