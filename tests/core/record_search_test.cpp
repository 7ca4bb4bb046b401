#include <gtest/gtest.h>

#include <thread>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/record_search.h"
#include "tests/support/boards.h"

namespace {

// A game record of 5 x 5 without passages but one row open, the balls in it.
Game openRowGame()
{
    Game game(5);
    for (int x = 0; x < 4; ++x) {
        game.board[static_cast<std::size_t>(x + 10)] |= PassRight;
        game.board[static_cast<std::size_t>(x + 11)] |= PassLeft;
    }
    const std::int8_t startX[3] = {0, 1, 2};
    const std::int8_t goalX[3] = {2, 3, 4};
    for (int c = 0; c < 3; ++c) {
        game.startX[c] = startX[c];
        game.goalX[c] = goalX[c];
        game.startY[c] = game.goalY[c] = 2;
    }
    return game;
}

TEST(RecordSearch, SolvesTheRecordAsThePlayedGameWouldBeSolved)
{
    for (int mask : levelMasks) {
        const std::unique_ptr<Game> level = makeLevelGame(mask);
        startLevelLayout(mask);
        const std::optional<Solution> played = solveGame();
        const std::optional<Solution> record = solveRecord(*level);
        ASSERT_TRUE(played && record) << mask;
        EXPECT_EQ(record->moves, played->moves) << mask;
    }
    const Game row = openRowGame();
    const std::optional<Solution> solution = solveRecord(row);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->moves, (std::vector<MoveDirection>{MoveRight, MoveRight}));
}

TEST(RecordSearch, LeavesThePlayOnItsOwnBoard)
{
    startLevelLayout(levelMasks[3]);
    applyMove(playState.liveBalls, MoveDown);
    const PlayState before = playState;
    const Game row = openRowGame();
    ASSERT_TRUE(solveRecord(row));
    EXPECT_EQ(countReachableOfRecord(row), 3u);  // (0 1 2), (1 2 3), (2 3 4) in the open row
    EXPECT_EQ(playState.boardSize, before.boardSize);
    EXPECT_EQ(playState.board, before.board);
    EXPECT_EQ(cellsOf(playState.goalBalls), cellsOf(before.goalBalls));
    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(before.liveBalls));
}

TEST(RecordSearch, SearchesOnSeveralThreadsAtOnceAsOnOne)
{
    // Each level's record on a thread of its own, all at once: a search that borrowed the
    // played board would find the lengths of the others.
    std::vector<std::size_t> alone;
    std::vector<std::unique_ptr<Game>> levels;
    for (int mask : levelMasks) {
        levels.push_back(makeLevelGame(mask));
        alone.push_back(solveRecord(*levels.back())->moves.size());
    }
    std::vector<std::size_t> together(levels.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < levels.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round)
                together[i] = solveRecord(*levels[i])->moves.size();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(together, alone);
}

TEST(RecordSearch, AnUnreachableGoalHasNoSolution)
{
    Game row = openRowGame();
    row.goalY[2] = 0;  // the blue slot off the only open row
    EXPECT_FALSE(solveRecord(row));
}

}  // namespace
