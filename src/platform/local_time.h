#pragma once
// The wall-clock time of the user's time zone, broken down.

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

}  // namespace wn::platform
