#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "render/ball_motion.h"
#include "tests/render/scene_math.h"

namespace {

// How far a ball has rolled, board units, by frame 0 ... 7, for block values 0 ... 3.
const float offsetTable[4][8] = {
    {0, 0.0075f, 0.02f, 0.05f, 0.125f, 0.2f, 0.23f, 0.2425f},
    {0, 0.007f, 0.007f, 0.007f, 0.002f, 0, 0, 0},
    {0, 0.0075f, 0.02f, 0.041f, 0.036f, 0.0285f, 0.016f, 0},
    {0, 0.0075f, 0.02f, 0.05f, 0.07f, 0.0625f, 0.05f, 0.0125f},
};

TEST(BallOffset, FollowsTheTableForFreeAndHeldBalls)
{
    for (int k = 0; k < 4; ++k)
        for (int frame = 0; frame < 8; ++frame)
            EXPECT_NEAR(ballOffset(frame, k), offsetTable[k][frame], 0.00005f) << "k = " << k << ", frame " << frame;
}

TEST(BallOffset, FramesOutsideTheMoveCountAsRest)
{
    for (int frame : {-1, 8, 100, -128})
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ballOffset(frame, k), 0.0f) << "frame " << frame << ", k = " << k;
}

struct RestCase {
    int n;
    int x, y;
    double px, py;
};

TEST(BallCentre, RestsOnItsCellCentreOnTheFloor)
{
    const RestCase cases[] = {
        {3, 0, 0, -0.25, 0.25}, {3, 2, 2, 0.25, -0.25}, {3, 1, 1, 0, 0}, {3, 2, 0, 0.25, 0.25},
        {5, 0, 4, -0.5, -0.5},  {7, 3, 3, 0, 0},        {7, 6, 0, 0.75, 0.75},
    };
    for (const RestCase& c : cases) {
        const BallCentre centre = ballCentre(SceneBall{c.x, c.y, 1}, c.n, SceneMove{});
        EXPECT_NEAR(centre.x, c.px, 1e-9) << c.n << ": " << c.x << "," << c.y;
        EXPECT_NEAR(centre.y, c.py, 1e-9) << c.n << ": " << c.x << "," << c.y;
        EXPECT_NEAR(centre.z, 0.108, 1e-9);
    }
}

TEST(BallCentre, NoMoveNoOffsetWhateverFrameAndBlocksHold)
{
    const SceneBall ball{1, 1, 2};
    for (int frame = 0; frame < 8; ++frame)
        for (int block : {0, 1, 3}) {
            const std::int8_t b = std::int8_t(block);
            const BallCentre centre = ballCentre(ball, 3, SceneMove{MoveNone, frame, {b, b, b}});
            EXPECT_EQ(centre.x, 0.0) << "frame " << frame;
            EXPECT_EQ(centre.y, 0.0) << "frame " << frame;
        }
}

struct DirectionCase {
    MoveDirection direction;
    double dx, dy;  // cells, board y up
};

TEST(BallCentre, FreeBallIsHalfACellAlongTheMoveAtFrameFour)
{
    // Down the board (y + 1) is down the screen, which is -y in board space.
    const DirectionCase cases[] = {
        {MoveUp, 0, 0.5}, {MoveDown, 0, -0.5}, {MoveLeft, -0.5, 0}, {MoveRight, 0.5, 0}};
    const SceneBall ball{1, 1, 1};
    for (const DirectionCase& c : cases) {
        const BallCentre centre = ballCentre(ball, 3, SceneMove{c.direction, 4, {}});
        EXPECT_NEAR(centre.x, c.dx * 0.25, 1e-6) << "direction " << int(c.direction);
        EXPECT_NEAR(centre.y, c.dy * 0.25, 1e-6) << "direction " << int(c.direction);
    }
}

