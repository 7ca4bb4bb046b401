/*
 * Tests the selection and scrolling logic of a grid of games without opening any window. Most
 * tests build a SelectGameNavigation through at() or start(), apply one operation, then compare
 * the item count, selection and top row, taken together as a Grid, with a table row. The returned
 * NavigationChange is usually checked as well. Two exhaustive tests instead sweep many positions
 * and check only that the selection stays on the list and in the rows shown. The wheel remainder
 * lives in wheelDeltaSum, outside the navigation object, so tests that depend on it set it to zero
 * first.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "dialogs/select_game_navigation.h"

namespace {

// Snapshot of the navigation state. A selection at index s sits in row s / columns, and topRow is
// the first row shown, so {14, 13, 1} on four columns means game 13 in row 3 with rows 1 to 3
// visible.
struct Grid {
    int itemCount;
    int selected;
    int topRow;
    // Compares all three numbers, so a single EXPECT_EQ also catches a top row that moved when
    // only the selection should have.
    bool operator==(const Grid&) const = default;
};
// gtest finds this operator when a Grid comparison fails and prints both states in words instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Grid& g)
{
    return out << "{items " << g.itemCount << ", selected " << g.selected << ", top " << g.topRow << "}";
}

Grid gridOf(const SelectGameNavigation& n) { return {n.itemCount(), n.selected(), n.topRow()}; }

// Puts a navigation straight into a given state, without the moves that would lead there. Callers
// pass positions with the selection in view; the shape defaults to the designed 4 x 3 grid, which
// the tables without a shape column rely on.
SelectGameNavigation at(const Grid& g, GridShape shape = designedGridShape)
{
    SelectGameNavigation navigation;
    navigation.setState(g.itemCount, g.selected, g.topRow, shape);
    return navigation;
}

std::ostream& operator<<(std::ostream& out, const GridShape& s) { return out << s.columns << " x " << s.rows; }

constexpr NavigationChange none{false, false};
// Expected where the selection moves within the rows shown, such as Down from {14, 1, 0} to {14,
// 5, 0}.
constexpr NavigationChange repaint{true, false};
// Expected where the top row moves, but also in some rows where it stays: End from {14, 12, 1}
// leaves topRow at 1 and still reports both. The second flag therefore can't be derived from
// comparing topRow before and after.
constexpr NavigationChange both{true, true};

// Every key the grid takes, and a value outside the enumeration, as a caller could cast one.
constexpr NavigationKey everyKey[] = {NavigationKey::PageUp, NavigationKey::PageDown, NavigationKey::End,
                                      NavigationKey::Home,   NavigationKey::Left,     NavigationKey::Up,
                                      NavigationKey::Right,  NavigationKey::Down};
constexpr NavigationKey otherKey = static_cast<NavigationKey>(99);

// --- opening -------------------------------------------------------------------------------

struct StartCase {
    const char* what;
    int gameCount;
    int firstUnsolved;  // -1: every game has a time
    // State right after start(): with an unsolved game f the list holds f + 1 games and f is
    // selected.
    Grid opened;
};

class NavigationStartTest : public ::testing::TestWithParam<StartCase> {};

// StartCase has no stream operator, so the description is added to the failure message by hand.
TEST_P(NavigationStartTest, OffersTheGamesUpToTheFirstUnsolvedOne)
{
    SelectGameNavigation navigation;
    navigation.start(GetParam().gameCount, GetParam().firstUnsolved);
    EXPECT_EQ(gridOf(navigation), GetParam().opened) << GetParam().what;
}

// With f = 13 the list has 14 games, the selection is in row 13 / 4 = 3, and the top row becomes 3
// - 2 = 1 so that this row is the lowest one shown. Game 11 is in row 2, which fits without
// scrolling. With -1 the whole list is offered and the selection falls back to game 0.
INSTANTIATE_TEST_SUITE_P(
    Opening, NavigationStartTest,
    ::testing::Values(StartCase{"fresh profile", 20, 0, {1, 0, 0}},
                      StartCase{"first 13 solved: shown in the bottom row", 20, 13, {14, 13, 1}},
                      StartCase{"within the first three rows", 20, 11, {12, 11, 0}},
                      StartCase{"row 4", 20, 16, {17, 16, 2}},
                      StartCase{"the last game unsolved", 20, 19, {20, 19, 2}},
                      StartCase{"all solved: the first selected", 20, -1, {20, 0, 0}},
                      StartCase{"empty list", 0, -1, {0, 0, 0}}));

struct ScrollInfoCase {
    int itemCount;
    int topRow;
    // Index of the last row, (itemCount - 1) / 4, and not the highest top row: 14 games give 3,
    // although the top row can't pass 1.
    int maximum;
    int position;
    bool disabled;
};

class NavigationScrollInfoTest : public ::testing::TestWithParam<ScrollInfoCase> {};

// The selection is left at 0 because only the item count and the top row matter to the expected
// values, even where game 0 is scrolled out of view.
TEST_P(NavigationScrollInfoTest, RangeRunsOverAllRowsWithAPageOfThree)
{
    const ScrollInfoCase& c = GetParam();
    const ScrollInfo info = at({c.itemCount, 0, c.topRow}).scrollInfo();
    EXPECT_EQ(info.minimum, 0);
    EXPECT_EQ(info.maximum, c.maximum);
    EXPECT_EQ(info.page, 3);
    EXPECT_EQ(info.position, c.position);
    EXPECT_EQ(info.disabled(), c.disabled) << "items " << c.itemCount;
}

// The bar is disabled as long as all rows fit on one page. 12 games end in row 2 and need no
// scrolling; the 13th opens row 3 and enables the bar.
INSTANTIATE_TEST_SUITE_P(Bar, NavigationScrollInfoTest,
                         ::testing::Values(ScrollInfoCase{14, 1, 3, 1, false}, ScrollInfoCase{1, 0, 0, 0, true},
                                           ScrollInfoCase{12, 0, 2, 0, true}, ScrollInfoCase{13, 0, 3, 0, false},
                                           ScrollInfoCase{20, 2, 4, 2, false}));

// --- keys ----------------------------------------------------------------------------------

struct KeyCase {
    const char* what;
    Grid before;
    NavigationKey key;
    Grid after;
    // Checked separately from the state, since a key can leave topRow alone and still have to
    // report both.
    NavigationChange change;
};
// The generated test names are only "case" and an index, because gtest accepts no spaces or
// punctuation in them. Printing the description ties a failing case to its table row.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.what; }

class NavigationKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The key is applied before the state is read, so the return value and the resulting grid come
// from the same single call.
TEST_P(NavigationKeyTest, MovesTheSelectionAsTheTableSays)
{
    SelectGameNavigation navigation = at(GetParam().before);
    EXPECT_EQ(navigation.key(GetParam().key), GetParam().change);
    EXPECT_EQ(gridOf(navigation), GetParam().after);
}

// 14 games: rows 0 to 3, the last row holding games 12 and 13; maxTop 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigationKeyTest,
    ::testing::Values(
        KeyCase{"Down from 9 to the last game", {14, 9, 1}, NavigationKey::Down, {14, 13, 1}, repaint},
        KeyCase{"Down from 11: the last row is short", {14, 11, 1}, NavigationKey::Down, {14, 13, 1}, repaint},
        KeyCase{"Down in the last row", {14, 13, 1}, NavigationKey::Down, {14, 13, 1}, none},
        KeyCase{"Down out of the bottom row scrolls", {14, 10, 0}, NavigationKey::Down, {14, 13, 1}, both},
        KeyCase{"Down inside the rows shown", {14, 1, 0}, NavigationKey::Down, {14, 5, 0}, repaint},
        KeyCase{"End", {14, 0, 0}, NavigationKey::End, {14, 13, 1}, both},
        KeyCase{"End with the last row shown", {14, 12, 1}, NavigationKey::End, {14, 13, 1}, both},
        KeyCase{"End on few rows", {6, 0, 0}, NavigationKey::End, {6, 5, 0}, both},
        KeyCase{"Home", {14, 13, 1}, NavigationKey::Home, {14, 0, 0}, both},
        KeyCase{"Left in column 0", {14, 4, 0}, NavigationKey::Left, {14, 4, 0}, none},
        KeyCase{"Left", {14, 5, 0}, NavigationKey::Left, {14, 4, 0}, repaint},
        KeyCase{"Right in column 3", {14, 7, 0}, NavigationKey::Right, {14, 7, 0}, none},
        KeyCase{"Right at the last game", {14, 13, 1}, NavigationKey::Right, {14, 13, 1}, none},
        KeyCase{"Right", {14, 12, 1}, NavigationKey::Right, {14, 13, 1}, repaint},
        KeyCase{"Up in row 0", {14, 2, 0}, NavigationKey::Up, {14, 2, 0}, none},
        KeyCase{"Up out of the top row scrolls", {14, 6, 1}, NavigationKey::Up, {14, 2, 0}, both},
        KeyCase{"Up inside the rows shown", {14, 9, 1}, NavigationKey::Up, {14, 5, 1}, repaint},
        KeyCase{"Page Up in row 0", {14, 3, 0}, NavigationKey::PageUp, {14, 3, 0}, none},
        KeyCase{"Page Up from row 2 goes to row 0", {14, 9, 1}, NavigationKey::PageUp, {14, 1, 0}, both},
        KeyCase{"Page Up by three rows", {40, 30, 6}, NavigationKey::PageUp, {40, 18, 3}, both},
        KeyCase{"Page Up: the top row stops at 0", {40, 14, 2}, NavigationKey::PageUp, {40, 2, 0}, both},
        KeyCase{"Page Down in the last row", {14, 13, 1}, NavigationKey::PageDown, {14, 13, 1}, none},
        KeyCase{"Page Down near the end: last row", {14, 5, 0}, NavigationKey::PageDown, {14, 13, 1}, both},
        KeyCase{"Page Down near the end: short last row", {14, 6, 0}, NavigationKey::PageDown, {14, 13, 1}, both},
        KeyCase{"Page Down by twelve, top row at maxTop", {14, 2, 0}, NavigationKey::PageDown, {14, 13, 1}, both},
        KeyCase{"Page Down by three rows", {40, 1, 0}, NavigationKey::PageDown, {40, 13, 3}, both},
        KeyCase{"Page Down on two rows", {6, 3, 0}, NavigationKey::PageDown, {6, 5, 0}, both},
        KeyCase{"another key", {14, 9, 1}, otherKey, {14, 9, 1}, none}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// start(20, 0) offers one game of the twenty. Keys must stop at the games offered, not at the
// total; otherwise Right or End would leave index 0.
TEST(NavigationKeys, WithOneGameEveryKeyLeavesTheSelection)
{
    for (NavigationKey key : everyKey) {
        // Built anew for each key, so that the result of one key can't hide or cause a failure of
        // the next.
        SelectGameNavigation navigation;
        navigation.start(20, 0);
        navigation.key(key);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        EXPECT_EQ(gridOf(navigation), (Grid{1, 0, 0})) << "key " << static_cast<int>(key);
    }
}

// With an empty list, selected is 0 although no game has that index, so it must not be used as one
// without checking the item count.
TEST(NavigationKeys, NothingMovesWithoutGames)
{
    for (NavigationKey key : everyKey) {
        SelectGameNavigation navigation;
        navigation.start(0, -1);
        EXPECT_EQ(navigation.key(key), none);
        // Two whole notches, enough for a real step, so the expected none comes from the empty
        // list and not from a delta that is still too small.
        EXPECT_EQ(navigation.wheel(-240), none);
        EXPECT_EQ(navigation.scroll(ScrollCode::LineDown), none);
        EXPECT_EQ(gridOf(navigation), (Grid{0, 0, 0})) << "key " << static_cast<int>(key);
    }
}

// Every key from every reachable place keeps the selection on the list and on the screen.
TEST(NavigationKeys, KeepTheInvariantsEverywhere)
{
    // The counts lie around the edges of a four-column grid: less than a row, just over one,
    // exactly three full rows (12), the first count that scrolls (13), full last rows (16, 40) and
    // a last row with a single game (41).
    for (int items : {1, 3, 5, 12, 13, 14, 16, 40, 41}) {
        const int lastRow = (items - 1) / 4;
        // For each selection the two inner loops try the top rows that keep it visible and don't
        // pass the last page. With 41 games and selection 20 in row 5, that is 3, 4 and 5.
        for (int selected = 0; selected < items; ++selected)
            for (int top = std::max(0, selected / 4 - 2); top <= std::min(selected / 4, std::max(0, lastRow - 2)); ++top)
                for (NavigationKey key : everyKey) {
                    SelectGameNavigation navigation = at({items, selected, top});
                    navigation.key(key);
                    const Grid g = gridOf(navigation);
                    // ASSERT stops the test at the first bad position, so a single broken rule
                    // doesn't print a failure for each of the many combinations; the message names
                    // the starting state and the key.
                    ASSERT_TRUE(g.selected >= 0 && g.selected < items) << items << " " << selected << " " << top << " key " << static_cast<int>(key);
                    ASSERT_TRUE(g.topRow >= 0 && g.topRow <= std::max(0, lastRow - 2)) << items << " " << selected << " key " << static_cast<int>(key);
                    // The selection's row must be one of the three starting at topRow, the
                    // condition for it to be visible.
                    ASSERT_TRUE(g.selected / 4 >= g.topRow && g.selected / 4 < g.topRow + 3) << items << " " << selected << " key " << static_cast<int>(key);
                }
    }
}

// --- grids of other shapes, as a resized dialog shows them ---------------------------------

struct ShapeCase {
    int width, height;  // client pixels
    GridShape shape;
};

class GridShapeForTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GridShapeForTest, HoldsTheWholeCellsOnly)
{
    EXPECT_EQ(gridShapeFor(GetParam().width, GetParam().height), GetParam().shape)
        << GetParam().width << " x " << GetParam().height;
}

// The expected shapes follow (pixels - 2) / 135 rounded down, and at least 1. A width of 542 gives
// 540 / 135 = 4 columns while 541 gives only 3; 10000 gives 9998 / 135 = 74. Zero and negative
// sizes still yield one cell, so later divisions by the column count stay valid.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, GridShapeForTest,
    ::testing::Values(ShapeCase{542, 407, {4, 3}}, ShapeCase{541, 406, {3, 2}}, ShapeCase{677, 542, {5, 4}},
                      ShapeCase{1082, 407, {8, 3}}, ShapeCase{1081, 1000, {7, 7}}, ShapeCase{137, 137, {1, 1}},
                      ShapeCase{1, 1, {1, 1}}, ShapeCase{0, -40, {1, 1}}, ShapeCase{10000, 10000, {74, 74}}));

struct ShapedKeyCase {
    const char* what;
    GridShape shape;
    Grid before;
    NavigationKey key;
    Grid after;
    NavigationChange change;
};
// Adds the shape because descriptions such as "Left" don't say which grid the row uses.
std::ostream& operator<<(std::ostream& out, const ShapedKeyCase& c) { return out << c.what << " on " << c.shape; }

class NavigationShapedKeyTest : public ::testing::TestWithParam<ShapedKeyCase> {};

// Repeats the key checks with other column and row counts, so a step of 4 or a page of 12 fixed in
// the code would fail. On 3 x 3, Page Down from game 1 goes 3 * 3 games on to 10 and takes the top
// row from 0 to 3.
TEST_P(NavigationShapedKeyTest, TheKeysFollowTheGridShown)
{
    SelectGameNavigation navigation = at(GetParam().before, GetParam().shape);
    EXPECT_EQ(navigation.key(GetParam().key), GetParam().change);
    EXPECT_EQ(gridOf(navigation), GetParam().after);
}

// 3 x 3 on 14 games: rows 0 to 4, maxTop 2. 5 x 2 on 14: rows 0 to 2, maxTop 1. 8 x 1 on 20:
// rows 0 to 2, maxTop 2. 8 x 3 on 40: rows 0 to 4, maxTop 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavigationShapedKeyTest,
    ::testing::Values(
        ShapedKeyCase{"Down out of the bottom row scrolls", {3, 3}, {14, 10, 1}, NavigationKey::Down, {14, 13, 2}, both},
        ShapedKeyCase{"Right in column 2 is the last column", {3, 3}, {14, 5, 0}, NavigationKey::Right, {14, 5, 0}, none},
        ShapedKeyCase{"Right in column 2 of four", {4, 3}, {14, 6, 0}, NavigationKey::Right, {14, 7, 0}, repaint},
        ShapedKeyCase{"Up out of the top row scrolls", {3, 3}, {14, 4, 1}, NavigationKey::Up, {14, 1, 0}, both},
        ShapedKeyCase{"Page Down by three rows of three", {3, 3}, {40, 1, 0}, NavigationKey::PageDown, {40, 10, 3}, both},
        ShapedKeyCase{"End", {5, 2}, {14, 0, 0}, NavigationKey::End, {14, 13, 1}, both},
        ShapedKeyCase{"Down onto the short last row", {5, 2}, {14, 8, 0}, NavigationKey::Down, {14, 13, 1}, both},
        ShapedKeyCase{"Right in column 4", {5, 2}, {14, 4, 0}, NavigationKey::Right, {14, 4, 0}, none},
        ShapedKeyCase{"Left", {5, 2}, {14, 6, 0}, NavigationKey::Left, {14, 5, 0}, repaint},
        ShapedKeyCase{"Page Up by two rows", {5, 2}, {14, 12, 1}, NavigationKey::PageUp, {14, 2, 0}, both},
        ShapedKeyCase{"Down on one row scrolls", {8, 1}, {20, 3, 0}, NavigationKey::Down, {20, 11, 1}, both},
        ShapedKeyCase{"Down onto the short last row of one", {8, 1}, {20, 13, 1}, NavigationKey::Down, {20, 19, 2}, both},
        ShapedKeyCase{"Page Down by one row", {8, 1}, {20, 5, 0}, NavigationKey::PageDown, {20, 13, 1}, both},
        ShapedKeyCase{"Right in column 7", {8, 1}, {20, 7, 0}, NavigationKey::Right, {20, 7, 0}, none},
        ShapedKeyCase{"Right in column 3 of eight", {8, 1}, {20, 3, 0}, NavigationKey::Right, {20, 4, 0}, repaint},
        ShapedKeyCase{"Home", {8, 1}, {20, 19, 2}, NavigationKey::Home, {20, 0, 0}, both},
        ShapedKeyCase{"Page Down: the top row stops at maxTop", {8, 3}, {40, 1, 0}, NavigationKey::PageDown, {40, 25, 2}, both},
        ShapedKeyCase{"Up in row 0 of eight", {8, 3}, {40, 7, 0}, NavigationKey::Up, {40, 7, 0}, none}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// Every key, wheel turn and scroll from every reachable place of grids of many shapes keeps the
// selection on the list and in the rows shown.
TEST(NavigationShapes, EveryOperationKeepsTheSelectionInView)
{
    // Includes single columns and single rows, where the selection has just one possible column or
    // the top row must equal the selection's row.
    const GridShape shapes[] = {{4, 3}, {3, 3}, {5, 2}, {8, 1}, {8, 5}, {1, 1}, {1, 4}, {3, 1}};
    using Operation = NavigationChange (*)(SelectGameNavigation&);
    // Lambdas without captures convert to plain function pointers, which lets calls with different
    // arguments share one table. The operation number in a failure message is the index here,
    // counted from 0 for PageUp, so inserting an entry shifts the numbers after it.
    const Operation operations[] = {
        [](SelectGameNavigation& n) { return n.key(NavigationKey::PageUp); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::PageDown); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::End); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::Home); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::Left); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::Up); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::Right); },
        [](SelectGameNavigation& n) { return n.key(NavigationKey::Down); },
        [](SelectGameNavigation& n) { return n.wheel(120); },
        [](SelectGameNavigation& n) { return n.wheel(-120); },
        [](SelectGameNavigation& n) { return n.wheel(480); },
        [](SelectGameNavigation& n) { return n.wheel(-480); },
        [](SelectGameNavigation& n) { return n.scroll(ScrollCode::LineUp); },
        [](SelectGameNavigation& n) { return n.scroll(ScrollCode::LineDown); },
        [](SelectGameNavigation& n) { return n.scroll(ScrollCode::PageUp); },
        [](SelectGameNavigation& n) { return n.scroll(ScrollCode::PageDown); },
        [](SelectGameNavigation& n) { return n.scroll(ScrollCode::ThumbTrack, 1000); },
        [](SelectGameNavigation& n) { return n.reshape({2, 2}); },
        [](SelectGameNavigation& n) { return n.reshape({9, 1}); },
    };
    for (const GridShape& shape : shapes)
        for (int items : {1, 3, 5, 12, 13, 14, 16, 40, 41}) {
            const int lastRow = (items - 1) / shape.columns;
            // Highest top row that still fills the grid where there are enough rows. 40 games on 3
            // x 3 end in row 13, so it is 13 - 2 = 11; when all rows fit it is 0.
            const int maxTop = std::max(0, lastRow - (shape.rows - 1));
            for (int selected = 0; selected < items; ++selected) {
                const int row = selected / shape.columns;
                // Starts at the lowest top row that still shows the selection and ends at the
                // selection's own row or maxTop, whichever is smaller. On 5 x 2 with 14 games,
                // selection 12 in row 2 allows only top row 1.
                for (int top = std::max(0, row - (shape.rows - 1)); top <= std::min(row, maxTop); ++top)
                    for (std::size_t op = 0; op < std::size(operations); ++op) {
                        // A remainder left from earlier would be added to this wheel delta and
                        // could change the number of steps, so each combination starts from zero.
                        wheelDeltaSum = 0;
                        SelectGameNavigation navigation = at({items, selected, top}, shape);
                        operations[op](navigation);
                        const Grid g = gridOf(navigation);
                        // Read back after the operation because the two reshape entries change it;
                        // the checks below must use the new column and row counts, not those of
                        // the outer loop.
                        const GridShape now = navigation.shape();
                        // After reshape({9, 1}) with 41 games the last row is 40 / 9 = 4, and with
                        // one row shown the limit is also 4.
                        const int nowMaxTop = std::max(0, (items - 1) / now.columns - (now.rows - 1));
                        const std::string where = "shape " + std::to_string(shape.columns) + " x " +
                                                  std::to_string(shape.rows) + ", items " + std::to_string(items) +
                                                  ", selected " + std::to_string(selected) + ", top " +
                                                  std::to_string(top) + ", operation " + std::to_string(op);
                        ASSERT_TRUE(g.selected >= 0 && g.selected < items) << where;
                        ASSERT_TRUE(g.topRow >= 0 && g.topRow <= nowMaxTop) << where;
                        ASSERT_TRUE(g.selected / now.columns >= g.topRow && g.selected / now.columns < g.topRow + now.rows)
                            << where << ": selected " << g.selected << ", top " << g.topRow;
                    }
            }
        }
    // Leaves no remainder behind for tests that run later in the same process.
    wheelDeltaSum = 0;
}

struct ReshapeCase {
    const char* what;
    Grid before;  // on the designed 4 x 3 grid
    GridShape shape;
    Grid after;
    // Differs from the requested shape where that has no column or no row: {0, -3} is stored as
    // {1, 1}.
    GridShape shapeAfter;
    NavigationChange change;
};
std::ostream& operator<<(std::ostream& out, const ReshapeCase& c) { return out << c.what; }

class NavigationReshapeTest : public ::testing::TestWithParam<ReshapeCase> {};

// The first game shown is topRow times the old column count, and its row in the new shape is the
// wanted top row. That row is then adjusted so the selection is visible and the last page isn't
// passed.
TEST_P(NavigationReshapeTest, KeepsTheFirstGameShownAndTheSelectionInView)
{
    const ReshapeCase& c = GetParam();
    SelectGameNavigation navigation = at(c.before);
    EXPECT_EQ(navigation.reshape(c.shape), c.change);
    EXPECT_EQ(gridOf(navigation), c.after);
    EXPECT_EQ(navigation.shape(), c.shapeAfter);
}

// From {40, 20, 4} the first game shown is 16, which lies in row 5 of three columns, and selection
// 20 in row 6 is visible from there. From {40, 30, 6} to 3 x 1, game 24 would give row 8, but the
// selection is in row 10 and only one row is shown, so the top row becomes 10. A changed shape
// reports both even if the three numbers stay the same, as for {40, 5, 0}.
INSTANTIATE_TEST_SUITE_P(
    Resizes, NavigationReshapeTest,
    ::testing::Values(
        ReshapeCase{"the same shape", {14, 13, 1}, {4, 3}, {14, 13, 1}, {4, 3}, none},
        ReshapeCase{"wider: all rows fit", {14, 13, 1}, {8, 3}, {14, 13, 0}, {8, 3}, both},
        ReshapeCase{"narrower and lower: down to the selection", {40, 30, 6}, {3, 1}, {40, 30, 10}, {3, 1}, both},
        ReshapeCase{"larger around a selection at the top", {40, 5, 0}, {5, 5}, {40, 5, 0}, {5, 5}, both},
        ReshapeCase{"larger at the end: the top row back to maxTop", {40, 37, 7}, {8, 5}, {40, 37, 0}, {8, 5}, both},
        ReshapeCase{"the first game shown stays in the top row", {40, 20, 4}, {3, 4}, {40, 20, 5}, {3, 4}, both},
        ReshapeCase{"no column and no row is one of each", {14, 13, 1}, {0, -3}, {14, 13, 13}, {1, 1}, both}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(NavigationShapes, AClickFindsTheGameInTheGridShown)
{
    // 5 x 2 on 14 games from row 1: games 5 to 14 shown.
    SelectGameNavigation navigation = at({14, 13, 1}, {5, 2});
    // x = 550 is column 4 and y = 10 the first row shown, which is row 1: 1 * 5 + 4 = game 9.
    EXPECT_EQ(navigation.click(4 * 135 + 10, 10), repaint);
    EXPECT_EQ(navigation.selected(), 9);
    EXPECT_EQ(navigation.click(5 * 135 + 10, 10), none) << "right of the fifth column";
    EXPECT_EQ(navigation.click(10, 2 * 135 + 10), none) << "below the second row";
    // Column 3 in the second row shown is 2 * 5 + 3 = 13, the last game on the list.
    EXPECT_TRUE(navigation.doubleClickChooses(3 * 135 + 10, 135 + 10));
    EXPECT_FALSE(navigation.doubleClickChooses(4 * 135 + 10, 135 + 10)) << "game 14 is not on the list";
}

// --- scroll bar ----------------------------------------------------------------------------

struct ScrollCase {
    const char* what;
    Grid before;
    ScrollCode code;
    // Target top row for the two thumb codes; the line and page rows pass 0, and their results
    // don't lead to row 0 because of it.
    int position;
    Grid after;
};
std::ostream& operator<<(std::ostream& out, const ScrollCase& c) { return out << c.what; }

class NavigationScrollTest : public ::testing::TestWithParam<ScrollCase> {};

// The selection moves by as many rows as the top row does, keeping its place on the screen. Unlike
// the keys, scrolling at either end of the range leaves the selection alone.
TEST_P(NavigationScrollTest, MovesTheRowsAndTheSelectionWithThem)
{
    const ScrollCase& c = GetParam();
    SelectGameNavigation navigation = at(c.before);
    const NavigationChange change = navigation.scroll(c.code, c.position);
    EXPECT_EQ(gridOf(navigation), c.after);
    // Scrolling has no repaint-only result: either nothing moves or the rows and the selection
    // move together.
    EXPECT_EQ(change, c.before == c.after ? none : both);
}

// A step is limited by the rows left: Page Down from {40, 25, 6} can go only to top row 7, so the
// selection moves one row to 29. If the shifted index passes the list, the last game is taken: the
// thumb from {39, 11, 0} to row 7 gives 11 + 28 = 39, which becomes 38. Thumb positions outside
// the range are brought to its nearest end, and unknown codes change nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, NavigationScrollTest,
    ::testing::Values(ScrollCase{"line up at the top", {14, 1, 0}, ScrollCode::LineUp, 0, {14, 1, 0}},
                      ScrollCase{"line up", {14, 13, 1}, ScrollCode::LineUp, 0, {14, 9, 0}},
                      ScrollCase{"line down at the end", {14, 5, 1}, ScrollCode::LineDown, 0, {14, 5, 1}},
                      ScrollCase{"line down onto the short row", {14, 10, 0}, ScrollCode::LineDown, 0, {14, 13, 1}},
                      ScrollCase{"line down on three rows", {12, 1, 0}, ScrollCode::LineDown, 0, {12, 1, 0}},
                      ScrollCase{"page up at the top", {14, 7, 0}, ScrollCode::PageUp, 0, {14, 7, 0}},
                      ScrollCase{"page up by what there is", {40, 9, 2}, ScrollCode::PageUp, 0, {40, 1, 0}},
                      ScrollCase{"page up by three", {40, 30, 6}, ScrollCode::PageUp, 0, {40, 18, 3}},
                      ScrollCase{"page down by what there is", {14, 2, 0}, ScrollCode::PageDown, 0, {14, 6, 1}},
                      ScrollCase{"page down by three", {40, 5, 0}, ScrollCode::PageDown, 0, {40, 17, 3}},
                      ScrollCase{"page down near the end", {40, 25, 6}, ScrollCode::PageDown, 0, {40, 29, 7}},
                      ScrollCase{"page down at the end", {40, 29, 7}, ScrollCode::PageDown, 0, {40, 29, 7}},
                      ScrollCase{"thumb down", {14, 8, 0}, ScrollCode::ThumbTrack, 1, {14, 12, 1}},
                      ScrollCase{"thumb up", {14, 13, 1}, ScrollCode::ThumbPosition, 0, {14, 9, 0}},
                      ScrollCase{"thumb to the end of a short last row", {39, 11, 0}, ScrollCode::ThumbTrack, 7, {39, 38, 7}},
                      ScrollCase{"thumb where it is", {14, 13, 1}, ScrollCode::ThumbTrack, 1, {14, 13, 1}},
                      ScrollCase{"thumb beyond the range", {14, 8, 0}, ScrollCode::ThumbTrack, 5, {14, 12, 1}},
                      ScrollCase{"thumb before the range", {14, 13, 1}, ScrollCode::ThumbTrack, -3, {14, 9, 0}},
                      ScrollCase{"a code the grid does not take", {14, 13, 1}, static_cast<ScrollCode>(8), 0, {14, 13, 1}},
                      ScrollCase{"another one", {14, 13, 1}, static_cast<ScrollCode>(-1), 0, {14, 13, 1}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// --- wheel ---------------------------------------------------------------------------------

struct WheelCase {
    const char* what;
    Grid before;
    // Fed in order to one navigation object; positive values move up, negative ones down.
    std::vector<int> deltas;
    Grid after;
    // Remainder still waiting for a full notch of 120, with its sign.
    int sumAfter;
};
std::ostream& operator<<(std::ostream& out, const WheelCase& c) { return out << c.what; }

class NavigationWheelTest : public ::testing::TestWithParam<WheelCase> {
protected:
    // The sum is shared by all navigation objects, so without this reset a case ending at 60 or
    // -119 would change the result of the next.
    void SetUp() override { wheelDeltaSum = 0; }
    void TearDown() override { wheelDeltaSum = 0; }
};

TEST_P(NavigationWheelTest, StepsByWholeNotches)
{
    const WheelCase& c = GetParam();
    SelectGameNavigation navigation = at(c.before);
    for (int delta : c.deltas)
        navigation.wheel(delta);
    EXPECT_EQ(gridOf(navigation), c.after);
    EXPECT_EQ(wheelDeltaSum, c.sumAfter);
}

// Once the sum reaches a notch the whole steps are taken and the rest is discarded: 150 gives one
// step and leaves 0, not 30. The top row moves even if the new selection was already visible, so
// -120 takes {14, 1, 0} to {14, 5, 1}, where the Down key keeps top row 0. Past the end the column
// is kept: three rows down from game 3 would be 15, so the selection backs up to 11 instead of
// jumping to 13.
INSTANTIATE_TEST_SUITE_P(
    Deltas, NavigationWheelTest,
    ::testing::Values(WheelCase{"half a notch waits", {14, 13, 1}, {60}, {14, 13, 1}, 60},
                      WheelCase{"two halves make a step up", {14, 13, 1}, {60, 60}, {14, 9, 0}, 0},
                      WheelCase{"150 is one step, 30 dropped", {14, 13, 1}, {150}, {14, 9, 0}, 0},
                      WheelCase{"down toward the user", {14, 1, 0}, {-120}, {14, 5, 1}, 0},
                      WheelCase{"just short of a step down", {14, 1, 0}, {-119}, {14, 1, 0}, -119},
                      WheelCase{"halves that cancel", {14, 1, 0}, {-60, 60}, {14, 1, 0}, 0},
                      WheelCase{"down past the list: the fewest rows back", {14, 3, 0}, {-360}, {14, 11, 1}, 0},
                      WheelCase{"down to the last game", {14, 1, 0}, {-360}, {14, 13, 1}, 0},
                      WheelCase{"up past the top: the same column in row 0", {14, 13, 1}, {600}, {14, 1, 0}, 0},
                      WheelCase{"up three rows", {14, 13, 1}, {360}, {14, 1, 0}, 0},
                      WheelCase{"down on one row", {3, 2, 0}, {-240}, {3, 2, 0}, 0},
                      WheelCase{"two notches down", {40, 6, 0}, {-240}, {40, 14, 2}, 0}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// The first object is destroyed with 60 pending, and the second object's 60 completes the notch.
// The pending delta therefore must not become a member or be cleared on construction.
TEST(NavigationWheel, TheSumOutlivesTheDialog)
{
    wheelDeltaSum = 0;
    {
        SelectGameNavigation first = at({14, 13, 1});
        first.wheel(60);
    }
    SelectGameNavigation second = at({14, 13, 1});
    EXPECT_EQ(second.wheel(60), both);
    EXPECT_EQ(second.selected(), 9);
    wheelDeltaSum = 0;
}

// --- mouse ---------------------------------------------------------------------------------

struct ClickCase {
    const char* what;
    Grid before;
    // Client pixels, which may be negative or beyond the grid.
    int x, y;
    int selected;  // after the click; also whether a double click chooses (differs or hits)
    bool hits;
};
std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.what; }

class NavigationClickTest : public ::testing::TestWithParam<ClickCase> {};

// A click changes the selection only and never scrolls, so topRow is expected to keep its earlier
// value.
TEST_P(NavigationClickTest, SelectsTheGameUnderThePointer)
{
    const ClickCase& c = GetParam();
    SelectGameNavigation navigation = at(c.before);
    // Asked before the click, so the answer can't depend on the click having selected the game
    // first.
    EXPECT_EQ(navigation.doubleClickChooses(c.x, c.y), c.hits);
    // Each hitting row names a game other than the one selected before, so repaint is the right
    // expectation; a row that clicks the selected game wouldn't be covered by this line.
    EXPECT_EQ(navigation.click(c.x, c.y), c.hits ? repaint : none);
    EXPECT_EQ(gridOf(navigation), (Grid{c.before.itemCount, c.selected, c.before.topRow}));
}

// The expected cells follow (x - 1) / 135, with pixel 0 counted in the first cell: 135 is still
// column 0, 136 is column 1, and 541 is already past the fourth. At (300, 300) with top row 1,
// column 2 of row 3 would be game 14, which isn't on a list of 14, so the selection stays at 13.
INSTANTIATE_TEST_SUITE_P(
    Pixels, NavigationClickTest,
    ::testing::Values(ClickCase{"pixel (0, 0) is the top-left cell", {14, 13, 1}, 0, 0, 4, true},
                      ClickCase{"last pixel of the first cell", {14, 13, 1}, 135, 135, 4, true},
                      ClickCase{"first pixel of the next cell", {14, 13, 1}, 136, 136, 9, true},
                      ClickCase{"an empty cell after the last game", {14, 13, 1}, 300, 300, 13, false},
                      ClickCase{"the column right of the grid", {14, 13, 1}, 541, 10, 13, false},
                      ClickCase{"the pixel row below the grid", {14, 13, 1}, 10, 406, 13, false},
                      ClickCase{"left of the client area", {14, 13, 1}, -200, 10, 13, false},
                      ClickCase{"above the client area", {14, 13, 1}, 10, -200, 13, false},
                      ClickCase{"the game in the bottom row", {14, 5, 1}, 150, 280, 13, true},
                      ClickCase{"a cell of a game not offered", {1, 0, 0}, 140, 10, 0, false}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// --- verdicts of the solvability scan while the dialog is open -----------------------------

struct ReofferCase {
    const char* what;
    int gameCount;
    int firstUnsolved;   // what start() got
    // The rows with a move start at game 5 in column 1, where one Left really lands on game 4;
    // from column 0 the key would change nothing.
    int moves;           // Left presses by the player after the start
    int newFirst;        // what the rule says now (-1: every game has a time or no solution)
    Grid after;
    NavigationChange change;
};
std::ostream& operator<<(std::ostream& out, const ReofferCase& c) { return out << c.what; }

class NavigationReofferTest : public ::testing::TestWithParam<ReofferCase> {};

// reoffer() extends the list to the new first unsolved game in either case, but moves the
// selection there only if it is still where start() put it.
TEST_P(NavigationReofferTest, FollowsTheRuleUnlessThePlayerMoved)
{
    const ReofferCase& c = GetParam();
    SelectGameNavigation navigation;
    navigation.start(c.gameCount, c.firstUnsolved);
    for (int i = 0; i < c.moves; ++i)
        navigation.key(NavigationKey::Left);
    EXPECT_EQ(navigation.reoffer(c.gameCount, c.newFirst), c.change);
    EXPECT_EQ(gridOf(navigation), c.after);
}

// After a move, a new first game of 9 gives ten games and leaves the selection on 4. That still
// reports both, although neither the selection nor the top row changed, because the number of
// games did. Without a move, 21 selects row 5 and puts the top row at 5 - 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, NavigationReofferTest,
    ::testing::Values(
        ReofferCase{"nothing new", 20, 5, 0, 5, {6, 5, 0}, none},
        ReofferCase{"the first choice has no solution: the next one", 20, 0, 0, 1, {2, 1, 0}, both},
        ReofferCase{"a choice rows further is shown in the bottom row", 40, 2, 0, 21, {22, 21, 3}, both},
        ReofferCase{"none left: all offered, the first selected", 20, 5, 0, -1, {20, 0, 0}, both},
        ReofferCase{"the player moved: more offered, the selection stays", 20, 5, 1, 9, {10, 4, 0}, both},
        ReofferCase{"the player moved, none left", 20, 5, 1, -1, {20, 4, 0}, both},
        ReofferCase{"the player moved, nothing new", 20, 5, 1, 5, {6, 4, 0}, none},
        ReofferCase{"no games", 0, -1, 0, -1, {0, 0, 0}, none}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(NavigationReoffer, FewerGamesKeepTheSelectionOnTheListAndOnScreen)
{
    // Not what the scan does (its verdicts only open games), but a set state must survive it.
    SelectGameNavigation navigation = at({40, 37, 7});
    // The list shrinks to 14 games, so index 37 and top row 7 are both out of range. The selection
    // drops to 13 in row 3, and the top row to 1.
    EXPECT_EQ(navigation.reoffer(40, 13), both);
    EXPECT_EQ(gridOf(navigation), (Grid{14, 13, 1}));
}

}  // namespace
