/*
 * Runs the solver on small hand-made boards and on the first built-in level. The tests fill the
 * global playState before a search, because solveGame takes its board, start and goal from there;
 * solveFrom is given another start, and solveOn gets board, size and goal as arguments. A goal out
 * of reach comes back as an empty optional, a position already solved as a solution with no moves.
 */
#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "tests/support/boards.h"

namespace {

TEST(Solver, StartOnTheGoalNeedsNoMove)
{
    playOpenBoard(3);
    playState.startBalls = playState.goalBalls = ballsAt("0,0 1,1 2,2");
    const auto solution = solveGame();
    ASSERT_TRUE(solution.has_value());
    EXPECT_TRUE(solution->moves.empty());
}

TEST(Solver, FindsTheShortestRoute)
{
    // Open 3 x 3 field: Right then Down; no single move gets there.
    playOpenBoard(3);
    playState.startBalls = ballsAt("0,0 1,0 0,1");
    playState.goalBalls = ballsAt("1,1 2,1 1,2");
    const auto solution = solveGame();
    ASSERT_TRUE(solution.has_value());
    // The route is replayed, not compared move by move: Down then Right ends in the same cells and
    // is just as short.
    BallSet balls = playState.startBalls;
    for (MoveDirection move : solution->moves)
        applyMove(balls, move);
    EXPECT_EQ(cellsOf(balls), "1,1 2,1 1,2");
    EXPECT_EQ(solution->moves.size(), 2u);
}

TEST(Solver, SaysSoWhenTheGoalCannotBeReached)
{
    // Walls everywhere: nothing ever moves.
    playBoard({0, 0, 0, 0, 0, 0, 0, 0, 0});
    playState.startBalls = ballsAt("0,0 1,1 2,2");
    playState.goalBalls = ballsAt("2,2 1,1 0,0");
    EXPECT_FALSE(solveGame().has_value());
    // The count includes the starting position itself, so 1 means that nothing else was reached.
    EXPECT_EQ(countReachable(playState.startBalls), 1u);
}

TEST(Solver, SearchesFromAnyPosition)
{
    startLevelLayout(levelMasks[0]);
    BallSet afterUp = playState.startBalls;
    applyMove(afterUp, MoveUp);
    const auto fromStart = solveGame();
    // Up followed by this route is itself a way from the start, which gives the first bound below.
    const auto fromAfterUp = solveFrom(afterUp);
    ASSERT_TRUE(fromStart && fromAfterUp);
    // One move closer or not, never more than one move apart.
    EXPECT_LE(fromStart->moves.size(), fromAfterUp->moves.size() + 1);
    // Adding 1 on either side, instead of subtracting, keeps the unsigned sizes from wrapping
    // below zero.
    EXPECT_GE(fromStart->moves.size() + 1, fromAfterUp->moves.size());
}

TEST(Solver, NoGameNoSearch)
{
    freeBoard();
    playState.boardSize = 0;
    EXPECT_FALSE(solveGame().has_value());
}

TEST(Solver, ASearchOnAnotherBoardLeavesThePlayAlone)
{
    // Level 1 from its own board, while a 5 x 5 open field is being played.
    const std::unique_ptr<Game> level = makeLevelGame(levelMasks[0]);
    startLevelLayout(levelMasks[0]);  // as stored, not a random variant
    // Has to run before playOpenBoard replaces the board that this search reads.
    const auto played = solveGame();
    ASSERT_TRUE(played.has_value());

    playOpenBoard(5);
    const Board before = playState.board;
    // A goal unlike the record's, so a search that looked at playState would aim for the wrong
    // cells.
    playState.goalBalls = ballsAt("4,4 3,3 2,2");
    const SearchBoard record{level->board, 3, ballsAt("2,2 1,1 0,0")};
    const auto searched = solveOn(record, ballsAt("0,0 1,1 2,2"));

    ASSERT_TRUE(searched.has_value());
    EXPECT_EQ(searched->moves.size(), played->moves.size());
    EXPECT_EQ(searched->statesSearched, played->statesSearched);
    EXPECT_EQ(playState.boardSize, 5);
    EXPECT_EQ(playState.board, before);
    EXPECT_EQ(cellsOf(playState.goalBalls), "4,4 3,3 2,2");
}

}  // namespace
