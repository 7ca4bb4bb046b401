/*
 * Tables of inputs and expected results check how a count of seconds becomes text and how two
 * clock readings become a count of seconds.
 */
#include <gtest/gtest.h>

#include <climits>

#include "library/time_text.h"

TEST(TimeText, ShowsHoursMinutesAndSecondsWithHoursUnlimited)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {1, "00:00:01"}, {83, "00:01:23"}, {75, "00:01:15"}, {3599, "00:59:59"}, {3661, "01:01:01"},
        {360000, "100:00:00"}, {86399, "23:59:59"}, {86400, "24:00:00"},
    };
    // 360000 seconds are 100 hours, so hours run past 24 and past two digits.
    for (auto [seconds, text] : cases)
        EXPECT_EQ(formatTime(seconds), text) << seconds;
}

struct SecondsCase {
    long long start;
    long long clock;
    int seconds;
};

class WinSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(WinSecondsTest, IsTheDifferenceOfTheTwoReadings)
{
    // A clock set back, 990 - 1000, gives 0, and 1LL << 40 stops at INT_MAX.
    EXPECT_EQ(winSeconds(GetParam().start, GetParam().clock), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Readings, WinSecondsTest,
                         ::testing::Values(SecondsCase{1000, 1075, 75}, SecondsCase{1000, 1000, 0},
                                           SecondsCase{1000, 990, 0}, SecondsCase{0, 360000, 360000},
                                           SecondsCase{0, 1LL << 40, INT_MAX}));
