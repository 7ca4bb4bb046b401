#include <gtest/gtest.h>

#include "app/play_controller.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "tests/app/fake_front_end.h"
#include "tests/app/games.h"
#include "tests/support/boards.h"

// X-flip, Y-flip and Rotate of the play: the board with its balls, slots and codes, and every
// entry of the history, so that Undo goes on in the transformed game.
namespace {

struct TransformCase {
    const char* name;
    PlayTransform kind;
    void (*balls)(BallSet&);  // the same map on one set of balls
    int period;               // applications that give back what was there
};

class TransformPlayTest : public ::testing::TestWithParam<TransformCase> {
protected:
    void SetUp() override
    {
        playState = PlayState{};
        // Level-like walls so that a transform visibly changes the board.
        controller.playGame(gameOf({3, 7, 4, 10, 11, 6, 8, 8, 8}, "0,0 1,1 2,2", "2,2 1,1 0,0"));
        move(MoveRight);
        move(MoveDown);
        ASSERT_EQ(playState.history.size(), 3u);
    }

    void move(MoveDirection direction)
    {
        controller.beginMove(direction);
        for (int i = 0; i < moveTicks; ++i)
            controller.tick();
    }

    FakeFrontEnd frontEnd;
    PlayController controller{frontEnd};
};

std::string historyCells()
{
    std::string text;
    for (StateCode code : playState.history) {
        BallSet balls{};
        decodeState(code, balls);
        text += cellsOf(balls) + " | ";
    }
    return text;
}

TEST_P(TransformPlayTest, ItsPeriodGivesBackBoardBallsSlotsAndHistory)
{
    const TransformCase& c = GetParam();
    const std::string board = boardCells();
    const std::string live = cellsOf(playState.liveBalls);
    const std::string start = cellsOf(playState.startBalls);
    const std::string goal = cellsOf(playState.goalBalls);
    const std::string history = historyCells();

    for (int i = 1; i <= c.period; ++i) {
        ASSERT_TRUE(controller.transform(c.kind));
        if (i < c.period) {
            EXPECT_NE(historyCells(), history) << "after " << i;
        }
    }

    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(cellsOf(playState.liveBalls), live);
    EXPECT_EQ(cellsOf(playState.startBalls), start);
    EXPECT_EQ(cellsOf(playState.goalBalls), goal);
    EXPECT_EQ(historyCells(), history);
}

TEST_P(TransformPlayTest, EveryEntryIsTransformedInPlace)
{
    const TransformCase& c = GetParam();
    History expected;
    for (StateCode code : playState.history) {
        BallSet balls{};
        decodeState(code, balls);
        c.balls(balls);
        expected.push_back(encodeState(balls));
    }

    ASSERT_TRUE(controller.transform(c.kind));

    EXPECT_EQ(playState.history, expected);
    EXPECT_EQ(playState.history.back(), encodeState(playState.liveBalls));
    EXPECT_EQ(playState.startCode, playState.history.front());
}

TEST_P(TransformPlayTest, UndoAfterwardsGivesThePreviousPositionTransformed)
{
    const TransformCase& c = GetParam();
    BallSet previous{};
    decodeState(playState.history[1], previous);
    c.balls(previous);

    ASSERT_TRUE(controller.transform(c.kind));
    controller.undo();

    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(previous));
}

TEST_P(TransformPlayTest, IsRefusedWhileAMoveIsAnimated)
{
    const TransformCase& c = GetParam();
    controller.beginMove(MoveUp);
    for (int i = 0; i < 3; ++i)
        controller.tick();
    const std::string board = boardCells();
    const std::string history = historyCells();
    const std::string live = cellsOf(playState.liveBalls);

    EXPECT_FALSE(controller.transform(c.kind));
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(historyCells(), history);
    EXPECT_EQ(cellsOf(playState.liveBalls), live);

    // Nothing shows up later either: the move ends as it would have without the command.
    for (int i = 3; i < moveTicks; ++i)
        controller.tick();
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformPlayTest,
    ::testing::Values(TransformCase{"XFlip", PlayTransform::FlipX, flipBallsX, 2},
                      TransformCase{"YFlip", PlayTransform::FlipY, flipBallsY, 2},
                      TransformCase{"Rotate", PlayTransform::Rotate, rotateBalls, 4}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlayTransformFrontEnd, ATransformRebuildsTheBoardListAndRepaints)
{
    playState = PlayState{};
    FakeFrontEnd frontEnd;
    PlayController controller(frontEnd);
    controller.playGame(gameOf({3, 7, 4, 10, 11, 6, 8, 8, 8}, "0,0 1,1 2,2", "2,2 1,1 0,0"));
    ASSERT_TRUE(controller.transform(PlayTransform::Rotate));
    EXPECT_EQ(frontEnd.boardChanges, 1);
    EXPECT_EQ(frontEnd.repaints, 1);
    controller.beginMove(MoveUp);
    EXPECT_FALSE(controller.transform(PlayTransform::FlipX));
    EXPECT_EQ(frontEnd.boardChanges, 1) << "refused during a move: nothing to rebuild";
}

}  // namespace
