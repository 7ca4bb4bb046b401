// The view renders the 3D scene only when something it shows changed; every other paint copies
// the last frame and draws the texts over it. Each step of a play below is painted the way the
// window paints it and then once more with the cache emptied: the two pictures must agree in
// every pixel, and the scene must have been rendered exactly when the step changed it.

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/scene_texts.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_test_access.h"

namespace {

class FrameCacheTest : public WindowTest {
protected:
    // Pixels where the two pictures differ.
    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height() + 1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }

    // The picture the window would show now against a fresh render of the same state; returns
    // whether the window's paint rendered the scene.
    bool paintAndCompare(const std::string& step, double scale = 1)
    {
        const long rendersBefore = GameViewTestAccess::sceneRenders(view());
        const QImage cached = view().paintPicture(scale).copy();
        const bool rendered = GameViewTestAccess::sceneRenders(view()) != rendersBefore;
        GameViewTestAccess::forgetCachedScene(view());
        const QImage fresh = view().paintPicture(scale).copy();
        EXPECT_EQ(differingPixels(cached, fresh), 0) << step;
        return rendered;
    }

    void command(int id) { frame->sendCommand(id); }
};

struct PlayStep {
    const char* name;
    std::function<void()> act;
    bool renders;  // the step changed what the scene shows
};

TEST_F(FrameCacheTest, EveryPaintOfAPlayIsTheFreshPicture)
{
    makeFrame("3001122221100f2e0 Level 1");
    ASSERT_TRUE(sceneContextReady());
    view().paintPicture();

    const auto tick = [this] { ticks(1); };
    std::vector<PlayStep> steps = {
        {"an expose", [] {}, false},
        {"the clock's second", [this] { ++now; ticks(1); }, false},
        {"an hour later", [this] { now += 3600; }, false},
        {"a move begins", [this] { command(ID_MOVE_DOWN); }, true},
    };
    for (int frameOfMove = 1; frameOfMove < moveTicks; ++frameOfMove)
        steps.push_back({"a frame of the move", tick, true});
    steps.push_back({"the move applied", tick, true});
    steps.push_back({"the first idle tick", tick, false});
    steps.push_back({"a hint over the picture", [this] {
                         command(ID_GAME_HINT);
                         waitForWork();
                     }, false});
    steps.push_back({"the hint taken away by undo", [this] { command(ID_GAME_UNDO); }, true});
    steps.push_back({"a turn of the view", [this] { command(ID_VIEW_TURN); }, true});
    steps.push_back({"a flip", [this] { command(ID_OPTIONS_XFLIP); }, true});
    steps.push_back({"a quarter turn of the board", [this] { command(ID_OPTIONS_ROTATE); }, true});
    steps.push_back({"black and white", [this] { command(ID_OPTIONS_BW); }, true});
    steps.push_back({"the marks", [this] { command(ID_OPTIONS_MARKS); }, true});
    steps.push_back({"colour again", [this] { command(ID_OPTIONS_COLOR); }, true});
    steps.push_back({"paused and resumed", [this] {
                         command(ID_GAME_PAUSE);
                         view().paintPicture();
                         command(ID_GAME_PAUSE);
                     }, false});
    steps.push_back({"restart after a move", [this] {
                         command(ID_MOVE_DOWN);
                         ticks(moveTicks);
                         view().paintPicture();
                         command(ID_GAME_RESTART);
                     }, true});

    for (const PlayStep& step : steps) {
        step.act();
        EXPECT_EQ(paintAndCompare(step.name), step.renders) << step.name;
    }
}

TEST_F(FrameCacheTest, AnotherScaleRendersAndThenIsCachedAtThatScale)
{
    makeFrame(openFieldLine);
    ASSERT_TRUE(sceneContextReady());
    view().paintPicture(1);
    EXPECT_TRUE(paintAndCompare("to a scale of 2", 2));
    EXPECT_FALSE(paintAndCompare("again at 2", 2));
    EXPECT_TRUE(paintAndCompare("back to 1", 1));
}

TEST_F(FrameCacheTest, AtRestTheClockAloneIsRepaintedOnceASecond)
{
    makeFrame(openFieldLine);
    view().paintPicture();
    const int repaints = GameViewTestAccess::repaintRequests(view());
    const int clockRepaints = GameViewTestAccess::clockRepaintRequests(view());

    ticks(10);
    EXPECT_EQ(GameViewTestAccess::clockRepaintRequests(view()), clockRepaints) << "nothing changed: nothing painted";
    ++now;
    ticks(1);
    view().paintPicture();
    ticks(9);
    EXPECT_EQ(GameViewTestAccess::clockRepaintRequests(view()), clockRepaints + 1);
    EXPECT_EQ(GameViewTestAccess::repaintRequests(view()), repaints);
}

TEST_F(FrameCacheTest, TheClockStripCoversBothTexts)
{
    makeFrame(openFieldLine);
    now += 100 * 3600;  // the widest clock a long game shows
    const QImage text = view().paintPicture().copy();
    const QRect strip = clockStrip();
    // Texts are drawn in pale yellow; nothing else of the picture is.
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            if ((text.pixel(x, y) & 0xFFFFFF) == 0xFFFF80) {
                ASSERT_TRUE(strip.contains(x, y)) << x << "," << y;
            }
}

}  // namespace
