// What a screen reader gets of the game window: the view's name and the description of the
// board, read through Qt's accessibility as a screen reader's bridge reads it, the change of
// the description announced once per change of the board and never for the clock, and the
// status bar's messages announced.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <string>

#include "core/play_state.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_test_access.h"

namespace {

class ViewAccessibilityTest : public WindowTest {
protected:
    QAccessibleInterface* viewInterface() { return QAccessible::queryAccessibleInterface(&view()); }
    std::string description() { return viewInterface()->text(QAccessible::Description).toStdString(); }
    // Qt hands the events on only to a screen reader that listens, which a test has not; the
    // view counts what it sent.
    int descriptionChanges() { return GameViewTestAccess::descriptionAnnouncements(view()); }
};

TEST_F(ViewAccessibilityTest, TheDescriptionFollowsAMoveAndTheChangeIsAnnounced)
{
    makeFrame(openFieldLine);
    QAccessibleInterface* board = viewInterface();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "Board");
    EXPECT_EQ(board->role(), QAccessible::Canvas);
    EXPECT_EQ(description(),
              "Open field, 3 by 3. Red ball row 1, column 1; its slot row 3, column 3. Green ball in its slot. "
              "Blue ball row 3, column 3; its slot row 1, column 1. Time 00:00:00. Moves: 0.");

    ASSERT_TRUE(frame->sendCommand(ID_MOVE_RIGHT));
    ticks(moveTicks - 1);
    EXPECT_EQ(descriptionChanges(), 0) << "the balls are on their way: nothing changed yet";
    ticks(1);
    EXPECT_EQ(description(),
              "Open field, 3 by 3. Red ball row 1, column 2; its slot row 3, column 3. Green ball row 2, column 3; "
              "its slot row 2, column 2. Blue ball row 3, column 3; its slot row 1, column 1. "
              "Time 00:00:00. Moves: 1.");
    EXPECT_EQ(descriptionChanges(), 1);
}

TEST_F(ViewAccessibilityTest, TheClockIsReadAfreshButNeverAnnounced)
{
    makeFrame(openFieldLine);
    now += 65;
    ticks(3);
    EXPECT_NE(description().find("Time 00:01:05."), std::string::npos) << description();
    EXPECT_EQ(descriptionChanges(), 0);
}

// A screen reader's reading is not a paint: the clock's next second is still painted.
TEST_F(ViewAccessibilityTest, ReadingTheDescriptionLeavesTheClocksPaintToItsTick)
{
    makeFrame(openFieldLine);
    now += 1;
    EXPECT_NE(description().find("Time 00:00:01."), std::string::npos) << description();
    const int clockRepaints = GameViewTestAccess::clockRepaintRequests(view());
    ticks(1);
    EXPECT_EQ(GameViewTestAccess::clockRepaintRequests(view()), clockRepaints + 1);
}

TEST_F(ViewAccessibilityTest, EveryCommandThatChangesTheBoardAnnouncesItOnce)
{
    struct Row {
        int command;
        const char* words;  // a part of the description after the command
    };
    const Row rows[] = {
        {ID_GAME_UNDO, "Red ball row 1, column 1;"},
        {ID_GAME_REDO, "Red ball row 1, column 2;"},
        {ID_GAME_RESTART, "Red ball row 1, column 1;"},
        {ID_OPTIONS_XFLIP, "Red ball row 3, column 1;"},
        {ID_OPTIONS_ROTATE, "Red ball row 1, column 1;"},
        {ID_GAME_PAUSE, "Paused: the board is hidden."},
        {ID_GAME_PAUSE, "Red ball row 1, column 1;"},
        {ID_GAME_PASTE, "Pasted, 3 by 3. Red ball row 1, column 1;"},
    };
    makeFrame(openFieldLine);
    QApplication::clipboard()->setText(QStringLiteral("3001122221100f2e0 Pasted"));
    ASSERT_TRUE(frame->sendCommand(ID_MOVE_RIGHT));
    ticks(moveTicks);
    for (const Row& row : rows) {
        const int before = descriptionChanges();
        ASSERT_TRUE(frame->sendCommand(row.command)) << row.words;
        ticks(1);
        EXPECT_NE(description().find(row.words), std::string::npos) << description();
        EXPECT_EQ(descriptionChanges(), before + 1) << row.words;
    }
}

TEST_F(ViewAccessibilityTest, TheWinIsAnnounced)
{
    makeFrame("3001122001122fbe5 Home");  // the balls start in their slots
    ticks(1);
    ASSERT_FALSE(playState.playing);
    EXPECT_NE(description().find("Solved: the clock has stopped."), std::string::npos) << description();
    EXPECT_EQ(descriptionChanges(), 1);
}

}  // namespace

namespace {

// The status bar's accessible name is the message it shows, and each message is sent as an
// alert; taking a message away alerts nobody.
TEST_F(ViewAccessibilityTest, TheStatusBarsMessagesAreAnnounced)
{
    makeFrame("3000102020100" "5000 Corridor");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(frame->statusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), "This game has no solution");
    EXPECT_EQ(MainFrameTestAccess::statusAlerts(*frame), 1) << "the first game's message, held until the window was made";

    QApplication::clipboard()->setText(QStringLiteral("no game here"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), "The clipboard holds no game line.");
    EXPECT_EQ(MainFrameTestAccess::statusAlerts(*frame), 2);
    QApplication::clipboard()->setText(QStringLiteral("3001122221100f2e0 Level one"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), "");
    EXPECT_EQ(MainFrameTestAccess::statusAlerts(*frame), 2);
}

}  // namespace
