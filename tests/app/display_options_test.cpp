#include <gtest/gtest.h>

#include "app/display_options.h"
#include "app/play_controller.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "platform/profile.h"
#include "render/render_state.h"
#include "tests/app/games.h"
#include "tests/support/boards.h"
#include "tests/support/temp_profile.h"

namespace {

constexpr int notStored = -99;

int storedBw() { return profileReadInt("game", "bw", notStored); }

// ---- The colour mode and its profile value.

struct ColorChoiceCase {
    const char* name;
    bool before;     // blackAndWhite before the command
    bool wanted;     // false Color, true Black && white
    bool changes;
    int stored;      // "game"/"bw" afterwards
};

class ColorChoiceTest : public TempProfileTest,
                        public ::testing::WithParamInterface<ColorChoiceCase> {};

TEST_P(ColorChoiceTest, ChangesStoresAndRecompilesOnlyOnAChange)
{
    const ColorChoiceCase& c = GetParam();
    blackAndWhite = c.before;
    int recompiles = 0;
    EXPECT_EQ(chooseColorMode(c.wanted, [&] { ++recompiles; }), c.changes);
    EXPECT_EQ(blackAndWhite, c.wanted);
    EXPECT_EQ(recompiles, c.changes ? 1 : 0);
    EXPECT_EQ(storedBw(), c.stored);
    blackAndWhite = false;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ColorChoiceTest,
    ::testing::Values(ColorChoiceCase{"ColorInColor", false, false, false, notStored},
                      ColorChoiceCase{"BwInBw", true, true, false, notStored},
                      ColorChoiceCase{"BwInColor", false, true, true, 1},
                      ColorChoiceCase{"ColorInBw", true, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class StoredColorModeTest : public TempProfileTest {};

TEST_F(StoredColorModeTest, AnyNumberButZeroMeansBlackAndWhite)
{
    EXPECT_FALSE(storedBlackAndWhite()) << "nothing stored";
    const struct {
        const char* text;
        bool bw;
    } rows[] = {{"0", false}, {"1", true}, {"5", true}, {"-1", true}, {"abc", false}, {"", false}};
    for (const auto& row : rows) {
        profileWriteString("game", "bw", row.text);
        EXPECT_EQ(storedBlackAndWhite(), row.bw) << "stored \"" << row.text << "\"";
    }
}

// ---- The transforms of the play with its history.

struct TransformCase {
    const char* name;
    void (*board)();
    void (*balls)(BallSet&);
    int period;  // applications that give back what was there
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

    PlayController controller;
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
        ASSERT_TRUE(transformPlay(c.board, c.balls));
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

    ASSERT_TRUE(transformPlay(c.board, c.balls));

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

    ASSERT_TRUE(transformPlay(c.board, c.balls));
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

    EXPECT_FALSE(transformPlay(c.board, c.balls));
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
    ::testing::Values(TransformCase{"XFlip", flipX, flipBallsX, 2},
                      TransformCase{"YFlip", flipY, flipBallsY, 2},
                      TransformCase{"Rotate", rotate, rotateBalls, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewTurn, AddsFifteenDegreesWithoutWrapping)
{
    viewAngle = 0;
    for (int i = 0; i < 25; ++i)
        turnView();
    EXPECT_FLOAT_EQ(viewAngle, 375.0f);
    viewAngle = 0;
}

}  // namespace
