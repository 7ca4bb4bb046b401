#include "render/ball_motion.h"

#include <algorithm>
#include <cstddef>

#include "render/board_space.h"

// std::to_array gives each table the length of its values: a table that no longer matches
// moveTicks does not compile, rather than being padded with zeros.
const std::array<float, moveTicks> moveEase = std::to_array({0.0f, 0.03f, 0.08f, 0.2f, 0.5f, 0.8f, 0.92f, 0.97f});
const std::array<float, moveTicks> tiltProfile = std::to_array({0.0f, 0.15f, 0.5f, 0.85f, 1.0f, 0.85f, 0.5f, 0.15f});
const std::array<float, moveTicks - bounceFrom> bounceBack = std::to_array({0.02f, 0.05f, 0.1f, 0.25f});

namespace {

// The offsets are worked out in float, as the tables are.
constexpr float cellWidthF = static_cast<float>(cellWidth);
constexpr float wallGap = 0.007f;  // from a resting ball to the face of its cell's wall
constexpr float ballGap = 0.034f;  // between two resting balls in neighbouring cells
constexpr float fullTilt = 10.0f;  // degrees

// A played move's frame is in 0 ... moveTicks - 1; anything else must not index past the
// tables.
std::size_t frameIndex(int moveFrame)
{
    return moveFrame >= 0 && moveFrame < moveTicks ? static_cast<std::size_t>(moveFrame) : 0;
}

}  // namespace

float ballOffset(int moveFrame, int blockValue)
{
    const std::size_t frame = frameIndex(moveFrame);
    float d = cellWidthF * moveEase[frame];
    if (blockValue != 0) {
        const float limit = wallGap + ballGap * static_cast<float>(blockValue - 1);
        d = std::min(d, limit);
        if (frame >= bounceFrom)
            d = std::max(0.0f, d - cellWidthF * bounceBack[frame - bounceFrom]);
    }
    return d;
}

BallCentre ballCentre(const SceneBall& ball, int boardSize, const SceneMove& move)
{
    const int half = boardSize / 2;
    BallCentre centre{(ball.x - half) * cellWidth, (half - ball.y) * cellWidth, ballRadius};
    const MoveDirection direction = move.direction;
    if (direction < MoveUp || direction > MoveRight)
        return centre;
    // The blocks are by colour; a colour outside 0 ... 2 never comes from a played game.
    const int block = ball.color >= 0 && ball.color < 3 ? move.block[static_cast<std::size_t>(ball.color)] : 0;
    const double d = ballOffset(move.frame, block);
    switch (direction) {
    case MoveUp: centre.y += d; break;
    case MoveDown: centre.y -= d; break;
    case MoveLeft: centre.x -= d; break;
    case MoveRight: centre.x += d; break;
    }
    return centre;
}

MoveTilt moveTilt(int moveDirection, int moveFrame)
{
    const float a = fullTilt * tiltProfile[frameIndex(moveFrame)];
    switch (moveDirection) {
    case MoveUp: return {a, -1, 0};
    case MoveDown: return {a, 1, 0};
    case MoveLeft: return {a, 0, -1};
    case MoveRight: return {a, 0, 1};
    default: return {};
    }
}
