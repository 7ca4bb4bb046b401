/*
 * Checks how a stored position, size and state become the window placement used on the screens
 * present. The first table feeds stored numbers and screens to placementToUse and compares the
 * result field by field; the second checks the states that the full-screen toggle gives. The last
 * test covers the way through the profile: storedPlacementOf, storePlacement and
 * readStoredPlacement must bring a placement back unchanged, and unreadable text must not pass for
 * a number.
 */
#include <QRect>
#include <gtest/gtest.h>
#include <vector>

#include "app/window_placement.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

// The frame's first size around the 400 x 400 view.
constexpr QSize first(404, 442);
// A 1920 x 1080 screen without its 30-pixel panel at the bottom, and a 1280 x 1024 one right of it.
const QRect wide(0, 0, 1920, 1050);
const QRect right(1920, 0, 1280, 1024);
// The first size centred on the wide screen.
const QPoint centredOnWide((1920 - 404) / 2, (1050 - 442) / 2);

// One row: the stored numbers (x, y, width, height, maximised, full screen), the screens present
// and the placement due. Rows that leave out the last two fields of `placed` expect both states
// off.
struct PlacementCase {
    const char* what;
    StoredPlacement stored;
    std::vector<QRect> screens;
    WindowPlacement placed;
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, EveryStoredValueGivesAPlacementOnAScreen)
{
    const PlacementCase& c = GetParam();
    const WindowPlacement placed = placementToUse(c.stored, c.screens, first);
    EXPECT_EQ(placed.position, c.placed.position) << c.what;
    EXPECT_EQ(placed.size, c.placed.size) << c.what;
    EXPECT_EQ(placed.maximized, c.placed.maximized) << c.what;
    EXPECT_EQ(placed.fullScreen, c.placed.fullScreen) << c.what;
}

constexpr int none = storedNothing;

// A bad position or size gives up both for the centred first size, but the states survive it. A
// width of 3000 is shrunk; 300, below the first 404, and 2'000'000'000 are rejected. Moving in
// goes to the nearest fit: x 1500 becomes 1920 - 900 = 1020 and y 900 becomes 1050 - 950 = 100.
// Across two screens, x 1800 to 2700 has 120 columns on the wide one and 780 on the right one,
// which wins.
INSTANTIATE_TEST_SUITE_P(
    Placements, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"nothing stored: the first size, centred", {}, {wide}, {centredOnWide, first}},
        PlacementCase{"as stored", {100, 50, 900, 950, 0, 0}, {wide}, {{100, 50}, {900, 950}}},
        PlacementCase{"on the second screen", {2000, 10, 900, 950, 0, 0}, {wide, right}, {{2000, 10}, {900, 950}}},
        PlacementCase{"maximised and full screen kept", {100, 50, 900, 950, 1, 1}, {wide}, {{100, 50}, {900, 950}, true, true}},
        PlacementCase{"only 1 is on", {100, 50, 900, 950, 2, -1}, {wide}, {{100, 50}, {900, 950}}},
        PlacementCase{"the states kept with a garbage size", {100, 50, none, 950, 1, 0}, {wide}, {centredOnWide, first, true}},
        PlacementCase{"larger than the screen: shrunk to it", {0, 0, 3000, 2000, 0, 0}, {wide}, {{0, 0}, {1920, 1050}}},
        PlacementCase{"partly off the right edge: moved in", {1500, 900, 900, 950, 0, 0}, {wide}, {{1020, 100}, {900, 950}}},
        PlacementCase{"partly off the top-left: moved in", {-300, -200, 900, 950, 0, 0}, {wide}, {{0, 0}, {900, 950}}},
        PlacementCase{"across two screens: on the one it covers most", {1800, 0, 900, 950, 0, 0}, {wide, right}, {{1920, 0}, {900, 950}}},
        PlacementCase{"off every screen", {5000, 5000, 900, 950, 0, 0}, {wide, right}, {centredOnWide, first}},
        PlacementCase{"below the first size", {100, 50, 300, 950, 0, 0}, {wide}, {centredOnWide, first}},
        PlacementCase{"negative", {100, 50, -900, -950, 0, 0}, {wide}, {centredOnWide, first}},
        PlacementCase{"huge", {100, 50, 2'000'000'000, 950, 0, 0}, {wide}, {centredOnWide, first}},
        PlacementCase{"a huge position", {none + 1, 50, 900, 950, 0, 0}, {wide}, {centredOnWide, first}},
        PlacementCase{"no position", {none, none, 900, 950, 0, 0}, {wide}, {centredOnWide, first}},
        PlacementCase{"a screen smaller than the first size: the first size at its corner",
                      {0, 0, 900, 950, 0, 0}, {QRect(0, 0, 320, 240)}, {{0, 0}, first}},
        PlacementCase{"no screen at all: at the origin", {}, {}, {{0, 0}, first}}));

struct ToggleCase {
    Qt::WindowStates now;
    Qt::WindowStates next;
};

class FullScreenToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(FullScreenToggleTest, FullScreenFlipsAndMaximisedWaitsForItsEnd)
{
    EXPECT_EQ(fullScreenToggled(GetParam().now), GetParam().next);
}

// The maximised bit stays set under full screen, so leaving it gives a maximised window again. The
// minimised bit is dropped.
INSTANTIATE_TEST_SUITE_P(
    States, FullScreenToggleTest,
    ::testing::Values(ToggleCase{Qt::WindowNoState, Qt::WindowFullScreen},
                      ToggleCase{Qt::WindowFullScreen, Qt::WindowNoState},
                      ToggleCase{Qt::WindowMaximized, Qt::WindowMaximized | Qt::WindowFullScreen},
                      ToggleCase{Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowMaximized},
                      ToggleCase{Qt::WindowMinimized, Qt::WindowFullScreen}));

using StoredPlacementTest = TempProfileTest;

TEST_F(StoredPlacementTest, WhatIsStoredIsReadBackAndGarbageReadsAsNothing)
{
    EXPECT_EQ(readStoredPlacement(), StoredPlacement{});
    // The negative x must survive the round trip: storing does not fit the window to a screen,
    // placementToUse does.
    const StoredPlacement kept = storedPlacementOf({{-20, 30}, {900, 950}, true, false});
    EXPECT_EQ(kept, (StoredPlacement{-20, 30, 900, 950, 1, 0}));
    ASSERT_TRUE(storePlacement(kept).ok());
    EXPECT_EQ(readStoredPlacement(), kept);

    // Text that is no number falls back by field: the width to storedNothing, the maximised state
    // to 0, which is off.
    ASSERT_TRUE(profileWriteString("game", "winwidth", "wide").ok());
    ASSERT_TRUE(profileWriteString("game", "winmax", "@Variant(\\0\\0\\0\\x7f)").ok());
    const StoredPlacement garbled = readStoredPlacement();
    EXPECT_EQ(garbled.width, storedNothing);
    EXPECT_EQ(garbled.maximized, 0);
}

}  // namespace
