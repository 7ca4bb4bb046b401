#include <gtest/gtest.h>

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

}  // namespace
