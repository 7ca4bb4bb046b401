/*
 * Drives a game window with commands, mouse clicks, dropped files and clock ticks, and checks the
 * play state, the stored settings, the list of games and the pixels painted. A test first stores
 * what the start-up is to read, then builds the window with makeFrame, sends its input and lets
 * time pass through ticks() and by changing now. Moves and wins therefore happen at a known tick.
 * Two things still run in real time and need a wait: the moment after the window's activation,
 * when a press makes no move, and the reading of a file, which goes on beside the window's thread.
 */
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <gtest/gtest.h>
#include <fstream>

#include "app/mouse_rule.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "platform/profile.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"
#include "tests/support/boards.h"
#include "tests/app/window_test_access.h"

namespace {

// The text colours of the two modes. They are compared exactly, so a pixel blended at a letter's
// edge does not count as either.
constexpr QRgb paleYellow = qRgb(255, 255, 128);
constexpr QRgb white = qRgb(255, 255, 255);

// Where the pixels of one exact colour (or, with `matching` false, of any other colour) lie
// within a region of the picture.
struct ColorSpread {
    int count = 0;
    QRect bounds;  // united pixel cells; empty when count is 0
};

// QRect's bottom() and right() are the last row and column inside it, hence the <= in both loops.
// The alpha byte is masked off on both sides, so only red, green and blue decide.
ColorSpread spreadOf(const QImage& picture, const QRect& region, QRgb color, bool matching = true)
{
    ColorSpread spread;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (((picture.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) == matching) {
                ++spread.count;
                // Uniting with the null rectangle of the start gives the other one, so the first
                // pixel found sets the bounds alone.
                spread.bounds = spread.bounds.united(QRect(x, y, 1, 1));
            }
    return spread;
}

// The ink of the texts: everything in the strip that is not the background of its corner.
ColorSpread inkOf(const QImage& picture, const QRect& strip)
{
    // The background is taken from the strip's lower left pixel, so this holds only while no ink
    // touches that pixel and the background has one colour.
    return spreadOf(picture, strip, picture.pixel(strip.left(), strip.bottom()), false);
}

// The bottom strip of the picture: the left half holds the name, the right half the clock.
const QRect nameStrip(0, 360, 200, 40);
const QRect clockStrip(200, 360, 200, 40);

// Gives levels 1 to the given number a best time of 60, 61, 62 and so on, stored under the key
// built from each level's game. Call it before makeFrame, as the start-up reads the times. A
// failed ASSERT here leaves only this function, not the test that called it.
void storeSolved(int levels)
{
    for (int i = 0; i < levels; ++i) {
        BestTable table;
        table.times[0] = 60 + i;
        table.names[0] = "Ann";
        const std::string key = buildGameKey(*makeLevelGame(levelMasks[static_cast<std::size_t>(i)]));
        ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    }
}

// ---- Start-up: the first game.

struct FirstGameCase {
    const char* name;
    int solvedLevels;  // best times stored for levels 1 to this
    const char* commandLine;
    const char* firstGame;
};

// WindowTest already is a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class FirstGameTest : public WindowTest, public ::testing::WithParamInterface<FirstGameCase> {};

TEST_P(FirstGameTest, IsTheCommandLinesGameOrTheFirstUnsolvedLevel)
{
    const FirstGameCase& c = GetParam();
    storeSolved(c.solvedLevels);
    makeFrame(c.commandLine);
    EXPECT_EQ(playState.gameName, c.firstGame);
    // One position is the start itself: no move has been made yet.
    EXPECT_EQ(view().controller().history().positions().size(), 1u);
    ASSERT_EQ(gameList.size(), 20u) << "the list holds the built-in levels only";
    EXPECT_EQ(gameList.front()->name, "Level 1");
}

INSTANTIATE_TEST_SUITE_P(
    StartUps, FirstGameTest,
    // The window's start reaches the rule of the first game with the stored times and with the
    // command line; the rule's own cases are the controller's table.
    ::testing::Values(FirstGameCase{"ThreeSolved", 3, "", "Level 4"},
                      FirstGameCase{"GameLine", 0, "3001122221100fbe5 Open field", "Open field"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WindowTest, AGameLineStartLeavesTheBestTimesUnread)
{
    storeSolved(2);
    makeFrame(openFieldLine);
    // Level 1 has a stored time of 60, yet its entry still shows 0: a start with a game line does
    // not look the times up.
    EXPECT_EQ(gameList[0]->bestTime, 0);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
}

TEST_F(WindowTest, TheFirstGamesClockStartsWhenTheWindowIsCreated)
{
    // This view is built without a frame, so that construction and create() can be told apart;
    // only create() may set the start time.
    CGameView unbuilt{std::string(), testFrontEnd()};
    EXPECT_EQ(playState.startTime, 0) << "not at construction";
    EXPECT_TRUE(unbuilt.create());
    EXPECT_EQ(playState.startTime, now);
}

// ---- The colour mode.

TEST_F(WindowTest, AStoredBwOfFiveStartsInBlackAndWhiteAndColorStoresZero)
{
    // 5 stands for any value that is not 0 or 1: the start takes it as black and white, while
    // choosing a mode writes 0 or 1.
    ASSERT_TRUE(profileWriteInt("game", "bw", 5).ok());
    makeFrame();
    EXPECT_TRUE(view().options().blackAndWhite());
    EXPECT_TRUE(frame->commandState(ID_OPTIONS_BW).checked());
    EXPECT_FALSE(frame->commandState(ID_OPTIONS_COLOR).checked());

    const int repaints = GameViewTestAccess::repaintRequests(view());
    frame->sendCommand(ID_OPTIONS_COLOR);
    EXPECT_FALSE(view().options().blackAndWhite());
    EXPECT_EQ(profileReadInt("game", "bw", -1), 0);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints + 1);
}

TEST_F(WindowTest, ChoosingTheModeInUseWritesNothingAndRepaintsNothing)
{
    makeFrame();
    const int repaints = GameViewTestAccess::repaintRequests(view());
    frame->sendCommand(ID_OPTIONS_COLOR);
    // -1 is the default handed to the read, so getting it back shows that the key was never
    // written.
    EXPECT_EQ(profileReadInt("game", "bw", -1), -1);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints);

    frame->sendCommand(ID_OPTIONS_BW);
    frame->sendCommand(ID_OPTIONS_BW);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints + 1);
    EXPECT_EQ(profileReadInt("game", "bw", -1), 1);
}

// ---- The transforms.

TEST_F(WindowTest, ATransformDuringAMoveChangesNothing)
{
    makeFrame("3001122221100fbe5 Open field");
    // A passage is recorded in both cells it joins, so the wall between the first two cells of the
    // top row has to be set on both sides. On a fully open board a flip would give the same cells
    // and the test would prove nothing.
    playState.board[0] &= static_cast<std::uint8_t>(~PassRight);  // make the X-flip visible
    playState.board[1] &= static_cast<std::uint8_t>(~PassLeft);
    const std::string board = boardCells();
    frame->sendCommand(ID_MOVE_DOWN);
    ticks(2);
    const int repaints = GameViewTestAccess::repaintRequests(view());

    for (int id : {ID_OPTIONS_XFLIP, ID_OPTIONS_YFLIP, ID_OPTIONS_ROTATE})
        frame->sendCommand(id);

    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints);
    // With the two ticks above this completes the move, so a transform merely put off until the
    // balls rest would show in the board here. The cells read column, row: two balls went one row
    // down and the third was already at the bottom edge.
    ticks(6);
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,1 1,2 2,2");
}

