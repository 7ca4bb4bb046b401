/*
 * Moves cells, passage bits and ball coordinates by the same coordinate maps, so that passages,
 * balls and goals keep their places relative to one another. The public flips and the turn work on
 * the shared playState: the three ball sets, then the board, then the codes. gameForms applies the
 * same maps to a local record and leaves playState alone; the board helpers serve both, taking
 * board and size as arguments.
 */
#include "core/transforms.h"

#include <utility>

#include "core/play_state.h"
#include "core/state_code.h"

namespace {

std::uint8_t flipBitsX(std::uint8_t b)
{
    return static_cast<std::uint8_t>((b & (PassRight | PassLeft)) | ((b & PassDown) ? PassUp : 0) |
                                     ((b & PassUp) ? PassDown : 0));
}

std::uint8_t flipBitsY(std::uint8_t b)
{
    return static_cast<std::uint8_t>((b & (PassDown | PassUp)) | ((b & PassRight) ? PassLeft : 0) |
                                     ((b & PassLeft) ? PassRight : 0));
}

// Right -> Down -> Left -> Up -> Right.
std::uint8_t rotateBits(std::uint8_t b)
{
    // The three low bits each move up one place; the mask keeps PassUp out of the shift, and it
    // wraps round to PassRight separately.
    return static_cast<std::uint8_t>(((b & 0x07) << 1) | ((b & PassUp) ? PassRight : 0));
}

void transformAllBalls(void (*transform)(BallSet&))
{
    transform(playState.liveBalls);
    transform(playState.startBalls);
    transform(playState.goalBalls);
}

// Reads the moved start and goal balls, so it must run after transformAllBalls; earlier, it would
// store the codes of the old orientation.
void refreshCodes()
{
    playState.startCode = encodeState(playState.startBalls);
    playState.goalCode = encodeState(playState.goalBalls);
}

// Exchanges cells a and b, each re-mapped; on the middle line a and b are the same cell.
void swapRemapped(std::uint8_t& a, std::uint8_t& b, std::uint8_t (*remap)(std::uint8_t))
{
    // Both values are read before either write, so a cell paired with itself is remapped once, not
    // twice.
    const std::uint8_t oldA = a;
    const std::uint8_t oldB = b;
    a = remap(oldB);
    b = remap(oldA);
}

// The board transforms, on any board of odd size n: the cells move and their passage bits turn
// with them, so both invariants of a played board hold afterwards.
void flipBoardX(Board& board, int n)
{
    auto cell = [&board, n](int x, int y) -> std::uint8_t& { return board[static_cast<std::size_t>(x + y * n)]; };
    // With n = 5, y runs from 0 to 2 and pairs rows 0-4, 1-3 and 2-2; the middle row stays in
    // place but its bits still flip. With an even n the central pair would be swapped twice and so
    // restored.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y <= n / 2; ++y)
            swapRemapped(cell(x, y), cell(x, n - 1 - y), flipBitsX);
}

void flipBoardY(Board& board, int n)
{
    auto cell = [&board, n](int x, int y) -> std::uint8_t& { return board[static_cast<std::size_t>(x + y * n)]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x <= n / 2; ++x)
            swapRemapped(cell(x, y), cell(n - 1 - x, y), flipBitsY);
}

void rotateBoard(Board& board, int n)
{
    auto cell = [&board, n](int x, int y) -> std::uint8_t& { return board[static_cast<std::size_t>(x + y * n)]; };
    // With n = 5 this visits 2 * 3 = 6 orbits of four cells, 24 in all, and leaves only the
    // centre.
    for (int y = 0; y < n / 2; ++y) {
        for (int x = 0; x <= n / 2; ++x) {
            // The orbit of (x, y) under the quarter turn; each cell moves to the next one.
            std::uint8_t* orbit[4] = {&cell(x, y), &cell(n - 1 - y, x), &cell(n - 1 - x, n - 1 - y),
                                      &cell(y, n - 1 - x)};
            std::uint8_t old[4];
            for (int i = 0; i < 4; ++i)
                old[i] = *orbit[i];
            for (int i = 0; i < 4; ++i)
                *orbit[(i + 1) % 4] = rotateBits(old[i]);
        }
    }
    std::uint8_t& centre = cell(n / 2, n / 2);
    centre = rotateBits(centre);
}

// The position arrays of a game record (by colour), moved as the balls' transforms move balls.
void flipPositionsX(std::int8_t (&ys)[3], int n)
{
    for (std::int8_t& y : ys)
        y = static_cast<std::int8_t>(n - 1 - y);
}

void rotatePositions(std::int8_t (&xs)[3], std::int8_t (&ys)[3], int n)
{
    for (int c = 0; c < 3; ++c) {
        // Kept because xs[c] is overwritten before ys[c] takes it: with n = 5, (1, 0) becomes (4,
        // 1).
        const std::int8_t oldX = xs[c];
        xs[c] = static_cast<std::int8_t>(n - 1 - ys[c]);
        ys[c] = oldX;
    }
}

void rotateGame(Game& game)
{
    rotateBoard(game.board, game.size);
    rotatePositions(game.startX, game.startY, game.size);
    rotatePositions(game.goalX, game.goalY, game.size);
}

}  // namespace

void flipBallsX(BallSet& balls)
{
    for (Ball& ball : balls)
        ball.y = static_cast<std::int8_t>(playState.boardSize - 1 - ball.y);
}

void flipBallsY(BallSet& balls)
{
    for (Ball& ball : balls)
        ball.x = static_cast<std::int8_t>(playState.boardSize - 1 - ball.x);
}

void rotateBalls(BallSet& balls)
{
    for (Ball& ball : balls) {
        const std::int8_t oldX = ball.x;
        ball.x = static_cast<std::int8_t>(playState.boardSize - 1 - ball.y);
        ball.y = oldX;
    }
}

void flipX()
{
    transformAllBalls(flipBallsX);
    flipBoardX(playState.board, playState.boardSize);
    refreshCodes();
}

void flipY()
{
    transformAllBalls(flipBallsY);
    flipBoardY(playState.board, playState.boardSize);
    refreshCodes();
}

void rotate()
{
    transformAllBalls(rotateBalls);
    rotateBoard(playState.board, playState.boardSize);
    refreshCodes();
}

std::vector<Game> gameForms(const Game& game)
{
    Game form(game.size);
    form.board = game.board;
    for (int c = 0; c < 3; ++c) {
        form.startX[c] = game.startX[c];
        form.startY[c] = game.startY[c];
        form.goalX[c] = game.goalX[c];
        form.goalY[c] = game.goalY[c];
    }
    std::vector<Game> forms;
    forms.reserve(gameFormCount);
    for (int flipped = 0; flipped < 2; ++flipped) {
        // Four quarter turns have brought form back to its starting orientation, so the flip
        // applies to the game as given.
        if (flipped) {
            flipBoardX(form.board, form.size);
            flipPositionsX(form.startY, form.size);
            flipPositionsX(form.goalY, form.size);
        }
        for (int turns = 0; turns < 4; ++turns) {
            // Stored before turning, so index 0 is the unturned game and index 4 the plain flip.
            // Index 6 is the Y-flip: (x, y) to (x, n - 1 - y) to (n - 1 - x, y).
            forms.push_back(form);
            rotateGame(form);
        }
    }
    return forms;
}
