/*
 * The selection and scroll position of a grid of games are worked out here as plain index
 * arithmetic, without touching a window. Each handler moves selected_ and topRow_ and answers with
 * a NavigationChange; an empty one means that neither moved. The handlers rely on a valid state at
 * entry, the selected game in one of the rows shown, and bring it back through
 * keepSelectedInList(), keepSelectedInView() and clampTopRow(). wheel() also works on
 * wheelDeltaSum, which is global and so shared by all instances.
 */
#include "dialogs/select_game_navigation.h"

#include <algorithm>

int wheelDeltaSum = 0;

namespace {
constexpr int wheelStep = 120;
// For moves that leave topRow_ as it was: the scroll bar shows nothing but the rows, so it need
// not be set again.
constexpr NavigationChange repaintOnly{true, false};
constexpr NavigationChange repaintAndScrollBar{true, true};
}  // namespace

// 542 by 407 pixels give 540 / 135 = 4 columns and 405 / 135 = 3 rows; one pixel less in width
// gives 3 columns. The lower bound of 1 also keeps the column count usable as a divisor.
GridShape gridShapeFor(int width, int height)
{
    // Whole cells only: a cut row would be drawn over by nothing, and its games half shown.
    return {std::max(1, (width - 2 * selectGameGridOrigin) / selectGameCellPixels),
            std::max(1, (height - 2 * selectGameGridOrigin) / selectGameCellPixels)};
}

NavigationChange SelectGameNavigation::reshape(GridShape shape)
{
    shape.columns = std::max(1, shape.columns);
    shape.rows = std::max(1, shape.rows);
    if (shape == shape_)
        return {};
    // Read before shape_ changes, as firstShown() multiplies by the old column count. With 4
    // columns and top row 3 it is game 12; at 5 columns that game lies in row 12 / 5 = 2, after
    // games 10 and 11.
    const int first = firstShown();
    shape_ = shape;
    topRow_ = first / shape_.columns;
    keepSelectedInView();
    return repaintAndScrollBar;
}

void SelectGameNavigation::start(int gameCount, int firstUnsolved)
{
    if (firstUnsolved >= 0)
        offer(firstUnsolved + 1, firstUnsolved);
    else
        offer(std::max(0, gameCount), 0);
    // reoffer() compares indices only, so a selection that was moved and then brought back counts
    // as unmoved.
    chosenAtStart_ = selected_;
}

void SelectGameNavigation::offer(int itemCount, int selected)
{
    itemCount_ = itemCount;
    selected_ = selected;
    // In a grid of 4 by 3, game 30 is in row 7 and the top row becomes 5; game 6 in row 1 would
    // give -1, so 0 is taken.
    topRow_ = std::max(0, selected / shape_.columns - (shape_.rows - 1));
}

NavigationChange SelectGameNavigation::reoffer(int gameCount, int firstUnsolved)
{
    const int itemCount = firstUnsolved >= 0 ? firstUnsolved + 1 : std::max(0, gameCount);
    const int choice = std::max(0, firstUnsolved);
    if (itemCount_ > 0 && selected_ == chosenAtStart_) {
        if (itemCount == itemCount_ && choice == selected_)
            return {};
        start(gameCount, firstUnsolved);
        return repaintAndScrollBar;
    }
    if (itemCount == itemCount_)
        return {};
    itemCount_ = itemCount;
    keepSelectedInList();
    // keepSelectedInList() leaves -1 when the list has become empty.
    if (selected_ < 0)
        selected_ = 0;
    clampTopRow();
    return repaintAndScrollBar;
}

void SelectGameNavigation::keepSelectedInList()
{
    if (selected_ >= itemCount_)
        selected_ = itemCount_ - 1;
}

void SelectGameNavigation::keepSelectedInView()
{
    const int row = selected_ / shape_.columns;
    if (row < topRow_)
        topRow_ = row;
    else if (row >= topRow_ + shape_.rows)
        topRow_ = row - (shape_.rows - 1);
    clampTopRow();
}

void SelectGameNavigation::clampTopRow()
{
    // The order matters: maxTop() is negative when the list has fewer rows than the grid, and the
    // second test then lifts the result to 0.
    if (topRow_ > maxTop())
        topRow_ = maxTop();
    if (topRow_ < 0)
        topRow_ = 0;
}

