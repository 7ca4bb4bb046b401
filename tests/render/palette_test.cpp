#include <gtest/gtest.h>

#include <cmath>

#include "render/lights.h"
#include "render/palette.h"
#include "tests/render/rgb_print.h"

namespace {

struct BallColorCase {
    int color;
    Rgb colour, grey;
};

TEST(Palette, BallsInColourAndInGreys)
{
    const BallColorCase cases[] = {
        {0, {0.98f, 0.5f, 0.5f}, {0.95f, 0.95f, 0.95f}},
        {1, {0.5f, 0.88f, 0.5f}, {0.6f, 0.6f, 0.6f}},
        {2, {0.5f, 0.5f, 0.98f}, {0.25f, 0.25f, 0.25f}},
    };
    for (const BallColorCase& c : cases) {
        EXPECT_EQ(ballColor(c.color, false), c.colour) << "colour " << c.color;
        EXPECT_EQ(ballColor(c.color, true), c.grey) << "colour " << c.color;
    }
}

TEST(Palette, BackgroundDarkBlueOrBlack)
{
    EXPECT_EQ(backgroundColor(false), (Rgb{0, 0, 0.3f}));
    EXPECT_EQ(backgroundColor(true), (Rgb{0, 0, 0}));
}

TEST(Palette, ColoursOutsideTheThreeDoNotReadPastTheTables)
{
    for (int color : {3, 255, -1}) {
        EXPECT_EQ(ballColor(color, false), ballColor(0, false));
        EXPECT_EQ(slotColor(color, true), slotColor(0, true));
    }
}

TEST(PitSlope, NormalIsTheUnitNormalOfItsDropAndRun)
{
    const PitSlopeNormal n = computePitSlopeNormal();
    EXPECT_NEAR(n.horizontal, 0.290007f, 5e-7f);
    EXPECT_NEAR(n.vertical, 0.957024f, 5e-7f);
    EXPECT_NEAR(std::hypot(n.horizontal, n.vertical), 1.0, 1e-6);
    // Perpendicular to the slope, which drops 0.025 over 0.0825.
    EXPECT_NEAR(n.horizontal * 0.0825 - n.vertical * 0.025, 0.0, 1e-7);
    EXPECT_EQ(pitSlopeNormal.horizontal, n.horizontal) << "ready before any context";
    EXPECT_EQ(pitSlopeNormal.vertical, n.vertical);
}

}  // namespace
