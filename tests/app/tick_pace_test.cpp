/*
 * Checks two timing rules by table: how long to wait for the next tick and how long one frame
 * lasts, both in whole milliseconds. Each table feeds one parameterized test that makes a single
 * call per row and shares no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tick_pace.h"

namespace {

struct PaceCase {
    const char* name;
    bool atRest;
    std::int64_t msSinceEpoch;
    int wait;
};

class TickPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(TickPaceTest, WaitsForTheNextTickAsTheTableSays)
{
    EXPECT_EQ(nextTickMilliseconds(GetParam().atRest, GetParam().msSinceEpoch), GetParam().wait);
}

// At rest the wait runs to the next full second plus 2 ms: at 500 ms it is 500 + 2, at 999 it is 1
// + 2. The time -1 lies 999 ms into its second, so it also gives 3; a plain % would keep the minus
// sign and give 1003.
INSTANTIATE_TEST_SUITE_P(
    Pace, TickPaceTest,
    ::testing::Values(PaceCase{"RunningAnywhereInASecond", false, 1'700'000'000'567, 100},
                      PaceCase{"RestOnTheSecond", true, 1'700'000'000'000, 1002},
                      PaceCase{"RestHalfWay", true, 1'700'000'000'500, 502},
                      PaceCase{"RestJustBeforeTheSecond", true, 1'700'000'000'999, 3},
                      PaceCase{"RestBefore1970", true, -1, 3}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FrameCase {
    const char* name;
    double refreshHz;
    int milliseconds;
};

class FramePaceTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePaceTest, DrawsAtTheScreensPaceUpToSixtyASecond)
{
    EXPECT_EQ(frameMilliseconds(GetParam().refreshHz), GetParam().milliseconds);
}

// The period is rounded up: 1000 / 30 is 33.3 and gives 34. Rates above sixty and unusable ones
// give 17.
INSTANTIATE_TEST_SUITE_P(
    Pace, FramePaceTest,
    ::testing::Values(FrameCase{"Sixty", 60, 17}, FrameCase{"Fifty", 50, 20}, FrameCase{"Thirty", 30, 34},
                      FrameCase{"HundredFortyFourIsCapped", 144, 17}, FrameCase{"None", 0, 17},
                      FrameCase{"Negative", -60, 17}, FrameCase{"NotANumber", std::nan(""), 17},
                      FrameCase{"Infinite", INFINITY, 17}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
