/*
 * Applies each transform to a play that already has moves behind it and checks that board, balls,
 * slots, start code and history change together. The parameterized fixture plays a walled game and
 * makes two moves, so the tests start from three history entries. They then call the controller's
 * transform and compare the result either with text taken beforehand or with old entries decoded,
 * mapped and encoded again. The remaining tests cover the refusal during an animated move and the
 * repaint request.
 */
#include "core/play_state.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "tests/app/play_fixture.h"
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

// Level-like walls so that a transform visibly changes the board.
const Game walled = gameOf({3, 7, 4, 10, 11, 6, 8, 8, 8}, "0,0 1,1 2,2", "2,2 1,1 0,0");

class TransformPlayTest : public PlayTest, public ::testing::WithParamInterface<TransformCase> {
protected:
    // Overriding SetUp hides the base's, so it has to be called first, before the play is used.
    // The three entries are the start and one for each move; if a wall stopped one of the moves,
    // the assertion would end the test before its body runs.
    void SetUp() override
    {
        PlayTest::SetUp();
        play(walled);
        move(MoveRight);
        move(MoveDown);
        ASSERT_EQ(positions().size(), 3u);
    }

    // This refers to the controller's own history, so it shows the transformed entries after a
    // transform. Tests that need the old ones must read them before.
    const History& positions() const { return controller.history().positions(); }
};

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
        // Before the last application the history must differ, which shows that the period is not
        // shorter than stated: Rotate is checked after 1, 2 and 3 turns, a flip after 1.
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
    for (StateCode code : positions()) {
        BallSet balls{};
        decodeState(code, balls);
        c.balls(balls);
        expected.push_back(encodeState(balls));
    }

    ASSERT_TRUE(controller.transform(c.kind));

    EXPECT_EQ(positions(), expected);
    // The last entry is the position on the board and the first is the start, so liveBalls and
    // startCode must follow the history.
    EXPECT_EQ(positions().back(), encodeState(playState.liveBalls));
    EXPECT_EQ(playState.startCode, positions().front());
}

TEST_P(TransformPlayTest, UndoAfterwardsGivesThePreviousPositionTransformed)
{
    const TransformCase& c = GetParam();
    BallSet previous{};
    // Entry 1 is the position after the move right, the one Undo returns to from entry 2.
    decodeState(positions()[1], previous);
    c.balls(previous);

    ASSERT_TRUE(controller.transform(c.kind));
    controller.undo();

    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(previous));
}

TEST_P(TransformPlayTest, IsRefusedWhileAMoveIsAnimated)
{
    const TransformCase& c = GetParam();
    controller.beginMove(MoveUp);
    ticks(3);
    const std::string board = boardCells();
    const std::string history = historyCells();
    const std::string live = cellsOf(playState.liveBalls);

    EXPECT_FALSE(controller.transform(c.kind));
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(historyCells(), history);
    EXPECT_EQ(cellsOf(playState.liveBalls), live);

    // Nothing shows up later either: the move ends as it would have without the command.
    ticks(moveTicks - 3);
    // The 3 ticks before and these make up moveTicks, so the move has just ended. Balls and
    // history are not compared again, since a finished move may change both.
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformPlayTest,
    ::testing::Values(TransformCase{"XFlip", PlayTransform::FlipX, flipBallsX, 2},
                      TransformCase{"YFlip", PlayTransform::FlipY, flipBallsY, 2},
                      TransformCase{"Rotate", PlayTransform::Rotate, rotateBalls, 4}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using PlayTransformFrontEnd = PlayTest;

TEST_F(PlayTransformFrontEnd, ATransformRepaintsAndARefusedOneDoesNot)
{
    play(walled);
    ASSERT_TRUE(controller.transform(PlayTransform::Rotate));
    // The count is absolute, so starting the game must not have asked for a repaint itself.
    EXPECT_EQ(frontEnd.repaints, 1);
    controller.beginMove(MoveUp);
    // Read again after beginMove, so that a repaint requested by the move's start is not blamed on
    // the refused transform.
    const int repaints = frontEnd.repaints;
    EXPECT_FALSE(controller.transform(PlayTransform::FlipX));
    EXPECT_EQ(frontEnd.repaints, repaints) << "refused during a move: nothing to show";
}

}  // namespace
