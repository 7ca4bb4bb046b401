#include <gtest/gtest.h>

#include "app/mouse_rule.h"

namespace {

struct Click {
    int x;
    int y;
    MoveDirection move;
};

class MouseRuleTest : public ::testing::TestWithParam<Click> {};

TEST_P(MouseRuleTest, TheTriangleOfTheClickIsTheMove)
{
    const Click& c = GetParam();
    EXPECT_EQ(moveForClick(c.x, c.y), c.move) << "click at " << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseRuleTest,
    ::testing::Values(
        // The four triangles.
        Click{200, 50, MoveUp}, Click{200, 350, MoveDown}, Click{50, 200, MoveLeft},
        Click{350, 200, MoveRight},
        // Off the middle line but inside the triangle.
        Click{201, 50, MoveUp}, Click{120, 10, MoveUp}, Click{390, 250, MoveRight},
        // One pixel from the centre.
        Click{200, 199, MoveUp}, Click{200, 201, MoveDown}, Click{199, 200, MoveLeft},
        Click{201, 200, MoveRight},
        // On a diagonal, the centre included: nothing.
        Click{200, 200, MoveNone}, Click{250, 250, MoveNone}, Click{150, 250, MoveNone},
        Click{150, 150, MoveNone}, Click{250, 150, MoveNone}, Click{0, 0, MoveNone},
        Click{399, 1, MoveNone},
        // Next to a diagonal in the corners.
        Click{0, 1, MoveLeft}, Click{1, 0, MoveUp}, Click{399, 0, MoveUp}, Click{0, 399, MoveLeft},
        Click{399, 399, MoveNone}, Click{398, 399, MoveDown}));

}  // namespace

namespace {

TEST(ActivationPress, OnlyAPressOnTheWindowAlreadyInFrontTilts)
{
    const struct {
        bool active;
        long long msSinceActivation;  // -1: never activated while the view lived
        bool onlyActivates;
    } rows[] = {
        {false, -1, true},   // an inactive window: the press brings it to the front
        {false, 5000, true},
        {true, 0, true},     // activated by this very press
        {true, activationPressMs - 1, true},
        {true, activationPressMs, false},
        {true, 5000, false},
        {true, -1, false},   // active from the start, without an activation seen
    };
    for (const auto& row : rows)
        EXPECT_EQ(pressOnlyActivates(row.active, row.msSinceActivation), row.onlyActivates)
            << row.active << " " << row.msSinceActivation;
}

}  // namespace
