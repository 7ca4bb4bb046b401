#include <gtest/gtest.h>

#include "app/play_controller.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/game_key.h"
#include "tests/app/games.h"
#include "tests/support/boards.h"

namespace {

StateCode codeOf(const std::string& cells)
{
    BallSet balls = ballsAt(cells);
    return encodeState(balls);
}

// The history as the cells of each entry, "0,0 1,1 2,2 | 1,0 2,1 2,2".
std::string historyCells()
{
    std::string text;
    for (StateCode code : playState.history) {
        BallSet balls{};
        decodeState(code, balls);
        if (!text.empty())
            text += " | ";
        text += cellsOf(balls);
    }
    return text;
}

class PlayControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        playState = PlayState{};
        controller.repaint = [this] { ++repaints; };
        controller.win = [this] {
            ++wins;
            lastEntryAtWin = playState.history.back();
            playingAtWin = playState.playing;
        };
    }

    void play(const Game& game) { controller.playGame(game); }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            controller.tick();
    }

    // A whole move: the command and the eight ticks that animate and apply it.
    void move(MoveDirection direction)
    {
        controller.beginMove(direction);
        ticks(moveTicks);
    }

    PlayController controller;
    int repaints = 0;
    int wins = 0;
    StateCode lastEntryAtWin = 0;
    bool playingAtWin = true;
};

// On the open field from the diagonal: Right gives "1,0 2,1 2,2" (blue at the wall holds
// nothing back), then Down "1,1 2,1 2,2" (blue holds green, red steps).
const Game diagonal = gameOf(openField3, "0,0 1,1 2,2", "2,2 1,1 0,0", "Diagonal");

TEST_F(PlayControllerTest, PlayGameRecordsTheStartAsTheOnlyEntry)
{
    playState.moveDirection = MoveUp;
    playState.moveFrame = 3;
    playState.playing = false;
    playState.startTime = 77;
    playState.history = {1, 2, 3};

    play(diagonal);

    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(playState.gameName, "Diagonal");
    EXPECT_EQ(playState.gameKey, buildGameKey(diagonal));
    // The animation and the clock belong to whoever starts the game.
    EXPECT_EQ(playState.moveDirection, MoveUp);
    EXPECT_EQ(playState.moveFrame, 3);
    EXPECT_FALSE(playState.playing);
    EXPECT_EQ(playState.startTime, 77);
    EXPECT_EQ(repaints, 0);
}

// The animation's state table: from a state, one event, the next state and the repaints.
struct TransitionCase {
    const char* name;
    MoveDirection direction;  // of the running move; MoveNone for Idle
    int frame;
    bool tickEvent;  // false: a move command (Left)
    MoveDirection nextDirection;
    int nextFrame;
    int repaints;
    bool applied;  // the balls of the running move have stepped
};

