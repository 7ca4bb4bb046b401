#include <gtest/gtest.h>

#include "library/time_text.h"

TEST(TimeText, ShowsHoursMinutesAndSecondsWithHoursUnlimited)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {83, "00:01:23"}, {75, "00:01:15"}, {3661, "01:01:01"},
        {360000, "100:00:00"}, {86399, "23:59:59"}, {86400, "24:00:00"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(formatTime(seconds), text) << seconds;
}
