/*
 * Looks a ball up by colour and starts a game with every passage closed.
 */
#include "core/board.h"

const Ball& ballOfColor(const BallSet& balls, int color)
{
    for (const Ball& ball : balls)
        if (ball.color == color)
            return ball;
    return balls[0];  // unreachable for a well-formed set
}

// Size 5 gives 25 zero cells, walls on all sides.
Game::Game(int boardSize)
    : board(static_cast<std::size_t>(boardSize) * static_cast<std::size_t>(boardSize), 0),
      size(static_cast<std::int8_t>(boardSize))
{
}
