/*
 * Drives the main window as a player would, with commands, key presses, menu actions and timer
 * ticks, and checks the outcome in its widgets and in the play behind them. The tests run on the
 * WindowTest fixture: makeFrame builds the window from an optional game line, view() reaches the
 * board inside it, and frame.reset() destroys it where a test needs a second start. The play
 * itself is the global playState, shared by the window and the test, so a command can be sent to
 * the frame and its effect read there directly. Moves advance either by ticks called by hand or by
 * the frame's real timer, for which a test has to run the event loop.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>

#include "app/elided_label.h"
#include "app/tick_pace.h"
#include "app/web_links.h"
#include "core/play_state.h"
#include "platform/profile.h"
#include "platform/scene_context.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"
#include "tests/support/boards.h"
#include "tests/app/window_test_access.h"

namespace {

// Compares the whole text, mnemonic included, so "&Game" matches and "Game" does not. The result
// is null for an unknown title and also for a bar entry without a drop-down; the callers use it
// unchecked, so a renamed menu crashes the test rather than failing it neatly.
QMenu* menuTitled(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// The item with this label, whatever key name it shows.
QAction* itemOf(QMenu* menu, const QString& text)
{
    // The text of an item is its label, a tab and the key name: "&Undo\tCtrl+Z" is cut to "&Undo"
    // here. A label without a tab comes back whole, so items without a key are found too.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == text)
            return action;
    return nullptr;
}

// Rolls the move under way to its end without waiting for the timer, by calling the view's tick
// directly. It returns at once when nothing moves, and the bound of eight ticks keeps a move that
// never ends from looping forever.
void finishMove(CGameView& view)
{
    for (int i = 0; i < 8 && playState.moveDirection != MoveNone; ++i)
        view.OnAnimationTick();
}

using FrameTest = WindowTest;

TEST_F(FrameTest, TheViewHasA400By400ClientAreaInsideASunkenEdge)
{
    CMainFrame& f = makeFrame();
    f.show();
    EXPECT_EQ(view().size(), QSize(400, 400));
    EXPECT_EQ(view().contentsRect(), QRect(0, 0, 400, 400));
    const QWidget* edge = f.centralWidget();
    // The edge takes 2 pixels on each side, 2 + 400 + 2 = 404, which is also why the view starts
    // at 2,2 within it.
    EXPECT_EQ(edge->size(), QSize(404, 404));
    EXPECT_EQ(view().geometry(), QRect(2, 2, 400, 400));
    EXPECT_EQ(f.windowTitle(), "Tevrin");
    EXPECT_FALSE(f.windowIcon().isNull());
}

TEST_F(FrameTest, GrowsAndMaximisesButNeverBelowItsFirstSize)
{
    CMainFrame& f = makeFrame();
    f.show();
    const QSize first = f.size();
    EXPECT_EQ(f.minimumSize(), first);
    // A frame of fixed size would have its maximum equal to its minimum; a limit beyond 10000
    // shows that growth is left open.
    EXPECT_GT(f.maximumSize().width(), 10000);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The view takes what the frame grows by, between the menu bar and the status bar.
    f.resize(first + QSize(500, 508));
    // The layout hands the new size on to the view through events, so they have to run before the
    // view is measured.
    QApplication::processEvents();
    EXPECT_EQ(view().size(), QSize(900, 908));
    // Qt holds a resize to the widget's minimum size, so asking for 1 x 1 must give the first size
    // back.
    f.resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(f.size(), first);
    EXPECT_EQ(view().size(), QSize(400, 400));
}

// At any size the picture is drawn at the square's own device pixels, centred, the rest of the
// view in the background: never a cut board, never a 400 x 400 picture scaled up, never the
// picture of the size before.
TEST_F(FrameTest, ThePictureFillsTheViewsSquareAtItsOwnPixels)
{
    CMainFrame& f = makeFrame(openFieldLine);
    f.show();
    // Kept as the reference for two checks: its corner pixel gives the background colour, and the
    // whole image is compared again after the last resize.
    const QImage first = view().grab().toImage();
    // These are sizes of the frame, not of the view. 1 x 1 has to stay last: the frame's minimum
    // turns it into the first size, and the comparison after the loop relies on that.
    for (const QSize size : {QSize(900, 950), QSize(1600, 800), QSize(400, 400), QSize(10000, 10000), QSize(1, 1)}) {
        f.resize(size);
        QApplication::processEvents();
        const QSize shown = view().size();
        const int side = std::min(shown.width(), shown.height());
        const QImage& picture = view().paintPicture(1);
        // The picture follows the shorter side of the view only up to sceneDevicePixelsMax; beyond
        // that it keeps the limit's size, however large the square is.
        ASSERT_EQ(picture.width(), std::min(side, sceneDevicePixelsMax)) << size.width() << "x" << size.height();
        const QImage grabbed = view().grab().toImage();
        ASSERT_EQ(grabbed.size(), shown);
        // In a view of 900 x 850, for example, the side is 850 and the square starts at (900 -
        // 850) / 2 = 25 across and 0 down.
        const QRect square((shown.width() - side) / 2, (shown.height() - side) / 2, side, side);
        // The corners of the square are the scene's background, as is all beside it.
        for (const QPoint at : {square.topLeft(), square.bottomRight(), QPoint(0, 0),
                                QPoint(shown.width() - 1, shown.height() - 1)})
            EXPECT_EQ(grabbed.pixel(at), first.pixel(0, 0)) << at.x() << "," << at.y();
        // Above the limit the picture has fewer pixels than the square and cannot match it one to
        // one. Images of different formats never compare equal in Qt, hence the conversion before
        // the comparison.
        if (side <= sceneDevicePixelsMax) {
            // The square is the picture itself, pixel for pixel.
            EXPECT_TRUE(grabbed.copy(square) == picture.convertToFormat(grabbed.format()).copy())
                << size.width() << "x" << size.height();
        }
    }
    EXPECT_TRUE(view().grab().toImage() == first) << "back at the first size, the picture of today";
}

TEST_F(FrameTest, FullScreenComesAndGoesWithF11)
{
    CMainFrame& f = makeFrame();
    f.show();
    // Starting from maximised rather than normal lets the last check tell whether leaving full
    // screen restores the earlier state or merely falls back to a plain window.
    f.showMaximized();
    EXPECT_FALSE(f.commandState(ID_OPTIONS_FULLSCREEN).checked());
    EXPECT_TRUE(f.sendCommand(ID_OPTIONS_FULLSCREEN));
    EXPECT_TRUE(f.isFullScreen());
    EXPECT_TRUE(f.commandState(ID_OPTIONS_FULLSCREEN).checked());
    EXPECT_TRUE(f.menuBar()->isVisible()) << "the menus stay reachable";
    EXPECT_TRUE(f.sendCommand(ID_OPTIONS_FULLSCREEN));
    EXPECT_FALSE(f.isFullScreen());
    EXPECT_TRUE(f.isMaximized()) << "back as it was";
}

// What closing keeps, the next start shows; garbage in the profile gives the first size.
TEST_F(FrameTest, ThePlacementIsKeptAcrossAStart)
{
    {
        CMainFrame& f = makeFrame();
        f.showPlaced();
        EXPECT_EQ(f.size(), f.sizeHint()) << "nothing kept: the first size";
        // Within the off-screen platform's one screen of 800 x 800.
        f.setGeometry(QRect(30, 40, 600, 700));
        QApplication::processEvents();
        f.close();
        // Destroying the frame ends this start; the next makeFrame builds a new one that can know
        // the placement only from what was stored.
        frame.reset();
    }
    {
        CMainFrame& f = makeFrame();
        f.showPlaced();
        EXPECT_EQ(f.geometry(), QRect(30, 40, 600, 700));
        // Closing while full screen must keep two things: the full-screen state itself and the 600
        // x 700 the window had before it, which the next start reports as its normal geometry.
        f.showFullScreen();
        f.close();
        frame.reset();
    }
    {
        CMainFrame& f = makeFrame();
        f.showPlaced();
        EXPECT_TRUE(f.isFullScreen());
        EXPECT_EQ(f.normalGeometry().size(), QSize(600, 700));
        frame.reset();
    }
    // Only the height is spoiled, yet the expected size is the first size in width as well: one
    // bad value discards the kept size as a whole.
    ASSERT_TRUE(profileWriteString("game", "winheight", "-5").ok());
    CMainFrame& f = makeFrame();
    f.showPlaced();
    // The last close kept the full-screen state, so the window is brought to normal before its
    // size is compared.
    f.showNormal();
    EXPECT_EQ(f.size(), f.sizeHint());
}

TEST_F(FrameTest, TheAnimationTimerStopsOnlyWhileMinimised)
{
    CMainFrame& f = makeFrame();
    EXPECT_FALSE(MainFrameTestAccess::animationTimer(f).isActive()) << "no timer before the first showing";
    f.show();
    EXPECT_TRUE(MainFrameTestAccess::animationTimer(f).isActive());
    f.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(MainFrameTestAccess::animationTimer(f).isActive());
    f.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(MainFrameTestAccess::animationTimer(f).isActive());

    // Another window in front does not stop it.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(MainFrameTestAccess::animationTimer(f).isActive());
}

TEST_F(FrameTest, AtRestTheTimerWakesOnceASecondAndAMoveGetsBackItsPace)
{
    CMainFrame& f = makeFrame(openFieldLine);
    f.show();
    EXPECT_EQ(MainFrameTestAccess::animationTimer(f).interval(), 100) << "the first tick comes at the animation's pace";
    QDeadlineTimer deadline(5'000);
    // Ends as soon as a tick changes the interval from 100, or after the five seconds at the
    // latest, in which case the checks below fail instead of the test hanging.
    while (MainFrameTestAccess::animationTimer(f).interval() == 100 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // A tick at rest waits for the next second: its next tick is due just past a whole second,
    // within the 5 % a coarse timer of Qt may move a wait of up to a second.
    const qint64 due = QDateTime::currentMSecsSinceEpoch() + MainFrameTestAccess::animationTimer(f).remainingTime();
    // The remainder can fall on either side of the second: 990 means 10 ms early, not 990 ms late,
    // so the smaller of 990 and 1000 - 990 = 10 is what counts.
    const int pastSecond = static_cast<int>((due - restingTickLateness) % 1000);
    // Five per cent of a second is 50 ms; the limit leaves 10 ms more for the time between reading
    // the clock and reading the timer.
    EXPECT_LE(std::min(pastSecond, 1000 - pastSecond), 60) << due;
    EXPECT_LE(MainFrameTestAccess::animationTimer(f).interval(), 1000 + restingTickLateness);

    f.sendCommand(ID_MOVE_RIGHT);
    // No events run between the command and this check: the command itself must restore the pace,
    // or the move would start up to a second late.
    EXPECT_EQ(MainFrameTestAccess::animationTimer(f).interval(), 100);
    EXPECT_TRUE(MainFrameTestAccess::animationTimer(f).isActive());
}

TEST_F(FrameTest, TheTimerDrivesAMoveToItsEnd)
{
    makeFrame(openFieldLine);
    frame->show();
    frame->sendCommand(ID_MOVE_RIGHT);
    ASSERT_EQ(playState.moveDirection, MoveRight);
    // Eight ticks of 100 ms; the deadline only keeps a broken timer from hanging the test.
    QDeadlineTimer deadline(10'000);
    // The timer fires only while events are processed. processEvents returns early when nothing is
    // waiting, so the short sleep keeps the loop from spinning.
    while (playState.moveDirection != MoveNone && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    EXPECT_EQ(playState.moveDirection, MoveNone);
    // From 0,0 1,1 2,2 the first two balls go one column to the right; the third already lies in
    // the last column of the 3 x 3 board and stays.
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
}

// One arrow key and the move it has to start.
struct KeyCase {
    Qt::Key key;
    MoveDirection move;
};

class ArrowKeyTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ArrowKeyTest, ReachesItsMoveThroughTheFramesShortcuts)
{
    makeFrame(openFieldLine);
    // Qt matches a window's shortcuts only while that window is active, so showing it alone would
    // not be enough for the key click.
    showActive();
    QTest::keyClick(frame.get(), GetParam().key);
    // Read straight after the click, before a tick can run, so the direction is still that of the
    // move just begun.
    EXPECT_EQ(playState.moveDirection, GetParam().move);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Up, MoveUp}, KeyCase{Qt::Key_Down, MoveDown},
                                           KeyCase{Qt::Key_Left, MoveLeft},
                                           KeyCase{Qt::Key_Right, MoveRight}));

TEST_F(FrameTest, TwoDownPressesAQuarterSecondApartWinTheOpenField)
{
    makeFrame("3001122202122fbe5 Open field");
    showActive();
    QTest::keyClick(frame.get(), Qt::Key_Down);
    // About 250 ms: two ticks of the frame's own timer into the move. The deadline only keeps a
    // broken timer from hanging the test.
    QDeadlineTimer deadline(10'000);
    // Waits in real time until two ticks have passed, so that the second press falls in the middle
    // of the first move. The same deadline also covers the wait for the win below.
    while (playState.moveFrame < 2 && !deadline.hasExpired())
        QTest::qWait(5);
    ASSERT_EQ(playState.moveDirection, MoveDown) << "the first move still rolls";
    QTest::keyClick(frame.get(), Qt::Key_Down);
    while (playState.playing && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_FALSE(playState.playing) << "won";
    // Two moves in the history show that the second press was kept and played after the first, not
    // dropped or merged with it.
    EXPECT_EQ(view().controller().history().moveCount(), 2);
}

// The commands the window carries out beside the play's own (which drop a kept move in the
// controller) drop it too.
class WindowCommandDropsKeptMoveTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowCommandDropsKeptMoveTest, TheMoveKeptDuringAMoveIsNotPlayed)
{
    makeFrame(openFieldLine);
    frame->sendCommand(ID_MOVE_RIGHT);
    // The first move must still be rolling when the next command comes; otherwise Down would start
    // at once and there would be no kept move to drop.
    ticks(2);
    frame->sendCommand(ID_MOVE_DOWN);
    ASSERT_EQ(view().controller().keptMove(), MoveDown);

    ASSERT_TRUE(frame->sendCommand(GetParam()));

    EXPECT_EQ(view().controller().keptMove(), MoveNone);
    // Two ticks of the move are already done, so these run past its end. Had Down been kept, it
    // would have started by now and still be rolling, and the next check would see it.
    ticks(moveTicks);
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowCommandDropsKeptMoveTest,
                         ::testing::Values(ID_GAME_COPY, ID_OPTIONS_COLOR, ID_OPTIONS_BW, ID_OPTIONS_MARKS,
                                           ID_VIEW_TURN, ID_OPTIONS_ROTATE));

TEST_F(FrameTest, MinimisingPausesThePlayAndStopsTheClock)
{
    CMainFrame& f = makeFrame(openFieldLine);
    f.show();
    // Moves the fixture's clock by hand, so the reading before minimising is not zero and a clock
    // set back to zero would be noticed.
    now += 3;
    const std::int64_t shown = view().controller().readClock();
    f.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(view().controller().paused());
    // These ten seconds pass while the window is minimised and must not appear in the reading
    // taken afterwards.
    now += 10;
    f.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(view().controller().paused()) << "back, the paused picture shows until P or a move key";
    EXPECT_EQ(view().controller().readClock(), shown);
    EXPECT_TRUE(f.sendCommand(ID_MOVE_DOWN));
    EXPECT_FALSE(view().controller().paused());
    EXPECT_EQ(playState.moveDirection, MoveNone) << "the key only resumes";
}

TEST_F(FrameTest, EscUndoesOnlyWhileUndoIsEnabled)
{
    makeFrame(openFieldLine);
    showActive();

    QTest::keyClick(frame.get(), Qt::Key_Escape);
    // The history counts the start as a position, so 1 means that no move has been made, here and
    // again after the undo below.
    EXPECT_EQ(view().controller().history().positions().size(), 1u);
    EXPECT_FALSE(frame->commandState(ID_GAME_UNDO).enabled());
    // A disabled command is refused with false, the same answer as for a number nobody knows.
    EXPECT_FALSE(frame->sendCommand(ID_GAME_UNDO));

    QTest::keyClick(frame.get(), Qt::Key_Right);
    finishMove(view());
    ASSERT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    ASSERT_TRUE(frame->commandState(ID_GAME_UNDO).enabled());

    QTest::keyClick(frame.get(), Qt::Key_Escape);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(view().controller().history().positions().size(), 1u);
}

// The bar and its drop-downs hold the entries of the menu table in its order, each labelled as
// the table says and sending its command.
TEST_F(FrameTest, TheMenuBarFollowsTheMenuTable)
{
    CMainFrame& f = makeFrame();
    const QList<QAction*> bar = f.menuBar()->actions();
    // Two cursors follow the flat table: one along the bar, one down the current drop-down. A
    // Popup or BarCommand entry moves the first on and resets the second; any other entry belongs
    // to the drop-down opened last.
    qsizetype nextOnBar = 0;
    QList<QAction*> dropDown;
    qsizetype nextInDropDown = 0;
    for (const MenuEntry& entry : mainMenu()) {
        // A separator may have no text, and a std::string must not be built from a null pointer.
        const std::string what = entry.text ? entry.text : "a separator";
        if (entry.kind == MenuEntryKind::Popup || entry.kind == MenuEntryKind::BarCommand) {
            // Reaching the next bar entry means that the drop-down before it must be used up. At
            // the first entry both numbers are 0, so the check holds there too.
            EXPECT_EQ(nextInDropDown, dropDown.size()) << "the drop-down before " << what << " holds more";
            ASSERT_LT(nextOnBar, bar.size()) << what;
            const QAction* action = bar[nextOnBar++];
            EXPECT_EQ(action->text(), QString::fromUtf8(entry.text));
            ASSERT_EQ(action->menu() != nullptr, entry.kind == MenuEntryKind::Popup) << what;
            if (entry.kind == MenuEntryKind::BarCommand) {
                EXPECT_EQ(action->data().toInt(), entry.command) << what;
            }
            // A bar command leaves an empty list, so a table item placed right after it would fail
            // the range check below instead of being looked up in the wrong menu.
            dropDown = action->menu() ? action->menu()->actions() : QList<QAction*>();
            nextInDropDown = 0;
            continue;
        }
        ASSERT_LT(nextInDropDown, dropDown.size()) << what;
        const QAction* action = dropDown[nextInDropDown++];
        ASSERT_EQ(action->isSeparator(), entry.kind == MenuEntryKind::Separator) << what;
        if (entry.kind == MenuEntryKind::Item) {
            EXPECT_EQ(action->text().section(u'\t', 0, 0), QString::fromUtf8(entry.text));
            EXPECT_EQ(action->data().toInt(), entry.command) << what;
        }
    }
    // No bar entry follows the last drop-down, so its leftover items are checked here, and
    // likewise any surplus entries on the bar.
    EXPECT_EQ(nextInDropDown, dropDown.size());
    EXPECT_EQ(nextOnBar, bar.size());
}

TEST_F(FrameTest, EachMenuItemShowsItsKey)
{
    // As the player reads them after the labels; every other item shows none.
    const std::map<int, QString> keyNames = {
        {ID_GAME_NEW, "Ctrl+N"},   {ID_GAME_UNDO, "Ctrl+Z"},  {ID_GAME_REDO, "Ctrl+Shift+Z"},
        {ID_GAME_RESTART, "F5"},   {ID_GAME_HINT, "H"},       {ID_GAME_PAUSE, "P"},
        {ID_GAME_NEXT, "N"},       {ID_GAME_COPY, "Ctrl+C"},  {ID_GAME_PASTE, "Ctrl+V"},
        {ID_GAME_LOAD, "Ctrl+O"},  {ID_APP_EXIT, "Ctrl+Q"},   {ID_OPTIONS_MARKS, "M"},
        {ID_HELP_HOW_TO_PLAY, "F1"}, {ID_OPTIONS_FULLSCREEN, "F11"}, {ID_GAME_STATISTICS, "Ctrl+I"},
        {ID_GAME_LEVEL_SETS, "Ctrl+L"}, {ID_GAME_DAILY, "Ctrl+D"}, {ID_GAME_COPY_RESULT, "Ctrl+Shift+C"},
    };
    CMainFrame& f = makeFrame();
    std::set<int> items;
    for (const QAction* onBar : f.menuBar()->actions()) {
        if (!onBar->menu()) {
            EXPECT_FALSE(onBar->text().contains(u'\t')) << onBar->text().toStdString();
            continue;
        }
        for (const QAction* item : onBar->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const auto name = keyNames.find(item->data().toInt());
            // Takes everything after the first tab, which is empty for an item without a key. An
            // item missing from the map must therefore show nothing, so a new shortcut needs an
            // entry in keyNames.
            EXPECT_EQ(item->text().section(u'\t', 1), name == keyNames.end() ? QString() : name->second)
                << item->text().toStdString();
            items.insert(item->data().toInt());
        }
    }
    // The loop above goes from items to names and would not notice a command that has left the
    // menus; this goes the other way.
    for (const auto& [command, name] : keyNames)
        EXPECT_TRUE(items.contains(command)) << "no item for " << name.toStdString();
}

TEST_F(FrameTest, MenusShowTheStateOfTheirCommands)
{
    CMainFrame& f = makeFrame(openFieldLine);
    QMenu* game = menuTitled(f, "&Game");
    QMenu* options = menuTitled(f, "&Options");
    // The menus are never opened here, so the signal Qt sends just before showing one is sent by
    // hand. It is sent again after the commands below, before the new states are read.
    emit game->aboutToShow();
    emit options->aboutToShow();
    EXPECT_FALSE(itemOf(game, "&Undo")->isEnabled());
    EXPECT_FALSE(itemOf(game, "&Restart")->isEnabled());
    EXPECT_TRUE(itemOf(game, "&New")->isEnabled());
    EXPECT_TRUE(itemOf(game, "E&xit")->isEnabled());
    EXPECT_TRUE(itemOf(options, "&Color")->isChecked());
    EXPECT_FALSE(itemOf(options, "&Black && white")->isChecked());
    EXPECT_FALSE(itemOf(options, "&X-flip")->isCheckable());

    f.sendCommand(ID_MOVE_RIGHT);
    finishMove(view());
    f.sendCommand(ID_OPTIONS_BW);
    emit game->aboutToShow();
    emit options->aboutToShow();
    EXPECT_TRUE(itemOf(game, "&Undo")->isEnabled());
    EXPECT_TRUE(itemOf(game, "&Restart")->isEnabled());
    EXPECT_FALSE(itemOf(options, "&Color")->isChecked());
    EXPECT_TRUE(itemOf(options, "&Black && white")->isChecked());
}

TEST_F(FrameTest, TheTurnCommandIsReachedByItsNumber)
{
    CMainFrame& f = makeFrame();
    // Building the frame may already have asked for repaints, so the two turns are counted from
    // here.
    const int repaints = GameViewTestAccess::repaintRequests(view());
    EXPECT_TRUE(f.sendCommand(ID_VIEW_TURN));
    EXPECT_TRUE(f.sendCommand(ID_VIEW_TURN));
    EXPECT_FLOAT_EQ(view().options().viewAngle(), 30.0f);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints + 2);
}

TEST_F(FrameTest, CommandsTheViewDoesNotTakeGoToTheApplication)
{
    CMainFrame& f = makeFrame();
    EXPECT_TRUE(f.sendCommand(ID_APP_ABOUT));
    EXPECT_EQ(dialogs, std::vector<QString>{"About"}) << "the application's About box";
    EXPECT_FALSE(f.sendCommand(12345)) << "nobody knows this number";
    frame.reset();

    // Built directly, with a null pointer where the fixture would pass the application, so a
    // command the view does not take has nowhere further to go.
    CMainFrame alone(std::string(openFieldLine), nullptr);
    EXPECT_FALSE(alone.sendCommand(ID_APP_ABOUT)) << "without an application nobody takes it";
}

// A message is about the play it came in: the next game takes it away. A game without solution
// says so from its start, even as the first game, which is started before the frame shows.
TEST_F(FrameTest, TheStatusBarsMessageBelongsToThePlayItCameIn)
{
    makeFrame("3000102020100" "5000 Corridor");
    // Read without showing the frame first: the message must already be set once the frame is
    // built.
    EXPECT_EQ(frame->statusBar()->currentMessage(), "This game has no solution");

    QApplication::clipboard()->setText(QStringLiteral("no game here"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    EXPECT_EQ(frame->statusBar()->currentMessage(), "The clipboard holds no game line.");
    QApplication::clipboard()->setText(QStringLiteral("3001122221100f2e0 Level one"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    EXPECT_EQ(playState.gameName, "Level one");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "") << "the failed paste's message is gone";
}

// The bar names the list and the game's place in it, giving way to a message while it shows,
// and follows the play to another game of the list.
TEST_F(FrameTest, TheStatusBarNamesThePlaceInTheListAndGivesWayToAMessage)
{
    makeFrame();
    showActive();
    const auto* place = frame->statusBar()->findChild<ElidedLabel*>(QStringLiteral("place"));
    ASSERT_NE(place, nullptr);
    // The list index counts from 0 and the label from 1, so index 0 reads "1 of 20".
    EXPECT_EQ(place->wholeText(), QString::fromUtf8("Built-in levels \u00b7 %1 of 20").arg(view().chooser().listIndex() + 1));
    EXPECT_TRUE(place->isVisible());
    QApplication::clipboard()->setText(QStringLiteral("no game here"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    // A QStatusBar hides its ordinary widgets while a temporary message shows. The check means
    // something only because the window is on screen: in a hidden window no child is visible.
    EXPECT_FALSE(place->isVisible()) << "the message takes the room";
    QApplication::clipboard()->setText(QStringLiteral("3001122221100f2e0 Level one"));
    ASSERT_TRUE(frame->sendCommand(ID_GAME_PASTE));
    EXPECT_TRUE(place->isVisible());
    EXPECT_EQ(place->wholeText(), "") << "a game of its own is in no place of the list";
    EXPECT_LE(place->width(), frame->statusBar()->width()) << "never wider than the bar";
}

// Without a window manager nobody hands the keyboard back when a dialog goes: the frame takes it
// itself, so that the next arrow key tilts the board without a click first.
TEST_F(FrameTest, TheKeyboardComesBackToTheBoardWhenADialogCloses)
{
    for (const int command : {ID_APP_ABOUT, ID_HELP_HOW_TO_PLAY, ID_GAME_NEW}) {
        SCOPED_TRACE(command);
        makeFrame(openFieldLine);
        showActive();
        // The fixture's list of dialogs goes on growing through the loop, so each round compares
        // with the count before its own command.
        const std::size_t before = dialogs.size();
        ASSERT_TRUE(frame->sendCommand(command));
        ASSERT_EQ(dialogs.size(), before + 1) << "the dialog opened and was closed";
        // Activation arrives through the event loop some time after the dialog has closed, so it
        // is waited for, up to a second, rather than read at once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == frame.get(); }, 1000));
        EXPECT_EQ(QApplication::focusWidget(), &view());
    }
}

// Qt's file dialog remembers the folders it visited; the game writes nothing outside its own
// folders, so that memory goes to the state folder, not to ~/.config/QtProject.conf.
TEST_F(FrameTest, TheFileDialogKeepsWhatItRemembersInTheGamesStateFolder)
{
    makeFrame(openFieldLine);
    ASSERT_TRUE(frame->sendCommand(ID_GAME_LOAD));
    ASSERT_EQ(dialogs.size(), 1u) << "the file dialog opened and was cancelled";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(stateFolderPath() + "/QtProject.conf")));
}

TEST_F(FrameTest, ExitClosesTheFrame)
{
    CMainFrame& f = makeFrame();
    f.show();
    ASSERT_TRUE(f.isVisible());
    // Triggers the menu's own action, as a click does, so the link from the item to its command is
    // tested along with the closing.
    itemOf(menuTitled(f, "&Game"), "E&xit")->trigger();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FrameTest, TheWebCommandsOpenTheirPageOncePerChoice)
{
    CMainFrame& f = makeFrame();
    const QString host = QStringLiteral(TEVRIN_MAKER_HOST);
    itemOf(menuTitled(f, "&Help"), "&Homepage")->trigger();
    // Exactly one entry after one trigger: an action connected twice would open the page twice and
    // fail here.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://" + host + "/eng/pc/tevrin.html");

    // menuTitled returns a drop-down, not the action on the bar, so the bar is searched here for
    // the action itself. The loop does not stop at a match; a second entry of the same title would
    // show in the count below.
    for (QAction* action : f.menuBar()->actions())
        if (action->text() == "&Marloq")
            action->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "http://" + host + "/eng");
}

}  // namespace