TEST_F(WindowTest, ATransformAfterTheWinKeepsTheClockStopped)
{
    makeFrame("3001122001122fbe5 Home");  // the balls start in their slots
    // The win is found by a tick, not while the window is made. Its dialog is the one entry
    // counted below.
    ticks(1);
    ASSERT_FALSE(playState.playing);
    ASSERT_EQ(dialogs.size(), 1u);
    frame->sendCommand(ID_OPTIONS_ROTATE);
    ticks(3);
    EXPECT_FALSE(playState.playing);
    EXPECT_EQ(dialogs.size(), 1u) << "no second win";
}

// ---- Mouse.

struct MouseCase {
    // The place is in the view's own pixels; with the middle at 200, 200 the point 200, 50 lies in
    // the upper triangle.
    Qt::MouseButton button;
    QPoint at;
    MoveDirection move;
};

class MouseTest : public WindowTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTest, ALeftClickOnATriangleIsItsMove)
{
    makeFrame(openFieldLine);
    showActive();
    // A press this soon after the activation is taken as the one that activated the window, so
    // without the wait the click would make no move.
    QTest::qWait(activationPressMs);
    QTest::mouseClick(&view(), GetParam().button, Qt::KeyboardModifiers(), GetParam().at);
    EXPECT_EQ(playState.moveDirection, GetParam().move);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseTest,
    // A left click reaches the click rule, any other button is no move; which triangle is which
    // move is the rule's own table.
    ::testing::Values(MouseCase{Qt::LeftButton, {200, 50}, MoveUp},
                      MouseCase{Qt::RightButton, {350, 200}, MoveNone}));

