/*
 * Turns a record's start and goal cells into ball sets and hands them, with the record's own board
 * and size, to the solver's functions that take a board, so playState stays out of it.
 */
#include "core/record_search.h"

namespace {

BallSet ballsAt(const std::int8_t (&xs)[3], const std::int8_t (&ys)[3])
{
    BallSet balls{};
    for (int c = 0; c < 3; ++c)
        balls[static_cast<std::size_t>(c)] =
            Ball{xs[c], ys[c], 0, static_cast<std::uint8_t>(c)};
    return balls;
}

}  // namespace

BallSet startBallsOf(const Game& game) { return ballsAt(game.startX, game.startY); }
BallSet goalBallsOf(const Game& game) { return ballsAt(game.goalX, game.goalY); }

std::optional<Solution> solveRecord(const Game& game)
{
    return solveOn({game.board, game.size, goalBallsOf(game)}, startBallsOf(game));
}

std::size_t countReachableOfRecord(const Game& game)
{
    // The goal only completes the SearchBoard; the count runs without a target.
    return countReachableOn({game.board, game.size, goalBallsOf(game)}, startBallsOf(game));
}
