#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/play_state.h"
#include "render/ball_motion.h"
#include "tests/render/scene_math.h"
#include "tests/support/boards.h"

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

class BallCentreTest : public ::testing::Test {
protected:
    void SetUp() override { resetMove(); }
    void TearDown() override { resetMove(); }
    static void resetMove()
    {
        playState.moveDirection = MoveNone;
        playState.moveFrame = 0;
        for (auto& block : playState.moveBlock)
            block = 0;
    }
};

struct RestCase {
    int n;
    int x, y;
    double px, py;
};

TEST_F(BallCentreTest, RestsOnItsCellCentreOnTheFloor)
{
    const RestCase cases[] = {
        {3, 0, 0, -0.25, 0.25}, {3, 2, 2, 0.25, -0.25}, {3, 1, 1, 0, 0}, {3, 2, 0, 0.25, 0.25},
        {5, 0, 4, -0.5, -0.5},  {7, 3, 3, 0, 0},        {7, 6, 0, 0.75, 0.75},
    };
    for (const RestCase& c : cases) {
        playOpenBoard(c.n);
        const BallCentre centre = ballCentre(Ball{std::int8_t(c.x), std::int8_t(c.y), 0, 1});
        EXPECT_NEAR(centre.x, c.px, 1e-9) << c.n << ": " << c.x << "," << c.y;
        EXPECT_NEAR(centre.y, c.py, 1e-9) << c.n << ": " << c.x << "," << c.y;
        EXPECT_NEAR(centre.z, 0.108, 1e-9);
    }
}

TEST_F(BallCentreTest, NoMoveNoOffsetWhateverFrameAndBlocksHold)
{
    playOpenBoard(3);
    const Ball ball{1, 1, 0, 2};
    for (int frame = 0; frame < 8; ++frame)
        for (int block : {0, 1, 3}) {
            playState.moveFrame = std::int8_t(frame);
            for (auto& b : playState.moveBlock)
                b = std::int8_t(block);
            const BallCentre centre = ballCentre(ball);
            EXPECT_EQ(centre.x, 0.0) << "frame " << frame;
            EXPECT_EQ(centre.y, 0.0) << "frame " << frame;
        }
}

struct DirectionCase {
    MoveDirection direction;
    double dx, dy;  // cells, board y up
};

TEST_F(BallCentreTest, FreeBallIsHalfACellAlongTheMoveAtFrameFour)
{
    // Down the board (y + 1) is down the screen, which is -y in board space.
    const DirectionCase cases[] = {
        {MoveUp, 0, 0.5}, {MoveDown, 0, -0.5}, {MoveLeft, -0.5, 0}, {MoveRight, 0.5, 0}};
    playOpenBoard(3);
    playState.moveFrame = 4;
    const Ball ball{1, 1, 0, 1};
    for (const DirectionCase& c : cases) {
        playState.moveDirection = c.direction;
        const BallCentre centre = ballCentre(ball);
        EXPECT_NEAR(centre.x, c.dx * 0.25, 1e-6) << "direction " << int(c.direction);
        EXPECT_NEAR(centre.y, c.dy * 0.25, 1e-6) << "direction " << int(c.direction);
    }
}

TEST_F(BallCentreTest, EachBallReadsTheBlockOfItsOwnColour)
{
    playOpenBoard(3);
    playState.moveDirection = MoveRight;
    playState.moveFrame = 7;
    playState.moveBlock[0] = 3;
    playState.moveBlock[1] = 0;
    playState.moveBlock[2] = 1;
    const double expected[3] = {0.0125, 0.2425, 0};
    for (int color = 0; color < 3; ++color) {
        const BallCentre centre = ballCentre(Ball{0, 1, 0, std::uint8_t(color)});
        EXPECT_NEAR(centre.x - -0.25, expected[color], 0.00005) << "colour " << color;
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
