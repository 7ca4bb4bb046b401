// The play kept across runs in the real window: a frame closed in the middle of a play, and a
// new frame that brings it back, as the program's next start does, on the test's own state
// folder and clock.
#include <QFileInfo>
#include <QTest>
#include <fstream>
#include <QLabel>
#include <QStatusBar>
#include <optional>

#include "core/play_state.h"
#include "core/solver.h"
#include "platform/play_record_file.h"
#include "platform/state_folder.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"

namespace {

using KeptPlayWindowTest = WindowTest;

int moveCommand(MoveDirection direction)
{
    switch (direction) {
    case MoveUp: return ID_MOVE_UP;
    case MoveDown: return ID_MOVE_DOWN;
    case MoveLeft: return ID_MOVE_LEFT;
    default: return ID_MOVE_RIGHT;
    }
}

QString progressShown(CMainFrame& frame) { return frame.statusBar()->findChild<QLabel*>(QStringLiteral("progress"))->text(); }

TEST_F(KeptPlayWindowTest, ThreeMovesCloseAndTheNextStartShowsThemWithTheClockHeld)
{
    // Nothing kept yet: the first start's Level 1, fourteen moves from its goal.
    makeFrame({}, true);
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    ASSERT_GT(solution->moves.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frame->sendCommand(moveCommand(solution->moves[static_cast<std::size_t>(i)])));
        ticks(moveTicks);
    }
    ASSERT_TRUE(progressShown(*frame).startsWith("Moves 3"));
    now += 42;
    const BallSet balls = playState.liveBalls;
    frame->close();
    frame.reset();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(playRecordPath())));

    playState = PlayState{};
    now += 3'600;
    makeFrame({}, true);
    EXPECT_TRUE(progressShown(*frame).startsWith("Moves 3")) << progressShown(*frame).toStdString();
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_TRUE(view().controller().resumePaused());
    EXPECT_EQ(view().controller().readClock(), 42);
    now += 10;
    EXPECT_EQ(view().controller().readClock(), 42) << "held";
    for (int color = 0; color < 3; ++color) {
        EXPECT_EQ(ballOfColor(playState.liveBalls, color).x, ballOfColor(balls, color).x);
        EXPECT_EQ(ballOfColor(playState.liveBalls, color).y, ballOfColor(balls, color).y);
    }

    // Esc is Undo: the play goes on from the board the player left.
    ASSERT_TRUE(frame->sendCommand(ID_GAME_UNDO));
    EXPECT_TRUE(progressShown(*frame).startsWith("Moves 2")) << progressShown(*frame).toStdString();
    EXPECT_FALSE(view().controller().paused());
}

TEST_F(KeptPlayWindowTest, AStateFolderThatCannotBeWrittenIsToldOnceAndThePlayGoesOn)
{
    // Below a regular file no folder can be made, whoever runs the test.
    const std::string blocker = stateFolderPath() + "-blocker";
    std::ofstream(blocker) << "not a folder";
    useStateFolder(blocker + "/state");
    makeFrame({}, true);
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frame->sendCommand(moveCommand(solution->moves[static_cast<std::size_t>(i)])));
        ticks(moveTicks);
        // The writer's answer comes back through the event loop.
        QTest::qWait(100);
    }
    EXPECT_TRUE(progressShown(*frame).startsWith("Moves 3"));
    ASSERT_EQ(dialogs.size(), 1u) << "told once, in a box of its own";
    EXPECT_EQ(dialogs.front(), QStringLiteral("Tevrin"));
}

}  // namespace
