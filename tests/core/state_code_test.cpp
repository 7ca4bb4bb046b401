/*
 * Pins down how a position becomes a number: each ball's cell x + y * n is one digit to the base n
 * * n, red the lowest, then green, then blue. Each test sets the size with playOpenBoard first,
 * since encodeState, decodeState and stateCount are not given it.
 */
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state_code.h"
#include "tests/support/boards.h"

namespace {

struct CodeCase {
    int n;
    const char* cells;  // red, green, blue
    StateCode code;
};

class StateCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(StateCodeTest, EncodesEachColourAsOneDigitAndDecodesBack)
{
    const CodeCase& c = GetParam();
    playOpenBoard(c.n);
    BallSet balls = ballsAt(c.cells);
    EXPECT_EQ(encodeState(balls), c.code);
    EXPECT_EQ(cellsOf(balls), c.cells) << "encoding moved a ball";

    BallSet decoded{};
    decodeState(c.code, decoded);
    EXPECT_EQ(cellsOf(decoded), c.cells);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(decoded[i].color, i) << "decoded records stand red, green, blue";
    EXPECT_EQ(encodeState(decoded), c.code);
}

// For size 3 the base is 9: cells 0, 4 and 8 give 0 + 4 * 9 + 8 * 81 = 684. The size 7 row is the
// highest code there, 7^6 - 1.
INSTANTIATE_TEST_SUITE_P(Codes, StateCodeTest,
                         ::testing::Values(CodeCase{3, "0,0 1,1 2,2", 684}, CodeCase{3, "2,2 1,1 0,0", 44},
                                           CodeCase{7, "6,6 6,6 6,6", 117648}, CodeCase{5, "1,0 0,0 0,0", 1},
                                           CodeCase{5, "0,0 0,1 0,0", 125}));

TEST(StateCode, DependsOnlyOnWhichColourStandsWhere)
{
    playOpenBoard(3);
    BallSet ordered = ballsAt("0,0 1,1 2,2");
    // Now blue, red, green: the digit must follow the colour field, not the place in the array.
    BallSet shuffled = {ordered[2], ordered[0], ordered[1]};
    EXPECT_EQ(encodeState(shuffled), encodeState(ordered));
}

TEST(StateCode, CountIsTheSixthPowerOfTheSize)
{
    for (auto [n, count] : {std::pair{3, 729}, {5, 15625}, {7, 117649}}) {
        playOpenBoard(n);
        EXPECT_EQ(stateCount(), count) << "N = " << n;
    }
}

}  // namespace
