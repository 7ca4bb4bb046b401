/*
 * Checks the built-in levels from their masks to their solutions: the list of game records, the
 * mirrored variants of a layout, and the play started from either a record or a mask. The list and
 * the play state are global, so a test sets up what it reads first; startLevelLayout in particular
 * must run before solveGame, which searches the layout then in play. Solutions are replayed with
 * applyMove, the rule of the play itself.
 */
#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "tests/support/boards.h"

namespace {

class LevelListTest : public ::testing::Test {
protected:
    // The list is global and may still hold games from elsewhere, so it is emptied before it is
    // built; otherwise the count of 20 could depend on what ran earlier.
    void SetUp() override { freeGameList(); buildLevelList(); }
    void TearDown() override { freeGameList(); }
};

TEST_F(LevelListTest, HoldsTwentyNamedLevelsWithTheFixedDiagonal)
{
    // Stops here on a wrong count, because the loop uses the same index for levelMasks.
    ASSERT_EQ(gameList.size(), 20u);
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        const Game& game = *gameList[i];
        EXPECT_EQ(game.name, "Level " + std::to_string(i + 1));
        EXPECT_EQ(game.mask, levelMasks[i]);
        EXPECT_EQ(game.size, 3);
        EXPECT_EQ(game.board.size(), 9u);
        // Starts run down the diagonal and goals run back up it, so the middle ball has the same
        // cell for both.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(game.startX[c], c);
            EXPECT_EQ(game.startY[c], c);
            EXPECT_EQ(game.goalX[c], 2 - c);
            EXPECT_EQ(game.goalY[c], 2 - c);
        }
        // The corners: (0, 0) opens only right and down, (2, 2) only left and up.
        EXPECT_EQ(game.board[0] & ~(PassRight | PassDown), 0) << game.name;
        EXPECT_EQ(game.board[8] & ~(PassLeft | PassUp), 0) << game.name;
    }
}

TEST_F(LevelListTest, StartingAGameFromAFileCopiesItsBoard)
{
    Game game(5);
    game.board[0] = PassRight;
    game.board[1] = PassLeft;
    game.startX[0] = 4; game.startY[0] = 3;
    game.startX[1] = 0; game.startY[1] = 1;
    game.startX[2] = 2; game.startY[2] = 2;
    // The other two goals are left unset and are expected at 0,0 below.
    game.goalX[0] = 1;  game.goalY[0] = 0;
    startGame(game);
    EXPECT_EQ(playState.boardSize, 5);
    EXPECT_EQ(playState.board, game.board);
    EXPECT_EQ(cellsOf(playState.liveBalls), "4,3 0,1 2,2");
    EXPECT_EQ(cellsOf(playState.goalBalls), "1,0 0,0 0,0");
    playState.board[0] = 0;
    EXPECT_EQ(game.board[0], PassRight) << "the play must own a copy";
    BallSet start = playState.startBalls;
    EXPECT_EQ(playState.startCode, encodeState(start));
}

// Level 1 in each of its four variants: the two low bits of the drawn number pick it.
struct VariantCase {
    int r;
    int mask;
    // Passage bits of the cells row by row: right 1, down 2, left 4, up 8. So 7 opens right, down
    // and left.
    const char* cells;
};

class Level1VariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Level1VariantTest, MirrorsTheLayoutAndKeepsTheDiagonal)
{
    const VariantCase& c = GetParam();
    EXPECT_EQ(variantMask(levelMasks[0], c.r), c.mask);
    EXPECT_EQ(variantMask(levelMasks[0], c.r + 4 * 12345), c.mask) << "only bits 0 and 1 count";
    startLevelLayout(c.mask);
    EXPECT_EQ(boardCells(), c.cells);
    // The code is in base 9 with cells numbered x + 3 * y and the first ball lowest: cells 0, 4, 8
    // give 0 + 4 * 9 + 8 * 81 = 684, and the goal cells 8, 4, 0 give 8 + 36 = 44. Both are the
    // same for every variant, as just the passages are mirrored.
    EXPECT_EQ(playState.startCode, 684u);
    EXPECT_EQ(playState.goalCode, 44u);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
}

INSTANTIATE_TEST_SUITE_P(Variants, Level1VariantTest,
                         ::testing::Values(VariantCase{0, 0x3CF, "3 7 4 10 11 6 8 8 8"},
                                           VariantCase{1, 0x9E7, "3 5 4 11 7 4 8 9 4"},
                                           VariantCase{2, 0xE79, "1 6 2 1 13 14 1 5 12"},
                                           VariantCase{3, 0xF3C, "2 2 2 9 14 10 1 13 12"}));

TEST(LevelMasks, MirrorsAreTheirOwnInverseAndTogetherTheHalfTurn)
{
    for (int mask : levelMasks) {
        EXPECT_EQ(transposeMask(transposeMask(mask)), mask);
        EXPECT_EQ(antiTransposeMask(antiTransposeMask(mask)), mask);
        EXPECT_EQ(transposeMask(antiTransposeMask(mask)), antiTransposeMask(transposeMask(mask)));
        // The half turn maps passage k onto passage 11 - k.
        int halfTurn = 0;
        for (int k = 0; k < 12; ++k)
            if (mask & (1 << k))
                halfTurn |= 1 << (11 - k);
        // For level 1, 0x3CF read backwards over 12 bits is 0xF3C, the mask of its variant 3.
        EXPECT_EQ(transposeMask(antiTransposeMask(mask)), halfTurn);
    }
}

// The shortest solution of every built-in level, the same in each of its four variants.
const int shortestSolution[20] = {14, 11, 13, 11, 11, 12, 19, 19, 15, 12,
                                  21, 19, 19, 18, 12, 21, 15, 11, 14, 22};

class LevelSolutionTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelSolutionTest, EveryVariantIsSolvableInTheListedNumberOfMoves)
{
    const int level = GetParam();
    for (int r = 0; r < 4; ++r) {
        startLevelLayout(variantMask(levelMasks[level], r));
        const auto solution = solveGame();
        ASSERT_TRUE(solution.has_value()) << "level " << level + 1 << " variant " << r;
        EXPECT_EQ(solution->moves.size(), static_cast<std::size_t>(shortestSolution[level]))
            << "level " << level + 1 << " variant " << r;

        // Replaying the moves really reaches the goal.
        BallSet balls = playState.startBalls;
        for (MoveDirection move : solution->moves)
            applyMove(balls, move);
        // Equal codes mean that each colour is on its own slot, not merely that the three slots
        // are filled.
        EXPECT_EQ(encodeState(balls), playState.goalCode);
    }
}

// The upper bound is excluded, giving the indices 0 to 19.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSolutionTest, ::testing::Range(0, 20));

TEST(FreeBoard, IsHarmlessTwice)
{
    startLevelLayout(levelMasks[0]);
    freeBoard();
    EXPECT_TRUE(playState.board.empty());
    // The second call meets an already empty board and must leave it so.
    freeBoard();
    EXPECT_TRUE(playState.board.empty());
}

TEST(GameRecord, OwnsABoardOfItsSizeSquared)
{
    EXPECT_EQ(Game(3).board.size(), 9u);
    EXPECT_EQ(Game(7).board.size(), 49u);
}

}  // namespace
