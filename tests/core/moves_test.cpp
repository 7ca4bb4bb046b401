/*
 * Checks one step of the tilt in its two forms: applyMove moves the balls of a set, while
 * prepareMove leaves them in place and notes in playState.moveBlock which are stopped. Both take
 * the passages from the board in play, so a layout must be started before either is called. One
 * table of cases drives both forms, and the last test runs them one after the other on the same
 * set, as the play does.
 */
#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "tests/support/boards.h"

namespace {

// A position, a move, and what applyMove and prepareMove must make of it.
struct MoveCase {
    const char* what;
    bool level1;          // the first built-in level as stored, else an open 3 x 3 field
    const char* before;   // red, green, blue
    MoveDirection move;
    const char* after;
    // 0 means the ball steps. Otherwise it is the ball's place in its row of stopped balls,
    // counted from the wall or closed passage: three balls pushed right along one row give 3, 2,
    // 1, the rightmost being 1.
    std::array<int, 3> blocks;  // moveBlock by colour
};

const MoveCase moveCases[] = {
    {"level 1 up: red at the wall, the others step", true, "0,0 1,1 2,2", MoveUp, "0,0 1,0 2,1", {1, 0, 0}},
    {"level 1 down: blue at the wall", true, "0,0 1,1 2,2", MoveDown, "0,1 1,2 2,2", {0, 0, 1}},
    {"level 1 left: nobody moves", true, "0,0 1,1 2,2", MoveLeft, "0,0 1,1 2,2", {1, 1, 1}},
    {"level 1 right: blue at the wall", true, "0,0 1,1 2,2", MoveRight, "1,0 2,1 2,2", {0, 0, 1}},
    {"column of three against the top wall", false, "0,0 0,1 0,2", MoveUp, "0,0 0,1 0,2", {1, 2, 3}},
    {"row of three against the right wall", false, "0,1 1,1 2,1", MoveRight, "0,1 1,1 2,1", {3, 2, 1}},
    {"two against the left wall, a free one below", false, "0,1 1,1 2,2", MoveLeft, "0,1 1,1 1,2", {1, 2, 0}},
    {"a ball follows the one in front that steps away", false, "0,2 0,1 2,2", MoveUp, "0,1 0,0 2,1", {0, 0, 0}},
    {"a ball stays behind a stopped one though its passage is open", false, "1,0 1,1 2,2", MoveUp, "1,0 1,1 2,1", {1, 2, 0}},
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {
protected:
    void SetUp() override
    {
        if (GetParam().level1)
            startLevelLayout(levelMasks[0]);
        else
            playOpenBoard(3);
    }
};

TEST_P(MoveTest, ApplyMoveStepsEveryFreeBall)
{
    const MoveCase& c = GetParam();
    BallSet balls = ballsAt(c.before);
    applyMove(balls, c.move);
    EXPECT_EQ(cellsOf(balls), c.after) << c.what;
}

TEST_P(MoveTest, PrepareMoveRecordsTheRowOfStoppedBallsAndMovesNothing)
{
    const MoveCase& c = GetParam();
    BallSet balls = ballsAt(c.before);
    // No case expects 9, so an entry that prepareMove fails to write cannot pass by holding a
    // value left from an earlier move.
    std::fill(std::begin(playState.moveBlock), std::end(playState.moveBlock), std::int8_t{9});
    prepareMove(balls, c.move);
    EXPECT_EQ(cellsOf(balls), c.before) << c.what;
    for (int color = 0; color < 3; ++color)
        EXPECT_EQ(playState.moveBlock[color], c.blocks[color]) << c.what << ", colour " << color;
}

TEST_P(MoveTest, RecordOrderDoesNotChangeTheOutcome)
{
    const MoveCase& c = GetParam();
    BallSet balls = ballsAt(c.before);
    // The first and last records trade places while the expected cells per colour stay the same,
    // so the rule must not lean on the order of the records.
    std::swap(balls[0], balls[2]);
    applyMove(balls, c.move);
    EXPECT_EQ(cellsOf(balls), c.after) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveTest, ::testing::ValuesIn(moveCases));

TEST(Moves, Level1MovesGiveTheirCodes)
{
    startLevelLayout(levelMasks[0]);
    // Moving up puts the balls on cells 0, 1 and 5, which gives 0 + 1 * 9 + 5 * 81 = 414. Left
    // moves nobody and keeps the start code 684.
    const std::pair<MoveDirection, StateCode> expected[] = {
        {MoveUp, 414}, {MoveDown, 714}, {MoveLeft, 684}, {MoveRight, 694}};
    for (auto [move, code] : expected) {
        BallSet balls = playState.startBalls;
        applyMove(balls, move);
        EXPECT_EQ(encodeState(balls), code) << "move " << int(move);
    }
}

TEST(Moves, TwoBallsOnOneCellAreSeparatedAlikeByBothForms)
{
    // Only a game file can start two balls on one cell. The play controller prepares a move on
    // liveBalls and applies it to the same set later, whose records prepareMove has reordered:
    // both must let the same ball step.
    playOpenBoard(3);
    // Each pair of colours shares the middle cell once, with the third ball in the corner. From
    // the middle of an open board all four directions are free, so a wall never decides the
    // outcome.
    for (const char* start : {"1,1 1,1 0,0", "1,1 0,0 1,1", "0,0 1,1 1,1"}) {
        for (MoveDirection move = MoveUp; move <= MoveRight; ++move) {
            BallSet live = ballsAt(start);
            prepareMove(live, move);
            applyMove(live, move);
            const BallSet before = ballsAt(start);
            int stepped = 0;
            for (int color = 0; color < 3; ++color) {
                // Balls are looked up by colour, as the same index may hold another ball after
                // prepareMove.
                const Ball& was = ballOfColor(before, color);
                const Ball& now = ballOfColor(live, color);
                const bool moved = was.x != now.x || was.y != now.y;
                EXPECT_EQ(moved, playState.moveBlock[color] == 0)
                    << start << " move " << int(move) << " colour " << color;
                // The ball that began in the corner may step as well, on a move down or right, so
                // it is left out of the count.
                stepped += moved && !(was.x == 0 && was.y == 0);
            }
            EXPECT_EQ(stepped, 1) << start << " move " << int(move) << ": one of the pair steps";
        }
    }
}

}  // namespace
