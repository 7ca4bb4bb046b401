#pragma once
// Where the keys, the scroll bar, the wheel and the mouse move the selection of the Select game
// dialog. The games stand in a grid of four columns, game k in list row k / 4 and column
// k mod 4; the dialog shows three list rows at a time from topRow on, each cell 135 pixels
// square with the top-left cell's corner at (1, 1).
// Invariants after every operation, while at least one game is offered: 0 <= selected <
// itemCount; 0 <= topRow <= maxTop whenever maxTop >= 0 (else topRow is 0); the selected game
// lies in one of the three rows shown. With no game offered nothing moves.

#include "core/levels.h"

// Wheel deltas gathered across wheel messages until they make a whole step of 120; kept for the
// whole run, also from one opening of the dialog to the next.
extern int wheelDeltaSum;

// The keys the dialog takes for itself, by their virtual-key codes.
enum NavigationKey {
    VK_PRIOR = 33,  // Page Up
    VK_NEXT = 34,   // Page Down
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
};

// Scroll-bar codes as a vertical scroll bar reports them.
enum ScrollCode {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
};

// The scroll bar as a window's own bar takes it: the range runs over all list rows and the page
// is the three rows shown, so the position goes from minimum to maximum - page + 1.
struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;  // the last list row
    int page = 3;
    int position = 0;  // topRow
    // All rows fit: the bar is shown disabled rather than hidden.
    bool disabled() const { return maximum - minimum + 1 <= page; }
};

// What an operation asks of the window. Nothing is asked when nothing changed.
struct NavigationChange {
    bool repaint = false;
    bool scrollBar = false;  // set the scroll bar from scrollInfo()
    bool operator==(const NavigationChange&) const = default;
};

class SelectGameNavigation {
public:
    static constexpr int columns = 4;
    static constexpr int rowsShown = 3;
    static constexpr int cellPixels = 135;

    // Offers the games of the game list up to and including the first one without a best time,
    // selects that one and shows it in the bottom row (or higher, near the top of the list).
    // When every game has a time, all are offered and the first is selected.
    void start();
    // The same from the count of games and the index of the first unsolved one (-1: none).
    void start(int gameCount, int firstUnsolved);

    // Puts the grid at a given state, as a dialog that reopens at a kept place would; the
    // arguments must keep the invariants above.
    void setState(int itemCount, int selected, int topRow)
    {
        m_itemCount = itemCount;
        m_selected = selected;
        m_topRow = topRow;
    }

    int itemCount() const { return m_itemCount; }
    int selected() const { return m_selected; }
    int topRow() const { return m_topRow; }
    int lastRow() const { return m_itemCount > 0 ? (m_itemCount - 1) / columns : 0; }
    int maxTop() const { return lastRow() - (rowsShown - 1); }
    ScrollInfo scrollInfo() const { return ScrollInfo{0, lastRow(), rowsShown, m_topRow}; }

    // One of VK_PRIOR to VK_DOWN; any other code changes nothing.
    NavigationChange key(int virtualKey);
    // A scroll code with the new thumb position for the two thumb codes.
    NavigationChange scroll(int code, int position = 0);
    // A wheel message's signed delta, 120 to a notch; positive scrolls up.
    NavigationChange wheel(int delta);
    // A press of the left button at a client pixel: selects the game under it.
    NavigationChange click(int x, int y);
    // Whether a double click at a client pixel ends the dialog with OK: it lies on an offered
    // game. The first press of the double click has already selected it.
    bool doubleClickChooses(int x, int y) const;

private:
    // The index of the offered game in the cell under a client pixel, or -1.
    int gameAt(int x, int y) const;
    void keepSelectedInList();
    void clampTopRow();

    int m_itemCount = 0;
    int m_selected = 0;
    int m_topRow = 0;
};
