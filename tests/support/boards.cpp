/*
 * Writes and reads the shared playState board and converts ball positions to and from text, so
 * tests can compare strings. Both play functions replace size and cells together; boardCells reads
 * the cells set last.
 */
#include "tests/support/boards.h"

#include <cmath>
#include <sstream>

#include "core/play_state.h"

void playBoard(std::initializer_list<int> cells)
{
    // The count must be a perfect square: 9 cells give 3, but 10 would round to 3 too.
    playState.boardSize = static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells.size()))));
    playState.board.assign(cells.begin(), cells.end());
}

void playOpenBoard(int n)
{
    playState.boardSize = n;
    playState.board.assign(static_cast<std::size_t>(n * n), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            std::uint8_t& cell = playState.board[static_cast<std::size_t>(x + y * n)];
            // With n = 3, the cell at 0,0 gets only PassRight and PassDown, the one at 1,1 all
            // four.
            if (x < n - 1) cell |= PassRight;
            if (x > 0) cell |= PassLeft;
            if (y < n - 1) cell |= PassDown;
            if (y > 0) cell |= PassUp;
        }
}

BallSet ballsAt(const std::string& cells)
{
    BallSet balls{};
    std::istringstream in(cells);
    for (int c = 0; c < 3; ++c) {
        // Numbers missing from the text stay 0.
        int x = 0, y = 0;
        char comma = 0;
        in >> x >> comma >> y;
        balls[c] = Ball{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0, static_cast<std::uint8_t>(c)};
    }
    return balls;
}

std::string cellsOf(const BallSet& balls)
{
    std::string text;
    for (int c = 0; c < 3; ++c) {
        const Ball& ball = ballOfColor(balls, c);
        if (c)
            text += ' ';
        text += std::to_string(ball.x) + "," + std::to_string(ball.y);
    }
    return text;
}

std::string boardCells()
{
    std::string text;
    for (std::size_t i = 0; i < playState.board.size(); ++i) {
        if (i)
            text += ' ';
        text += std::to_string(playState.board[i]);
    }
    return text;
}
