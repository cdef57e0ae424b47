/*
 * Checks that LocalTimeOf turns a count of seconds since 1970 into calendar fields when the C
 * runtime's zone has no offset. It saves the caller's TZ, switches to a zero-offset zone, checks
 * each row field by field, then puts the saved value back.
 */
#include "platform/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/environment.h"

namespace wn::platform {
namespace {

// The C runtime reads its zone from TZ when told to; on Windows from its own copy of the environment.
void SetZone(const std::optional<std::string>& zone) {
#ifdef _WIN32
    // An empty value stands for no zone here, so restoring an unset TZ and setting a real one
    // share this single call.
    _putenv_s("TZ", zone ? zone->c_str() : "");
    _tzset();
#else
    if (zone) {
        setenv("TZ", zone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // tzset makes the runtime re-read TZ now; without it, the setenv or unsetenv just above could
    // leave the old zone cached.
    tzset();
#endif
}

TEST(LocalTime, SecondsSince1970InAZoneWithoutOffset) {
    const std::optional<std::string> saved = GetEnvironmentUtf8("TZ");
    // "UTC0" is a POSIX zone string with a zero offset, so local time equals UTC and each row can
    // be worked out by hand.
    SetZone("UTC0");
    struct Row {
        std::int64_t seconds;
        LocalDateTime local;
    };
    // For example, 951'782'400 / 86'400 is exactly 11'016 days. That is 10'957 days up to
    // 2000-01-01 (30 years, 7 of them leap) plus 59 days, which lands on 29 February at midnight.
    const Row rows[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {951'782'400, {2000, 2, 29, 0, 0, 0}},
        {1'795'000'000, {2026, 11, 18, 11, 6, 40}},
        {2'147'483'648, {2038, 1, 19, 3, 14, 8}},  // past a signed 32-bit count
    };
    for (const Row& row : rows) {
        const std::optional<LocalDateTime> local = LocalTimeOf(row.seconds);
        ASSERT_TRUE(local) << row.seconds;
        EXPECT_EQ(local->year, row.local.year) << row.seconds;
        EXPECT_EQ(local->month, row.local.month) << row.seconds;
        EXPECT_EQ(local->day, row.local.day) << row.seconds;
        EXPECT_EQ(local->hour, row.local.hour) << row.seconds;
        EXPECT_EQ(local->minute, row.local.minute) << row.seconds;
        EXPECT_EQ(local->second, row.local.second) << row.seconds;
    }
    SetZone(saved);
}

}  // namespace
}  // namespace wn::platform