NavigationChange SelectGameNavigation::key(NavigationKey key)
{
    if (itemCount_ <= 0)
        return {};
    const int row = selected_ / shape_.columns;
    switch (key) {
    case NavigationKey::PageUp:
        if (selected_ < shape_.columns)
            return {};
        // Less than a page from the top, the selection goes to the first row and keeps its column.
        if (row < shape_.rows) {
            selected_ %= shape_.columns;
            topRow_ = 0;
        } else {
            selected_ -= shape_.page();
            topRow_ -= shape_.rows;
        }
        if (topRow_ < 0)
            topRow_ = 0;
        return repaintAndScrollBar;
    case NavigationKey::PageDown:
        if (row >= lastRow())
            return {};
        // Less than a page from the end, the selection goes to the last row in its column. That
        // cell may be empty: with 30 games in 4 columns, game 26 aims at 28 + 2 = 30 and
        // keepSelectedInList() makes it 29.
        if (lastRow() - row < shape_.rows) {
            selected_ = lastRow() * shape_.columns + selected_ % shape_.columns;
            topRow_ = maxTop();
        } else {
            selected_ += shape_.page();
            topRow_ += shape_.rows;
        }
        keepSelectedInList();
        clampTopRow();
        return repaintAndScrollBar;
    case NavigationKey::End:
        selected_ = itemCount_ - 1;
        // When all rows fit, maxTop() is 0 or less and the top row stays at 0.
        if (topRow_ < maxTop())
            topRow_ = maxTop();
        return repaintAndScrollBar;
    case NavigationKey::Home:
        selected_ = 0;
        topRow_ = 0;
        return repaintAndScrollBar;
    case NavigationKey::Left:
        if (selected_ % shape_.columns == 0)
            return {};
        --selected_;
        return repaintOnly;
    case NavigationKey::Up:
        if (selected_ < shape_.columns)
            return {};
        selected_ -= shape_.columns;
        if (selected_ / shape_.columns < topRow_) {
            topRow_ = selected_ / shape_.columns;
            return repaintAndScrollBar;
        }
        return repaintOnly;
    case NavigationKey::Right:
        if ((selected_ + 1) % shape_.columns == 0 || selected_ >= itemCount_ - 1)
            return {};
        ++selected_;
        return repaintOnly;
    case NavigationKey::Down:
        if (row >= lastRow())
            return {};
        selected_ += shape_.columns;
        keepSelectedInList();
        if (selected_ / shape_.columns >= topRow_ + shape_.rows) {
            // One row is enough, because the selected game was in view before it moved down by
            // one.
            ++topRow_;
            return repaintAndScrollBar;
        }
        return repaintOnly;
    default:
        return {};
    }
}

NavigationChange SelectGameNavigation::scroll(ScrollCode code, int position)
{
    if (itemCount_ <= 0)
        return {};
    // The selection moves with the rows, so it stays at the same place on the screen.
    int rows = 0;
    switch (code) {
    case ScrollCode::LineUp:
        rows = topRow_ == 0 ? 0 : -1;
        break;
    case ScrollCode::LineDown:
        rows = topRow_ >= maxTop() ? 0 : 1;
        break;
    case ScrollCode::PageUp:
        rows = -std::min(topRow_, shape_.rows);
        break;
    case ScrollCode::PageDown:
        rows = topRow_ >= maxTop() ? 0 : std::min(maxTop() - topRow_, shape_.rows);
        break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        // A position outside the bar's range (which the bar itself never reports) would take the
        // selection off the list.
        rows = std::clamp(position, 0, std::max(0, maxTop())) - topRow_;
        break;
    default:
        break;
    }
    if (rows == 0)
        return {};
    topRow_ += rows;
    // Upwards this cannot fall below 0, since the selected row is never above the top row.
    // Downwards it can pass the end of a short last row, and the last game is taken.
    selected_ += shape_.columns * rows;
    keepSelectedInList();
    return repaintAndScrollBar;
}

NavigationChange SelectGameNavigation::wheel(int delta)
{
    if (itemCount_ <= 0)
        return {};
    // Small deltas add up, three of 40 making one step, and opposite ones cancel out.
    wheelDeltaSum += delta;
    const int steps = wheelDeltaSum / wheelStep;  // truncated toward zero
    if (steps == 0)
        return {};
    // With 30 games in 4 columns, one step down from game 27 gives 31, which goes back (31 - 30 +
    // 4) / 4 = 1 row to 27. The column is kept, where the Down key would go to the last game.
    int n = selected_ - shape_.columns * steps;
    if (n < 0)
        n = selected_ % shape_.columns;
    // Past the last game: back up by the fewest whole rows that land on one.
    if (n >= itemCount_)
        n -= (n - itemCount_ + shape_.columns) / shape_.columns * shape_.columns;
    selected_ = n;
    topRow_ -= steps;
    clampTopRow();
    // Backing up past the list may land a row above the top one of a grid one row high.
    keepSelectedInView();
    // A remainder beyond the whole steps is dropped.
    wheelDeltaSum = 0;
    return repaintAndScrollBar;
}

int SelectGameNavigation::gameAt(int x, int y) const
{
    // Truncated toward zero, so pixel row 0 and pixel column 0 belong to the first cell; a
    // pixel left of or above the client area (a press held while the mouse left it) is in none.
    if (x < 0 || y < 0)
        return -1;
    const int row = (y - selectGameGridOrigin) / selectGameCellPixels;
    const int column = (x - selectGameGridOrigin) / selectGameCellPixels;
    if (row >= shape_.rows || column >= shape_.columns)
        return -1;
    // With top row 2 and 4 columns, the cell in row 1, column 3 holds game 15.
    const int index = (topRow_ + row) * shape_.columns + column;
    return index < itemCount_ ? index : -1;
}

NavigationChange SelectGameNavigation::click(int x, int y)
{
    const int index = gameAt(x, y);
    if (index < 0)
        return {};
    selected_ = index;
    return repaintOnly;
}

bool SelectGameNavigation::doubleClickChooses(int x, int y) const { return gameAt(x, y) >= 0; }