TEST(BallCentre, EachBallReadsTheBlockOfItsOwnColour)
{
    const SceneMove move{MoveRight, 7, {3, 0, 1}};
    const struct {
        int color;
        double along;  // board units right of the cell centre
    } rows[] = {
        {0, 0.0125}, {1, 0.2425}, {2, 0},
        // A colour outside 0 ... 2 reads no block: it rolls as a free ball.
        {3, 0.2425}, {-1, 0.2425},
    };
    for (const auto& row : rows) {
        const BallCentre centre = ballCentre(SceneBall{0, 1, row.color}, 3, move);
        EXPECT_NEAR(centre.x - -0.25, row.along, 0.00005) << "colour " << row.color;
    }
}

Point turned(const MoveTilt& tilt, Point p) { return rotated(p, tilt.degrees, tilt.axisX, tilt.axisY, 0); }

TEST(MoveTilt, DipsTheEdgeTheBallsRollTowardAwayFromTheViewer)
{
    const double degrees[8] = {0, 1.5, 5, 8.5, 10, 8.5, 5, 1.5};
    struct Edge {
        MoveDirection direction;
        Point edge;  // the middle of the board's edge the move rolls toward, board space
    };
    const Edge edges[] = {{MoveUp, {0, 1, 0}}, {MoveDown, {0, -1, 0}}, {MoveLeft, {-1, 0, 0}}, {MoveRight, {1, 0, 0}}};
    for (const Edge& e : edges)
        for (int frame = 1; frame < 8; ++frame) {
            const MoveTilt tilt = moveTilt(e.direction, frame);
            EXPECT_NEAR(tilt.degrees, degrees[frame], 1e-5) << "direction " << int(e.direction) << ", frame " << frame;
            const Point dipped = turned(tilt, e.edge);
            const Point raised = turned(tilt, {-e.edge.x, -e.edge.y, 0});
            const double drop = std::sin(degrees[frame] * std::numbers::pi / 180);
            EXPECT_NEAR(dipped.z, -drop, 1e-6) << "direction " << int(e.direction) << ", frame " << frame;
            EXPECT_NEAR(raised.z, drop, 1e-6) << "direction " << int(e.direction) << ", frame " << frame;
        }
}

TEST(MoveTilt, NoMoveNoTilt)
{
    for (int direction : {0, 5, -1})
        for (int frame = 0; frame < 8; ++frame) {
            const MoveTilt tilt = moveTilt(direction, frame);
            EXPECT_EQ(tilt.degrees, 0.0f);
            EXPECT_EQ(tilt.axisX, 0.0f);
            EXPECT_EQ(tilt.axisY, 0.0f);
        }
}

// ---- The moments between frames, as Smooth motion draws them.

// What the curves give at a phase: a ball's offset for each block value, and the tilt.
struct PhaseValues {
    float offset[4];
    float tilt;
};

PhaseValues valuesAt(float phase)
{
    PhaseValues v{};
    for (int k = 0; k < 4; ++k)
        v.offset[k] = ballOffsetAt(phase, k);
    v.tilt = moveTiltAt(MoveRight, phase).degrees;
    return v;
}

// The frame's values as the frame-by-frame drawing has them, and the move's end.
PhaseValues valuesOfFrame(int frame)
{
    PhaseValues v{};
    for (int k = 0; k < 4; ++k)
        v.offset[k] = frame < moveTicks ? ballOffset(frame, k) : (k == 0 ? 0.25f : 0.0f);
    v.tilt = frame < moveTicks ? moveTilt(MoveRight, frame).degrees : 0.0f;
    return v;
}

TEST(MovePhase, EveryFrameIsExactlyTheFrameByFrameValue)
{
    for (int frame = 0; frame < moveTicks; ++frame) {
        const PhaseValues at = valuesAt(static_cast<float>(frame));
        const PhaseValues want = valuesOfFrame(frame);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(at.offset[k], want.offset[k]) << "frame " << frame << ", k = " << k;
        EXPECT_EQ(at.tilt, want.tilt) << "frame " << frame;
    }
}

