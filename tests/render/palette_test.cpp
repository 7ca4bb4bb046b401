/*
 * Checks that the colours of the balls, slots, frame, floor and background can be told apart and
 * keep their order, in colour and in greys, and that the pit slope's normal fits its geometry.
 * Helpers collect the colours with their names, so that a failure says which one is wrong. Tests
 * of rules that hold in both modes take the mode as a parameter; rules of a single mode have plain
 * tests. The tests share no state and make no GL context, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "render/lights.h"
#include "render/palette.h"
#include "tests/render/rgb_print.h"

namespace {

struct NamedColor {
    std::string name;
    Rgb color;
};

// The index in the list is the colour's number: 0 red, 1 green, 2 blue. The names stay the same in
// greys, where "red ball" means the ball of colour 0.
std::vector<NamedColor> ballsOf(bool greys)
{
    return {{"red ball", ballColor(0, greys)}, {"green ball", ballColor(1, greys)}, {"blue ball", ballColor(2, greys)}};
}

std::vector<NamedColor> slotsOf(bool greys)
{
    return {{"red slot", slotColor(0, greys)}, {"green slot", slotColor(1, greys)}, {"blue slot", slotColor(2, greys)}};
}

// Apart by at least 10 of 255 in some channel, so that the eye can tell them.
bool apart(const Rgb& a, const Rgb& b)
{
    // Channels run from 0 to 1 here, so the step is about 0.039. One channel that far apart is
    // enough, but smaller differences do not add up: 0.03 in all three channels still counts as
    // too close.
    constexpr float least = 10.0f / 255;
    return std::abs(a.r - b.r) >= least || std::abs(a.g - b.g) >= least || std::abs(a.b - b.b) >= least;
}

// Relative luminance of the colour as given, Rec. 709 weights.
double luminance(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

struct Mode {
    const char* what;
    bool greys;
};
std::ostream& operator<<(std::ostream& out, const Mode& m) { return out << m.what; }

class PaletteModeTest : public ::testing::TestWithParam<Mode> {};

// Every pair of colours that the player must tell apart: the balls from one another, from the
// background and from every colour of the board; the slots from one another, from a plain pit
// and from the background; the floor from the frame.
TEST_P(PaletteModeTest, WhatMustBeToldApartIsApart)
{
    const bool greys = GetParam().greys;
    const NamedColor background{"background", backgroundColor(greys)};
    const NamedColor frame{"frame", frameColor(greys)};
    const NamedColor floor{"floor", floorColor(greys)};
    const std::vector<NamedColor> balls = ballsOf(greys);
    const std::vector<NamedColor> slots = slotsOf(greys);

    // Gathers 31 pairs for each mode: 3 of balls, 3 of slots, 18 of a ball with another surface, 6
    // of a slot with the floor or the background, and the floor with the frame.
    std::vector<std::pair<NamedColor, NamedColor>> pairs;
    for (std::size_t i = 0; i < 3; ++i) {
        // Starting at i + 1 takes each pair once and never sets a colour against itself.
        for (std::size_t j = i + 1; j < 3; ++j) {
            pairs.push_back({balls[i], balls[j]});
            pairs.push_back({slots[i], slots[j]});
        }
        // All three slots are in the list, the ball's own included, so a red ball must also stand
        // out from the red slot.
        for (const NamedColor& other : {background, frame, floor, slots[0], slots[1], slots[2]})
            pairs.push_back({balls[i], other});
        pairs.push_back({slots[i], floor});
        pairs.push_back({slots[i], background});
    }
    pairs.push_back({floor, frame});

    for (const auto& [a, b] : pairs)
        EXPECT_TRUE(apart(a.color, b.color)) << GetParam().what << ": " << a.name << " " << testing::PrintToString(a.color)
                                             << " and " << b.name << " " << testing::PrintToString(b.color);
}

TEST_P(PaletteModeTest, TheBackgroundIsTheDarkestColour)
{
    const bool greys = GetParam().greys;
    std::vector<NamedColor> others = ballsOf(greys);
    for (const NamedColor& slot : slotsOf(greys))
        others.push_back(slot);
    others.push_back({"frame", frameColor(greys)});
    others.push_back({"floor", floorColor(greys)});
    // The weights are applied to the channel values as they are, without linearising them first;
    // the result serves only to rank the colours. The comparison below is strict, so a colour that
    // merely ties with the background fails.
    const double background = luminance(backgroundColor(greys));
    for (const NamedColor& other : others)
        EXPECT_LT(background, luminance(other.color)) << GetParam().what << ": " << other.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, PaletteModeTest, ::testing::Values(Mode{"colour", false}, Mode{"greys", true}));

// The strongest channel of a colour: 0 red, 1 green, 2 blue; -1 when two tie for it.
int strongestChannel(const Rgb& c)
{
    const float top = std::max({c.r, c.g, c.b});
    // Exact comparison works because top is a copy of one of the three channels, so at least one
    // matches. The count is 2 for 0.5, 0.5, 0.2 and 3 for a grey, and both give -1.
    const int count = (c.r == top) + (c.g == top) + (c.b == top);
    if (count != 1)
        return -1;
    return c.r == top ? 0 : c.g == top ? 1 : 2;
}

TEST(Palette, InColourEachBallAndSlotIsStrongestInItsOwnChannelOnABlueBackground)
{
    // The colour's number doubles as the number of its channel, so the result can be compared with
    // the loop variable directly.
    for (int color = 0; color < 3; ++color) {
        EXPECT_EQ(strongestChannel(ballColor(color, false)), color) << "ball " << color;
        EXPECT_EQ(strongestChannel(slotColor(color, false)), color) << "slot " << color;
    }
    EXPECT_EQ(strongestChannel(backgroundColor(false)), 2);
}

TEST(Palette, InGreysEveryColourIsGreyAndTheBallsAndSlotsRunFromLightToDark)
{
    std::vector<NamedColor> colors = ballsOf(true);
    for (const NamedColor& slot : slotsOf(true))
        colors.push_back(slot);
    colors.push_back({"background", backgroundColor(true)});
    colors.push_back({"frame", frameColor(true)});
    colors.push_back({"floor", floorColor(true)});
    for (const NamedColor& c : colors) {
        EXPECT_EQ(c.color.g, c.color.r) << c.name;
        EXPECT_EQ(c.color.b, c.color.r) << c.name;
    }
    // Compares neighbours, 0 with 1 and 1 with 2, which together order all three. Red alone stands
    // for the lightness, as the loop above expects the channels of a grey to be equal.
    for (int color = 0; color < 2; ++color) {
        EXPECT_GT(ballColor(color, true).r, ballColor(color + 1, true).r) << "balls " << color << " and " << color + 1;
        EXPECT_GT(slotColor(color, true).r, slotColor(color + 1, true).r) << "slots " << color << " and " << color + 1;
    }
}

TEST(Palette, ColoursOutsideTheThreeDoNotReadPastTheTables)
{
    // One past the last colour, a far larger number and a negative one: each must give the entry
    // of colour 0. Balls are tried in colour and slots in greys.
    for (int color : {3, 255, -1}) {
        EXPECT_EQ(ballColor(color, false), ballColor(0, false));
        EXPECT_EQ(slotColor(color, true), slotColor(0, true));
    }
}

TEST(PitSlope, NormalIsTheUnitNormalOfItsDropAndRun)
{
    const PitSlopeNormal n = computePitSlopeNormal();
    // The slope is hypot(0.0825, 0.025) = 0.086205 long. The normal's horizontal part is the drop
    // over that length, 0.025 / 0.086205 = 0.290007, and its vertical part the run over it, 0.0825
    // / 0.086205 = 0.957024.
    EXPECT_NEAR(n.horizontal, 0.290007f, 5e-7f);
    EXPECT_NEAR(n.vertical, 0.957024f, 5e-7f);
    EXPECT_NEAR(std::hypot(n.horizontal, n.vertical), 1.0, 1e-6);
    // Perpendicular to the slope, which drops 0.025 over 0.0825.
    EXPECT_NEAR(n.horizontal * 0.0825 - n.vertical * 0.025, 0.0, 1e-7);
    // The stored normal must equal the computed one exactly, with no tolerance, and this test does
    // no set-up before reading it.
    EXPECT_EQ(pitSlopeNormal.horizontal, n.horizontal) << "ready before any context";
    EXPECT_EQ(pitSlopeNormal.vertical, n.vertical);
}

}  // namespace
