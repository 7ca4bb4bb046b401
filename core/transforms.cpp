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
    return static_cast<std::uint8_t>(((b & 0x07) << 1) | ((b & PassUp) ? PassRight : 0));
}

std::uint8_t& cell(int x, int y)
{
    return playState.board[static_cast<std::size_t>(x + y * playState.boardSize)];
}

void transformAllBalls(void (*transform)(BallSet&))
{
    transform(playState.liveBalls);
    transform(playState.startBalls);
    transform(playState.goalBalls);
}

void refreshCodes()
{
    playState.startCode = encodeState(playState.startBalls);
    playState.goalCode = encodeState(playState.goalBalls);
}

// Exchanges cells a and b, each re-mapped; on the middle line a and b are the same cell.
void swapRemapped(std::uint8_t& a, std::uint8_t& b, std::uint8_t (*remap)(std::uint8_t))
{
    const std::uint8_t oldA = a;
    const std::uint8_t oldB = b;
    a = remap(oldB);
    b = remap(oldA);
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
    const int n = playState.boardSize;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y <= n / 2; ++y)
            swapRemapped(cell(x, y), cell(x, n - 1 - y), flipBitsX);
    refreshCodes();
}

void flipY()
{
    transformAllBalls(flipBallsY);
    const int n = playState.boardSize;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x <= n / 2; ++x)
            swapRemapped(cell(x, y), cell(n - 1 - x, y), flipBitsY);
    refreshCodes();
}

void rotate()
{
    transformAllBalls(rotateBalls);
    const int n = playState.boardSize;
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
    refreshCodes();
}