class AnimationStateTest : public PlayControllerTest,
                           public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimationStateTest, FollowsTheTable)
{
    const TransitionCase& c = GetParam();
    play(diagonal);
    if (c.direction != MoveNone) {
        controller.beginMove(c.direction);
        ticks(c.frame);
    }
    repaints = 0;

    if (c.tickEvent)
        controller.tick();
    else
        controller.beginMove(MoveLeft);

    EXPECT_EQ(playState.moveDirection, c.nextDirection);
    EXPECT_EQ(playState.moveFrame, c.nextFrame);
    EXPECT_EQ(repaints, c.repaints);
    EXPECT_EQ(cellsOf(playState.liveBalls), c.applied ? "1,0 2,1 2,2" : "0,0 1,1 2,2");
    EXPECT_EQ(playState.history.size(), c.applied ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, AnimationStateTest,
    ::testing::Values(
        TransitionCase{"IdleMove", MoveNone, 0, false, MoveLeft, 0, 1, false},
        TransitionCase{"MoveDroppedAtFrame0", MoveRight, 0, false, MoveRight, 0, 0, false},
        TransitionCase{"MoveDroppedAtFrame3", MoveRight, 3, false, MoveRight, 3, 0, false},
        TransitionCase{"MoveDroppedAtFrame4", MoveRight, 4, false, MoveRight, 4, 0, false},
        TransitionCase{"MoveDroppedAtFrame7", MoveRight, 7, false, MoveRight, 7, 0, false},
        TransitionCase{"TickAtFrame0", MoveRight, 0, true, MoveRight, 1, 1, false},
        TransitionCase{"TickAtFrame6", MoveRight, 6, true, MoveRight, 7, 1, false},
        TransitionCase{"TickAtFrame7Applies", MoveRight, 7, true, MoveNone, 0, 1, true},
        TransitionCase{"IdleTick", MoveNone, 0, true, MoveNone, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayControllerTest, AMoveThatMovesNoBallAddsNoEntry)
{
    play(gameOf(openField3, "0,0 1,0 2,0", "2,2 1,1 0,0"));
    move(MoveUp);
    EXPECT_EQ(historyCells(), "0,0 1,0 2,0");
    EXPECT_FALSE(controller.undoEnabled());
}

TEST_F(PlayControllerTest, UndoGoesBackOneEntryAndKeepsTheStart)
{
    play(diagonal);
    EXPECT_FALSE(controller.undoEnabled());
    move(MoveRight);
    move(MoveDown);
    ASSERT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2");
    EXPECT_TRUE(controller.undoEnabled());
    repaints = 0;

    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2");
    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.undoEnabled());
    EXPECT_EQ(repaints, 2);

    controller.undo();
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(repaints, 2);
}

TEST_F(PlayControllerTest, RestartGoesBackToTheStartAndLeavesTheClock)
{
    play(diagonal);
    playState.startTime = 1000;
    move(MoveRight);
    move(MoveDown);
    repaints = 0;

    controller.restart();

    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.undoEnabled());
    EXPECT_EQ(playState.startTime, 1000);
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(repaints, 1);
}

const Game oneMoveDown = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");

TEST_F(PlayControllerTest, TheWinningMoveIsRecordedBeforeTheWinIsReported)
{
    play(oneMoveDown);
    controller.beginMove(MoveDown);
    ticks(moveTicks - 1);
    EXPECT_EQ(wins, 0);
    controller.tick();

    EXPECT_EQ(wins, 1);
    EXPECT_EQ(lastEntryAtWin, codeOf("0,2 1,2 2,2"));
    EXPECT_FALSE(playingAtWin);
    EXPECT_FALSE(playState.playing);
}

TEST_F(PlayControllerTest, AfterAWinNoFurtherWinIsReported)
{
    play(oneMoveDown);
    move(MoveDown);
    ASSERT_EQ(wins, 1);
    ticks(20);

    controller.restart();
    EXPECT_EQ(historyCells(), "0,1 1,1 2,1");
    EXPECT_FALSE(playState.playing);
    move(MoveDown);
    ticks(5);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,2 1,2 2,2");
    EXPECT_EQ(wins, 1);
}

TEST_F(PlayControllerTest, AStartOnTheGoalIsWonOnTheFirstTick)
{
    play(gameOf(openField3, "0,0 1,1 2,2", "0,0 1,1 2,2"));
    EXPECT_EQ(wins, 0);
    controller.tick();
    EXPECT_EQ(wins, 1);
    ticks(3);
    EXPECT_EQ(wins, 1);
}

TEST_F(PlayControllerTest, UndoDuringAMoveLetsTheMoveFinishOnTheRestoredBalls)
{
    play(diagonal);
    move(MoveRight);
    controller.beginMove(MoveDown);
    ticks(3);

    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");

    ticks(moveTicks - 3);
    // Down from the diagonal: blue at the wall holds nothing, green and red step.
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 0,1 1,2 2,2");
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

TEST_F(PlayControllerTest, ANewGameDuringAMoveTakesTheRestOfTheMove)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    ticks(4);

    play(gameOf(openField3, "0,0 0,1 0,2", "2,0 2,1 2,2", "Column"));
    ticks(moveTicks - 4);

    EXPECT_EQ(historyCells(), "0,0 0,1 0,2 | 1,0 1,1 1,2");
}

}  // namespace
