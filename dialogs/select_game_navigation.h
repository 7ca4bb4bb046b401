#pragma once
// Where the keys, the scroll bar, the wheel and the mouse move the selection of the Select game
// dialog. The games stand in a grid of selectGameColumns columns, game k in list row
// k / selectGameColumns and column k mod selectGameColumns; the dialog shows selectGameRowsShown
// list rows at a time from topRow on.
// Invariants after every operation, while at least one game is offered: 0 <= selected <
// itemCount; 0 <= topRow <= maxTop whenever maxTop >= 0 (else topRow is 0); the selected game
// lies in one of the rows shown. With no game offered nothing moves.

#include "core/levels.h"

// The grid of the dialog, the one place these measures are given: the dialog paints its cells
// and its thumbnails by them, and the navigation finds the game under the pointer by them.
inline constexpr int selectGameColumns = 4;
inline constexpr int selectGameRowsShown = 3;
inline constexpr int selectGameCellPixels = 135;  // a cell's side, pixels
// Pixels from the left and the top edge of the client area to the first cell's corner.
inline constexpr int selectGameGridOrigin = 1;
// The games one page key moves the selection by: the rows shown, whole.
inline constexpr int selectGamePage = selectGameColumns * selectGameRowsShown;

// Wheel deltas gathered across wheel events until they make a whole step of 120; kept for the
// whole run, also from one opening of the dialog to the next.
extern int wheelDeltaSum;

// The keys the dialog takes for itself. The dialog's key handler turns Qt's keys into these
// numbers; Page Up to Down form one run, so a test can walk every key in a loop.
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

// What the dialog's scroll bar asks for: a row or a page up or down, or the thumb dragged
// (THUMBTRACK, while it moves) or let go (THUMBPOSITION) at a row.
enum ScrollCode {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
};

// The scroll bar in list rows: the range runs over all list rows and the page is the rows
// shown, so the position goes from minimum to maximum - page + 1.
struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;  // the last list row
    int page = selectGameRowsShown;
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
    // Offers the games of the game list up to and including the first one without a best time
    // that is not known to have no solution (library/solvability.h), selects that one and shows
    // it in the bottom row (or higher, near the top of the list). When every game has a time or
    // no solution, all are offered and the first is selected.
    void start();
    // The same from the count of games and the index of the first game the rule stops at
    // (-1: none).
    void start(int gameCount, int firstUnsolved);
    // The rule's answer changed while the dialog is open (verdicts of the solvability scan came
    // in): `gameCount` and `firstUnsolved` as start() takes them. A selection still on the game
    // start() chose follows the new first choice, shown as start() shows it; a selection the
    // player moved stays, the offered games growing (or shrinking) around it.
    NavigationChange reoffer(int gameCount, int firstUnsolved);

    // Puts the grid at a given state, as a dialog that reopens at a kept place would; the
    // arguments must keep the invariants above.
    void setState(int itemCount, int selected, int topRow)
    {
        m_itemCount = itemCount;
        m_selected = selected;
        m_topRow = topRow;
        m_chosenAtStart = -1;
    }

    int itemCount() const { return m_itemCount; }
    int selected() const { return m_selected; }
    int topRow() const { return m_topRow; }
    int lastRow() const { return m_itemCount > 0 ? (m_itemCount - 1) / selectGameColumns : 0; }
    int maxTop() const { return lastRow() - (selectGameRowsShown - 1); }
    ScrollInfo scrollInfo() const { return ScrollInfo{0, lastRow(), selectGameRowsShown, m_topRow}; }

    // One of VK_PRIOR to VK_DOWN; any other code changes nothing.
    NavigationChange key(int virtualKey);
    // A scroll code with the new thumb position for the two thumb codes.
    NavigationChange scroll(int code, int position = 0);
    // A wheel event's signed angle delta, 120 to a notch; positive scrolls up.
    NavigationChange wheel(int delta);
    // A press of the left button at a client pixel: selects the game under it.
    NavigationChange click(int x, int y);
    // Whether a double click at a client pixel ends the dialog with OK: it lies on an offered
    // game. The first press of the double click has already selected it.
    bool doubleClickChooses(int x, int y) const;

private:
    // Offers the first itemCount games and selects one, shown in the bottom row or higher.
    void offer(int itemCount, int selected);
    // The index of the offered game in the cell under a client pixel, or -1.
    int gameAt(int x, int y) const;
    void keepSelectedInList();
    void clampTopRow();

    int m_itemCount = 0;
    int m_selected = 0;
    int m_topRow = 0;
    int m_chosenAtStart = -1;  // the game start() selected; -1 when the state was set otherwise
};
