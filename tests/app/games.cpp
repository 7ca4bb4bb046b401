/*
 * Builds a Game for tests from a flat list of cells and two strings of ball positions, the start
 * and the goal.
 */
#include "tests/app/games.h"

#include <cmath>

#include "tests/support/boards.h"

Game gameOf(const std::vector<int>& cells, const std::string& start, const std::string& goal,
            const std::string& name)
{
    // The side is the rounded root of the cell count: 9 cells give 3.
    const int size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells.size()))));
    Game game(size);
    game.board.assign(cells.begin(), cells.end());
    const BallSet starts = ballsAt(start);
    const BallSet goals = ballsAt(goal);
    for (int c = 0; c < 3; ++c) {
        game.startX[c] = starts[c].x;
        game.startY[c] = starts[c].y;
        game.goalX[c] = goals[c].x;
        game.goalY[c] = goals[c].y;
    }
    game.name = name;
    return game;
}
