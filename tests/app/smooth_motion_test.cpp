// Smooth motion in the window: the first picture of a move is drawn at the key press, and the
// view's own timer draws a running move at the screen's pace, only while it runs.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <thread>

#include "core/play_state.h"
#include "platform/profile.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"
#include "tests/support/boards.h"

namespace {

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

struct PressCase {
    const char* name;
    bool smooth;
    bool changedAtPress;  // the picture painted right after the key differs from the rest
};

class FirstPictureTest : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FirstPictureTest, TheKeyPressPaintsTheMoveUnderWay)
{
    const PressCase& c = GetParam();
    ASSERT_TRUE(profileWriteInt("game", "smooth", c.smooth ? 1 : 0).ok());
    makeFrame(openFieldLine);
    ASSERT_EQ(view().motion().smooth(), c.smooth);
    const QImage rest = view().paintPicture(1).copy();

    frame->sendCommand(ID_MOVE_DOWN);
    ASSERT_EQ(playState.moveDirection, MoveDown);
    const QImage pressed = view().paintPicture(1).copy();

    EXPECT_EQ(differingPixels(rest, pressed) > 0, c.changedAtPress) << differingPixels(rest, pressed);
    EXPECT_EQ(view().frameTimer().isActive(), c.smooth) << "the screen's pace only with Smooth motion";
}

INSTANTIATE_TEST_SUITE_P(Motion, FirstPictureTest,
                         ::testing::Values(PressCase{"SmoothDrawsItAtOnce", true, true},
                                           PressCase{"FrameByFrameAsBefore", false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

using SmoothTimerTest = WindowTest;

TEST_F(SmoothTimerTest, TheFrameTimerStopsWhenTheMoveEnds)
{
    ASSERT_TRUE(profileWriteInt("game", "smooth", 1).ok());
    makeFrame(openFieldLine);
    frame->show();
    frame->sendCommand(ID_MOVE_RIGHT);
    ASSERT_TRUE(view().frameTimer().isActive());
    QDeadlineTimer deadline(10'000);
    while (playState.moveDirection != MoveNone && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(playState.moveDirection, MoveNone);
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    EXPECT_FALSE(view().frameTimer().isActive()) << "at rest nothing is drawn";
}

// Smooth motion switched on after a move drawn frame by frame: the next move is drawn from its
// own beginning, not ended at its first picture by the time since the move before began.
TEST_F(SmoothTimerTest, AMoveAfterSwitchingSmoothOnStartsAtItsBeginning)
{
    ASSERT_TRUE(profileWriteInt("game", "smooth", 0).ok());
    makeFrame(openFieldLine);
    frame->sendCommand(ID_MOVE_RIGHT);
    ticks(8);
    ASSERT_EQ(playState.moveDirection, MoveNone);
    ASSERT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    // Longer than a whole move since that move's key, as when a player opens the menu.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    frame->sendCommand(ID_OPTIONS_SMOOTH);
    ASSERT_TRUE(view().motion().smooth());

    frame->sendCommand(ID_MOVE_LEFT);
    ASSERT_EQ(playState.moveDirection, MoveLeft);
    ticks(1);
    EXPECT_EQ(playState.moveDirection, MoveLeft) << "the move ended at its first pictures";
    EXPECT_TRUE(view().frameTimer().isActive());
}

}  // namespace
