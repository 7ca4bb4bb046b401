#include "core/record_search.h"

#include <utility>

#include "core/play_state.h"

namespace {

BallSet ballsAt(const int (&xs)[3], const int (&ys)[3])
{
    BallSet balls{};
    for (int c = 0; c < 3; ++c)
        balls[static_cast<std::size_t>(c)] =
            Ball{static_cast<std::int8_t>(xs[c]), static_cast<std::int8_t>(ys[c]), 0, static_cast<std::uint8_t>(c)};
    return balls;
}

}  // namespace

BallSet startBallsOf(const Game& game) { return ballsAt(game.startX, game.startY); }
BallSet goalBallsOf(const Game& game) { return ballsAt(game.goalX, game.goalY); }

RecordOnBoard::RecordOnBoard(const Game& game)
    : savedSize_(playState.boardSize),
      savedBoard_(std::exchange(playState.board, game.board)),
      savedGoal_(playState.goalBalls),
      start_(startBallsOf(game))
{
    playState.boardSize = game.size;
    playState.goalBalls = goalBallsOf(game);
}

RecordOnBoard::~RecordOnBoard()
{
    playState.boardSize = savedSize_;
    playState.board = std::move(savedBoard_);
    playState.goalBalls = savedGoal_;
}

std::optional<Solution> solveRecord(const Game& game)
{
    const RecordOnBoard onBoard(game);
    return solveFrom(onBoard.start());
}

std::size_t countReachableOfRecord(const Game& game)
{
    const RecordOnBoard onBoard(game);
    return countReachable(onBoard.start());
}