TEST_F(WindowTest, ADoubleClickMakesOneMoveOnly)
{
    makeFrame(openFieldLine);
    showActive();
    QTest::qWait(activationPressMs);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(350, 200));
    ticks(8);
    // The start and the position after the first click. The move must be over before the double
    // click, or a move from it would only be kept for later and moveDirection would not tell.
    ASSERT_EQ(view().controller().history().positions().size(), 2u);
    // The second press of a double click arrives as the double-click event alone.
    QTest::mouseDClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(200, 350));
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

TEST_F(WindowTest, AClickDuringAMoveIsKeptForItsEnd)
{
    makeFrame(openFieldLine);
    showActive();
    QTest::qWait(activationPressMs);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(350, 200));
    ticks(2);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(200, 350));
    EXPECT_EQ(playState.moveDirection, MoveRight);
    EXPECT_EQ(view().controller().keptMove(), MoveDown);
    // Two ticks of the first move are already spent; the kept move starts on the very tick that
    // ends it, with no further input.
    ticks(moveTicks - 2);
    EXPECT_EQ(playState.moveDirection, MoveDown);
}

TEST_F(WindowTest, TheClickThatActivatesTheWindowDoesNotTilt)
{
    makeFrame(openFieldLine);
    // Plain show() instead of showActive(), because the test needs a window that is visible but
    // not yet active.
    frame->show();
    // Not the active window: the press only brings it to the front.
    ASSERT_FALSE(frame->isActiveWindow());
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(350, 200));
    EXPECT_EQ(playState.moveDirection, MoveNone);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // A press at the moment of activation counts as the activating one too.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(350, 200));
    EXPECT_EQ(playState.moveDirection, MoveNone);
    QTest::qWait(activationPressMs);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(350, 200));
    EXPECT_EQ(playState.moveDirection, MoveRight);
}

// The file name is a std::string of raw bytes, since the name with a lone \xe9 is not UTF-8 and
// would not survive a trip through QString.
struct DropCase {
    const char* name;
    std::string fileName;  // the bytes of its name in the file system
};

class DroppedFileTest : public WindowTest, public ::testing::WithParamInterface<DropCase> {};