// Between frames f and f + 1 each value stays between the two frames' values, and rises or
// falls steadily where they differ: sampled finely, never a step the other way.
TEST(MovePhase, BetweenFramesTheCurveStaysBetweenItsNeighboursAndIsMonotone)
{
    constexpr int samples = 50;
    for (int frame = 0; frame < moveTicks; ++frame) {
        const PhaseValues from = valuesOfFrame(frame);
        const PhaseValues to = valuesOfFrame(frame + 1);
        PhaseValues last = from;
        for (int i = 1; i < samples; ++i) {
            const float phase = static_cast<float>(frame) + static_cast<float>(i) / samples;
            const PhaseValues at = valuesAt(phase);
            auto check = [&](float value, float a, float b, float before, const char* what) {
                EXPECT_GE(value, std::min(a, b)) << what << " at phase " << phase;
                EXPECT_LE(value, std::max(a, b)) << what << " at phase " << phase;
                if (b > a) {
                    EXPECT_GE(value, before) << what << " falls at phase " << phase;
                } else if (b < a) {
                    EXPECT_LE(value, before) << what << " rises at phase " << phase;
                } else {
                    EXPECT_EQ(value, a) << what << " leaves its level at phase " << phase;
                }
            };
            for (int k = 0; k < 4; ++k)
                check(at.offset[k], from.offset[k], to.offset[k], last.offset[k], "offset");
            check(at.tilt, from.tilt, to.tilt, last.tilt, "tilt");
            last = at;
        }
    }
}

TEST(MovePhase, TheCurveMovesBetweenFramesAndRunsIntoTheMovesEnd)
{
    // Half way from frame 3 to frame 4 a free ball is past frame 3 and short of frame 4.
    EXPECT_GT(ballOffsetAt(3.5f, 0), ballOffset(3, 0));
    EXPECT_LT(ballOffsetAt(3.5f, 0), ballOffset(4, 0));
    // Close to the end a free ball is close to the next cell and the board close to level.
    EXPECT_NEAR(ballOffsetAt(7.999f, 0), 0.25f, 1e-4f);
    EXPECT_NEAR(moveTiltAt(MoveUp, 7.999f).degrees, 0.0f, 1e-2f);
    // A moment into the move, the board has begun to tilt.
    EXPECT_GT(moveTiltAt(MoveDown, 0.2f).degrees, 0.0f);
}

TEST(MovePhase, PhasesOutsideTheMoveAndBadBetweensCountAsFrameZero)
{
    for (float phase : {-0.5f, 8.0f, 9.25f, std::nanf(""), INFINITY, -INFINITY}) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ballOffsetAt(phase, k), 0.0f) << "phase " << phase;
        EXPECT_EQ(moveTiltAt(MoveLeft, phase).degrees, 0.0f) << "phase " << phase;
    }
    struct BetweenCase {
        int frame;
        float between;
        float phase;
    };
    const BetweenCase cases[] = {{3, 0.25f, 3.25f}, {3, -0.1f, 3}, {3, 1.0f, 3}, {3, std::nanf(""), 3},
                                 {8, 0.5f, 0},     {-1, 0.5f, 0}, {0, 0.5f, 0.5f}};
    for (const BetweenCase& c : cases)
        EXPECT_EQ(movePhase(SceneMove{MoveRight, c.frame, {}, c.between}), c.phase)
            << "frame " << c.frame << ", between " << c.between;
}

TEST(MovePhase, BallCentreFollowsTheBetween)
{
    const SceneBall ball{1, 1, 1};
    const BallCentre centre = ballCentre(ball, 3, SceneMove{MoveRight, 3, {}, 0.5f});
    EXPECT_NEAR(centre.x, ballOffsetAt(3.5f, 0), 1e-7);
    EXPECT_EQ(centre.y, 0.0);
}

}  // namespace
