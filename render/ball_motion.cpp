#include "render/ball_motion.h"

#include <algorithm>
#include <cmath>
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

// A value at each frame of the move and at its end, frame moveTicks.
using FrameKnots = std::array<float, moveTicks + 1>;

// The part of a phase in 0 ... moveTicks that a curve reads: its frame and how far past it.
struct PhasePoint {
    std::size_t frame = 0;
    float past = 0;  // 0 ... < 1
};

PhasePoint phasePoint(float phase)
{
    if (!(phase > 0) || !(phase < static_cast<float>(moveTicks)))
        return {};
    const float whole = std::floor(phase);
    return {static_cast<std::size_t>(whole), phase - whole};
}

// The slope at a frame for a monotone cubic through the knots (Fritsch and Butland): none where
// the curve turns or stays level, the harmonic mean of the neighbouring steps otherwise, which
// keeps each stretch between its knots and as steady as they are.
float knotSlope(const FrameKnots& y, std::size_t k)
{
    if (k == 0)
        return y[1] - y[0];
    if (k == moveTicks)
        return y[moveTicks] - y[moveTicks - 1];
    const float before = y[k] - y[k - 1];
    const float after = y[k + 1] - y[k];
    if (before * after <= 0)
        return 0;
    return 2 * before * after / (before + after);
}

// The curve at a point of the move: the knot itself on a whole frame, so that the frames draw
// exactly what they drew before moments between them were drawn.
float curveAt(const FrameKnots& y, PhasePoint at)
{
    const std::size_t k = at.frame;
    const float t = at.past;
    if (t == 0)
        return y[k];
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float v = (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * knotSlope(y, k) +
                    (-2 * t3 + 3 * t2) * y[k + 1] + (t3 - t2) * knotSlope(y, k + 1);
    // Rounding must not take the curve past its knots.
    return std::clamp(v, std::min(y[k], y[k + 1]), std::max(y[k], y[k + 1]));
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

float ballOffsetAt(float phase, int blockValue)
{
    const PhasePoint at = phasePoint(phase);
    if (at.past == 0)
        return ballOffset(static_cast<int>(at.frame), blockValue);
    FrameKnots knots{};
    for (int frame = 0; frame < moveTicks; ++frame)
        knots[static_cast<std::size_t>(frame)] = ballOffset(frame, blockValue);
    knots[moveTicks] = blockValue == 0 ? cellWidthF : 0.0f;
    return curveAt(knots, at);
}

float movePhase(const SceneMove& move)
{
    if (move.frame < 0 || move.frame >= moveTicks)
        return 0;
    const float between = move.between >= 0 && move.between < 1 ? move.between : 0.0f;
    return static_cast<float>(move.frame) + between;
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
    const double d = ballOffsetAt(movePhase(move), block);
    switch (direction) {
    case MoveUp: centre.y += d; break;
    case MoveDown: centre.y -= d; break;
    case MoveLeft: centre.x -= d; break;
    case MoveRight: centre.x += d; break;
    }
    return centre;
}

namespace {

MoveTilt tiltOf(int moveDirection, float a)
{
    switch (moveDirection) {
    case MoveUp: return {a, -1, 0};
    case MoveDown: return {a, 1, 0};
    case MoveLeft: return {a, 0, -1};
    case MoveRight: return {a, 0, 1};
    default: return {};
    }
}

}  // namespace

MoveTilt moveTilt(int moveDirection, int moveFrame)
{
    return tiltOf(moveDirection, fullTilt * tiltProfile[frameIndex(moveFrame)]);
}

MoveTilt moveTiltAt(int moveDirection, float phase)
{
    const PhasePoint at = phasePoint(phase);
    if (at.past == 0)
        return moveTilt(moveDirection, static_cast<int>(at.frame));
    FrameKnots knots{};
    std::copy(tiltProfile.begin(), tiltProfile.end(), knots.begin());
    knots[moveTicks] = 0;
    return tiltOf(moveDirection, fullTilt * curveAt(knots, at));
}
