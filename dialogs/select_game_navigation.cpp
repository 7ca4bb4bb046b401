#include "dialogs/select_game_navigation.h"

#include <algorithm>

int wheelDeltaSum = 0;

namespace {
constexpr int wheelStep = 120;
constexpr NavigationChange repaintOnly{true, false};
constexpr NavigationChange repaintAndScrollBar{true, true};
}  // namespace

void SelectGameNavigation::start(int gameCount, int firstUnsolved)
{
    if (firstUnsolved >= 0)
        offer(firstUnsolved + 1, firstUnsolved);
    else
        offer(std::max(0, gameCount), 0);
    chosenAtStart_ = selected_;
}

void SelectGameNavigation::offer(int itemCount, int selected)
{
    itemCount_ = itemCount;
    selected_ = selected;
    topRow_ = std::max(0, selected / selectGameColumns - (selectGameRowsShown - 1));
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

void SelectGameNavigation::clampTopRow()
{
    if (topRow_ > maxTop())
        topRow_ = maxTop();
    if (topRow_ < 0)
        topRow_ = 0;
}

NavigationChange SelectGameNavigation::key(NavigationKey key)
{
    if (itemCount_ <= 0)
        return {};
    const int row = selected_ / selectGameColumns;
    switch (key) {
    case NavigationKey::PageUp:
        if (selected_ < selectGameColumns)
            return {};
        if (row < selectGameRowsShown) {
            selected_ %= selectGameColumns;
            topRow_ = 0;
        } else {
            selected_ -= selectGamePage;
            topRow_ -= selectGameRowsShown;
        }
        if (topRow_ < 0)
            topRow_ = 0;
        return repaintAndScrollBar;
    case NavigationKey::PageDown:
        if (row >= lastRow())
            return {};
        if (lastRow() - row < selectGameRowsShown) {
            selected_ = lastRow() * selectGameColumns + selected_ % selectGameColumns;
            topRow_ = maxTop();
        } else {
            selected_ += selectGamePage;
            topRow_ += selectGameRowsShown;
        }
        keepSelectedInList();
        clampTopRow();
        return repaintAndScrollBar;
    case NavigationKey::End:
        selected_ = itemCount_ - 1;
        if (topRow_ < maxTop())
            topRow_ = maxTop();
        return repaintAndScrollBar;
    case NavigationKey::Home:
        selected_ = 0;
        topRow_ = 0;
        return repaintAndScrollBar;
    case NavigationKey::Left:
        if (selected_ % selectGameColumns == 0)
            return {};
        --selected_;
        return repaintOnly;
    case NavigationKey::Up:
        if (selected_ < selectGameColumns)
            return {};
        selected_ -= selectGameColumns;
        if (selected_ / selectGameColumns < topRow_) {
            topRow_ = selected_ / selectGameColumns;
            return repaintAndScrollBar;
        }
        return repaintOnly;
    case NavigationKey::Right:
        if ((selected_ + 1) % selectGameColumns == 0 || selected_ >= itemCount_ - 1)
            return {};
        ++selected_;
        return repaintOnly;
    case NavigationKey::Down:
        if (row >= lastRow())
            return {};
        selected_ += selectGameColumns;
        keepSelectedInList();
        if (selected_ / selectGameColumns >= topRow_ + selectGameRowsShown) {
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
        rows = -std::min(topRow_, selectGameRowsShown);
        break;
    case ScrollCode::PageDown:
        rows = topRow_ >= maxTop() ? 0 : std::min(maxTop() - topRow_, selectGameRowsShown);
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
    selected_ += selectGameColumns * rows;
    keepSelectedInList();
    return repaintAndScrollBar;
}

NavigationChange SelectGameNavigation::wheel(int delta)
{
    if (itemCount_ <= 0)
        return {};
    wheelDeltaSum += delta;
    const int steps = wheelDeltaSum / wheelStep;  // truncated toward zero
    if (steps == 0)
        return {};
    int n = selected_ - selectGameColumns * steps;
    if (n < 0)
        n = selected_ % selectGameColumns;
    // Past the last game: back up by the fewest whole rows that land on one.
    if (n >= itemCount_)
        n -= (n - itemCount_ + selectGameColumns) / selectGameColumns * selectGameColumns;
    selected_ = n;
    topRow_ -= steps;
    clampTopRow();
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
    if (row >= selectGameRowsShown || column >= selectGameColumns)
        return -1;
    const int index = (topRow_ + row) * selectGameColumns + column;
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
