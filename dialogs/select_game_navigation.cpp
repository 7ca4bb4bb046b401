#include "dialogs/select_game_navigation.h"

#include <algorithm>

#include "library/solvability.h"

int wheelDeltaSum = 0;

namespace {
constexpr int wheelStep = 120;
constexpr NavigationChange repaintOnly{true, false};
constexpr NavigationChange repaintAndScrollBar{true, true};
}  // namespace

void SelectGameNavigation::start()
{
    start(static_cast<int>(gameList.size()), firstUnsolvedSolvableGame());
}

void SelectGameNavigation::start(int gameCount, int firstUnsolved)
{
    if (firstUnsolved >= 0)
        offer(firstUnsolved + 1, firstUnsolved);
    else
        offer(std::max(0, gameCount), 0);
    m_chosenAtStart = m_selected;
}

void SelectGameNavigation::offer(int itemCount, int selected)
{
    m_itemCount = itemCount;
    m_selected = selected;
    m_topRow = std::max(0, selected / selectGameColumns - (selectGameRowsShown - 1));
}

NavigationChange SelectGameNavigation::reoffer(int gameCount, int firstUnsolved)
{
    const int itemCount = firstUnsolved >= 0 ? firstUnsolved + 1 : std::max(0, gameCount);
    const int choice = std::max(0, firstUnsolved);
    if (m_itemCount > 0 && m_selected == m_chosenAtStart) {
        if (itemCount == m_itemCount && choice == m_selected)
            return {};
        start(gameCount, firstUnsolved);
        return repaintAndScrollBar;
    }
    if (itemCount == m_itemCount)
        return {};
    m_itemCount = itemCount;
    keepSelectedInList();
    if (m_selected < 0)
        m_selected = 0;
    clampTopRow();
    return repaintAndScrollBar;
}

void SelectGameNavigation::keepSelectedInList()
{
    if (m_selected >= m_itemCount)
        m_selected = m_itemCount - 1;
}

void SelectGameNavigation::clampTopRow()
{
    if (m_topRow > maxTop())
        m_topRow = maxTop();
    if (m_topRow < 0)
        m_topRow = 0;
}

NavigationChange SelectGameNavigation::key(int virtualKey)
{
    if (m_itemCount <= 0)
        return {};
    const int row = m_selected / selectGameColumns;
    switch (virtualKey) {
    case VK_PRIOR:
        if (m_selected < selectGameColumns)
            return {};
        if (row < selectGameRowsShown) {
            m_selected %= selectGameColumns;
            m_topRow = 0;
        } else {
            m_selected -= selectGamePage;
            m_topRow -= selectGameRowsShown;
        }
        if (m_topRow < 0)
            m_topRow = 0;
        return repaintAndScrollBar;
    case VK_NEXT:
        if (row >= lastRow())
            return {};
        if (lastRow() - row < selectGameRowsShown) {
            m_selected = lastRow() * selectGameColumns + m_selected % selectGameColumns;
            m_topRow = maxTop();
        } else {
            m_selected += selectGamePage;
            m_topRow += selectGameRowsShown;
        }
        keepSelectedInList();
        clampTopRow();
        return repaintAndScrollBar;
    case VK_END:
        m_selected = m_itemCount - 1;
        if (m_topRow < maxTop())
            m_topRow = maxTop();
        return repaintAndScrollBar;
    case VK_HOME:
        m_selected = 0;
        m_topRow = 0;
        return repaintAndScrollBar;
    case VK_LEFT:
        if (m_selected % selectGameColumns == 0)
            return {};
        --m_selected;
        return repaintOnly;
    case VK_UP:
        if (m_selected < selectGameColumns)
            return {};
        m_selected -= selectGameColumns;
        if (m_selected / selectGameColumns < m_topRow) {
            m_topRow = m_selected / selectGameColumns;
            return repaintAndScrollBar;
        }
        return repaintOnly;
    case VK_RIGHT:
        if ((m_selected + 1) % selectGameColumns == 0 || m_selected >= m_itemCount - 1)
            return {};
        ++m_selected;
        return repaintOnly;
    case VK_DOWN:
        if (row >= lastRow())
            return {};
        m_selected += selectGameColumns;
        keepSelectedInList();
        if (m_selected / selectGameColumns >= m_topRow + selectGameRowsShown) {
            ++m_topRow;
            return repaintAndScrollBar;
        }
        return repaintOnly;
    default:
        return {};
    }
}

NavigationChange SelectGameNavigation::scroll(int code, int position)
{
    if (m_itemCount <= 0)
        return {};
    // The selection moves with the rows, so it stays at the same place on the screen.
    int rows = 0;
    switch (code) {
    case SB_LINEUP:
        rows = m_topRow == 0 ? 0 : -1;
        break;
    case SB_LINEDOWN:
        rows = m_topRow >= maxTop() ? 0 : 1;
        break;
    case SB_PAGEUP:
        rows = -std::min(m_topRow, selectGameRowsShown);
        break;
    case SB_PAGEDOWN:
        rows = m_topRow >= maxTop() ? 0 : std::min(maxTop() - m_topRow, selectGameRowsShown);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // A position outside the bar's range (which the bar itself never reports) would take the
        // selection off the list.
        rows = std::clamp(position, 0, std::max(0, maxTop())) - m_topRow;
        break;
    default:
        break;
    }
    if (rows == 0)
        return {};
    m_topRow += rows;
    m_selected += selectGameColumns * rows;
    keepSelectedInList();
    return repaintAndScrollBar;
}

NavigationChange SelectGameNavigation::wheel(int delta)
{
    if (m_itemCount <= 0)
        return {};
    wheelDeltaSum += delta;
    const int steps = wheelDeltaSum / wheelStep;  // truncated toward zero
    if (steps == 0)
        return {};
    int n = m_selected - selectGameColumns * steps;
    if (n < 0)
        n = m_selected % selectGameColumns;
    // Past the last game: back up by the fewest whole rows that land on one.
    if (n >= m_itemCount)
        n -= (n - m_itemCount + selectGameColumns) / selectGameColumns * selectGameColumns;
    m_selected = n;
    m_topRow -= steps;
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
    const int index = (m_topRow + row) * selectGameColumns + column;
    return index < m_itemCount ? index : -1;
}

NavigationChange SelectGameNavigation::click(int x, int y)
{
    const int index = gameAt(x, y);
    if (index < 0)
        return {};
    m_selected = index;
    return repaintOnly;
}

bool SelectGameNavigation::doubleClickChooses(int x, int y) const { return gameAt(x, y) >= 0; }