// A file manager drops a text/uri-list: file URLs with every byte of the name that is not plain
// ASCII, or that a URL holds for itself, percent-encoded.
TEST_P(DroppedFileTest, IsLoadedAsLoadLoadsIt)
{
    makeFrame(openFieldLine);
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/" + GetParam().fileName;
    std::ofstream(path, std::ios::binary) << "300112222110037e5 Dropped one\n5001122334400000000000000 Dropped two\n";
    // The path is encoded byte by byte with only the slashes spared: "100% #1?.tevrin" becomes
    // 100%25%20%231%3F.tevrin and \xe9 becomes %E9. A bare # or ? would end the path part of the
    // URL.
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events are sent straight to the view and handled before sendEvent returns, so no real
    // drag is needed.
    QApplication::sendEvent(&view(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view(), &drop);
    // The file is read in the background, so the list is checked only after the work is done. The
    // folder must live until then, as its destructor deletes the file.
    waitForWork();

    ASSERT_EQ(gameList.size(), 2u);
    EXPECT_EQ(gameList[1]->name, "Dropped two");
    ASSERT_FALSE(dialogs.empty());
    // Select game on the two games dropped, neither solved yet.
    EXPECT_EQ(dialogs.back(), QStringLiteral("Select game \u2014 0 of 2 solved, 0 optimal")) << "as after Game > Load";
    EXPECT_EQ(playState.gameName, "Open field") << "the dialog was cancelled: the game goes on";
}

INSTANTIATE_TEST_SUITE_P(Names, DroppedFileTest,
                         ::testing::Values(DropCase{"Plain", "dropped.tevrin"},
                                           DropCase{"Utf8", "caf\xc3\xa9 dropped.tevrin"},
                                           DropCase{"NotUtf8", "caf\xe9 dropped.tevrin"},
                                           DropCase{"SignsOfUrls", "100% #1?.tevrin"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, TextDroppedOnTheWindowIsNotTaken)
{
    makeFrame(openFieldLine);
    QMimeData data;
    // The text is a valid game line, so it is refused for being text and not a file, not for its
    // content.
    data.setText(QStringLiteral("300112222110037e5 Text"));
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ---- Painting and the clock.

TEST_F(WindowTest, PaintingReadsTheClockWhilePlaying)
{
    makeFrame(openFieldLine);
    now += 83;
    view().paintPicture();
    EXPECT_EQ(playState.clockTime, now);
}

TEST_F(WindowTest, TheWinFreezesTheClockAtItsLastReading)
{
    makeFrame("3001122001122fbe5 Home");
    now += 5;
    // This paint takes the last reading, 5 seconds in. It reports no win although the balls are
    // home: that is left to the tick.
    view().paintPicture();
    EXPECT_TRUE(dialogs.empty());
    ticks(1);
    ASSERT_FALSE(playState.playing);
    EXPECT_EQ(dialogs, std::vector<QString>{"Congratulations!"});
    ticks(10);
    EXPECT_EQ(dialogs.size(), 1u) << "the next ticks report no second win";
    const QImage frozen = view().paintPicture().copy(clockStrip);

    now += 3600;
    const QImage later = view().paintPicture().copy(clockStrip);
    EXPECT_EQ(playState.clockTime, now - 3600);
    EXPECT_TRUE(later == frozen) << "the clock moved after the win";

    // A restart does not set the clock going again after a win; the reading is still the one from
    // before the hour was added.
    frame->sendCommand(ID_GAME_RESTART);
    view().paintPicture();
    EXPECT_EQ(playState.clockTime, now - 3600);
}

TEST_F(WindowTest, ANewGameStartsItsClockFromZeroAndArmsTheWin)
{
    makeFrame("3001122001122fbe5 Home");
    ticks(1);
    ASSERT_FALSE(playState.playing);
    now += 500;
    const int repaints = GameViewTestAccess::repaintRequests(view());

    // The game is started through the controller, without the dialog that would choose it. Unlike
    // a restart, a new game sets playing again and takes the present time as its start.
    view().controller().startNewGame(*gameList[0]);

    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(playState.startTime, now);
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints + 1);
}

struct TextColorCase {
    const char* name;
    bool blackAndWhite;
    QRgb color;
    QRgb otherColor;
};

class SceneTextTest : public WindowTest, public ::testing::WithParamInterface<TextColorCase> {};

TEST_P(SceneTextTest, NameAndClockSitAtTheBottomCornersInTheModesColour)
{
    const TextColorCase& c = GetParam();
    ASSERT_TRUE(profileWriteInt("game", "bw", c.blackAndWhite ? 1 : 0).ok());
    makeFrame(openFieldLine);
    const QImage& picture = view().paintPicture();

    EXPECT_GT(spreadOf(picture, nameStrip, c.color).count, 0);
    EXPECT_GT(spreadOf(picture, clockStrip, c.color).count, 0);
    // The whole picture is searched, not just the strips, so neither mode may use the other's text
    // colour anywhere.
    EXPECT_EQ(spreadOf(picture, QRect(0, 0, 400, 400), c.otherColor).count, 0);
    // Each text's box ends 5 pixels from its side edge and 2 above the bottom; the ink lies
    // inside its box, at most a pixel or two of side bearing away from its side.
    const ColorSpread name = inkOf(picture, nameStrip);
    const ColorSpread clock = inkOf(picture, clockStrip);
    ASSERT_GT(name.count, 0);
    ASSERT_GT(clock.count, 0);
    // The picture is 400 pixels wide and high, so its last column and row are 399. Five free
    // columns at the right make 394 the last one for the clock, two free rows make 397 the lowest
    // for both texts, and the other limits allow 2 pixels of bearing.
    EXPECT_GE(name.bounds.left(), 5);
    EXPECT_LE(name.bounds.left(), 7);
    EXPECT_LE(clock.bounds.right(), 394);
    EXPECT_GE(clock.bounds.right(), 392);
    EXPECT_LE(name.bounds.bottom(), 397);
    EXPECT_LE(clock.bounds.bottom(), 397);
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneTextTest,
                         ::testing::Values(TextColorCase{"Color", false, paleYellow, white},
                                           TextColorCase{"BlackAndWhite", true, white, paleYellow}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WindowTest, AGameWithoutANameShowsOnlyTheClock)
{
    makeFrame("3001122221100fbe5");
    const QImage& picture = view().paintPicture();
    EXPECT_EQ(spreadOf(picture, nameStrip, paleYellow).count, 0);
    EXPECT_GT(spreadOf(picture, clockStrip, paleYellow).count, 0);
}

TEST_F(WindowTest, EachPaintDrawsOnAFreshPicture)
{
    makeFrame(openFieldLine);
    // The copy keeps these pixels apart from the view's picture, which later paints may change.
    const QImage first = view().paintPicture().copy();
    // 3661 seconds are one hour, one minute and one second, so the hours, minutes and seconds all
    // change. Setting the time back must then give the first picture pixel for pixel.
    now += 3661;  // the clock text changes: nothing of the old one may show through
    view().paintPicture();
    now -= 3661;
    const QImage again = view().paintPicture().copy();
    EXPECT_TRUE(again == first);
}

}  // namespace

namespace {

// A file long enough that its reading still runs when the next command comes.
std::string writeLongFile(const QTemporaryDir& folder)
{
    const std::string path = folder.path().toStdString() + "/long.tevrin";
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < 400'000; ++i)
        file << "300112222110037e5 Long " << i << '\n';
    // The stream is closed as the function returns, so the whole file is on disk before the caller
    // starts to read it.
    return path;
}

TEST_F(WindowTest, EscCancelsAReadingAndLeavesTheListAndTheBoard)
{
    makeFrame(openFieldLine);
    QTemporaryDir folder;
    view().chooser().loadFile(writeLongFile(folder), false);
    ASSERT_TRUE(GameViewTestAccess::working(view())) << "the file was read on the window's thread";
    EXPECT_TRUE(frame->commandState(ID_GAME_UNDO).enabled()) << "Esc cannot reach the view before the first move";
    // Undo serves as the cancel command here. No move has been made, so it is enabled only while
    // the reading runs, and is disabled again at the end of the test.
    frame->sendCommand(ID_GAME_UNDO);
    EXPECT_FALSE(GameViewTestAccess::working(view()));
    // Lets the event loop run, so that a late result of the cancelled reading would have time to
    // arrive and replace the 20 levels.
    QTest::qWait(300);
    EXPECT_EQ(gameList.size(), 20u) << "the cancelled reading still replaced the list";
    EXPECT_EQ(playState.gameName, "Open field");
    EXPECT_FALSE(frame->commandState(ID_GAME_UNDO).enabled());
}

TEST_F(WindowTest, AnotherCommandCancelsAReadingAndThenDoesItsOwnWork)
{
    makeFrame(openFieldLine);
    QTemporaryDir folder;
    view().chooser().loadFile(writeLongFile(folder), false);
    ASSERT_TRUE(GameViewTestAccess::working(view()));
    // One command does both: it ends the reading and starts its own move at once, without being
    // sent a second time.
    frame->sendCommand(ID_MOVE_RIGHT);
    EXPECT_FALSE(GameViewTestAccess::working(view()));
    EXPECT_EQ(playState.moveDirection, MoveRight) << "the move was taken for the cancellation alone";
    QTest::qWait(300);
    EXPECT_EQ(gameList.size(), 20u);
}

}  // namespace
