#include <gtest/gtest.h>

#include "app/clock_text.h"

namespace {

struct ClockCase {
    std::int64_t start;
    std::int64_t clock;
    const char* text;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShowsTheElapsedHoursMinutesAndSeconds)
{
    const ClockCase& c = GetParam();
    EXPECT_EQ(clockText(c.start, c.clock), c.text);
}

constexpr std::int64_t noon = 1'700'000'000;  // any start; only the difference counts

INSTANTIATE_TEST_SUITE_P(
    Times, ClockTextTest,
    ::testing::Values(ClockCase{noon, noon, "00:00:00"}, ClockCase{noon, noon + 1, "00:00:01"},
                      ClockCase{noon, noon + 83, "00:01:23"},
                      ClockCase{noon, noon + 3599, "00:59:59"},
                      ClockCase{noon, noon + 3661, "01:01:01"},
                      ClockCase{noon, noon + 24 * 3600, "24:00:00"},
                      ClockCase{noon, noon + 100 * 3600, "100:00:00"},
                      // The system clock set back before the start.
                      ClockCase{noon, noon - 1, "00:00:00"},
                      ClockCase{noon, noon - 3661, "00:00:00"},
                      // No reading yet: the first paint has not happened.
                      ClockCase{noon, 0, "00:00:00"}));

}  // namespace
