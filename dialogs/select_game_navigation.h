#pragma once
// Where the keys, the scroll bar, the wheel and the mouse move the selection of the Select game
// dialog. The games stand in a grid of `columns` columns, game k in list row k / columns and
// column k mod columns; the dialog shows `rows` list rows at a time from topRow on. The grid is
// the one the dialog shows at its present size (GridShape), four by three at its designed size.
// Invariants after every operation, while at least one game is offered: 0 <= selected <
// itemCount; 0 <= topRow <= maxTop whenever maxTop >= 0 (else topRow is 0); the selected game
// lies in one of the rows shown. With no game offered nothing moves.

// The measures of the dialog's cells, the one place they are given: the dialog paints its cells
// and its thumbnails by them, and the navigation finds the game under the pointer by them.
inline constexpr int selectGameCellPixels = 135;  // a cell's side, pixels
// Pixels from the left and the top edge of the client area to the first cell's corner.
inline constexpr int selectGameGridOrigin = 1;

// The whole cells a client area holds: at least one column and one row, however small.
struct GridShape {
    int columns = 4;
    int rows = 3;  // list rows shown at a time
    // The games one page key moves the selection by: the rows shown, whole.
    int page() const { return columns * rows; }
    bool operator==(const GridShape&) const = default;
};
// The client-area pixel of the top-left corner of the cell shown k-th, counted row by row
// from the top left: where the dialog paints it and where a screen reader finds it.
struct CellCorner {
    int x;
    int y;
};
constexpr CellCorner cellCorner(const GridShape& shape, int k)
{
    return {(k % shape.columns) * selectGameCellPixels + selectGameGridOrigin,
            (k / shape.columns) * selectGameCellPixels + selectGameGridOrigin};
}
// The designed grid, the least the dialog shows.
inline constexpr GridShape designedGridShape{};
// The whole cells of a client area of width x height pixels, the grid's origin off both edges.
GridShape gridShapeFor(int width, int height);

// Wheel deltas gathered across wheel events until they make a whole step of 120; kept for the
// whole run, also from one opening of the dialog to the next.
extern int wheelDeltaSum;

// The keys the dialog takes for itself; its key handler turns Qt's keys into these.
enum class NavigationKey {
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
};

// What the dialog's scroll bar asks for: a row or a page up or down, or the thumb dragged
// (ThumbTrack, while it moves) or let go (ThumbPosition) at a row.
enum class ScrollCode {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,
    ThumbTrack,
};

// The scroll bar in list rows: the range runs over all list rows and the page is the rows
// shown, so the position goes from minimum to maximum - page + 1.
struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;  // the last list row
    int page = designedGridShape.rows;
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
    // Offers the games of a list of `gameCount` up to and including `firstUnsolved`, the game
    // the offering rule stops at (library/solvability.h; -1: none), selects that one and shows
    // it in the bottom row (or higher, near the top of the list). With no such game all are
    // offered and the first is selected.
    void start(int gameCount, int firstUnsolved);
    // The rule's answer changed while the dialog is open (verdicts of the solvability scan came
    // in): `gameCount` and `firstUnsolved` as start() takes them. A selection still on the game
    // start() chose follows the new first choice, shown as start() shows it; a selection the
    // player moved stays, the offered games growing (or shrinking) around it.
    NavigationChange reoffer(int gameCount, int firstUnsolved);

    // Puts the grid at a given state, as a dialog that reopens at a kept place would; the
    // arguments must keep the invariants above.
    void setState(int itemCount, int selected, int topRow, GridShape shape = designedGridShape)
    {
        shape_ = shape;
        itemCount_ = itemCount;
        selected_ = selected;
        topRow_ = topRow;
        chosenAtStart_ = -1;
    }

    int itemCount() const { return itemCount_; }
    int selected() const { return selected_; }
    int topRow() const { return topRow_; }
    const GridShape& shape() const { return shape_; }
    int lastRow() const { return itemCount_ > 0 ? (itemCount_ - 1) / shape_.columns : 0; }
    int maxTop() const { return lastRow() - (shape_.rows - 1); }
    ScrollInfo scrollInfo() const { return ScrollInfo{0, lastRow(), shape_.rows, topRow_}; }
    // The index of the first game shown, top left.
    int firstShown() const { return topRow_ * shape_.columns; }

    // The dialog now shows another grid (it was resized). The first game shown stays in the top
    // row where it can, and the selected game stays in view; a shape of fewer than one column or
    // row is taken as one. Nothing is asked when the shape is the same.
    NavigationChange reshape(GridShape shape);

    // A value outside the enumeration changes nothing.
    NavigationChange key(NavigationKey key);
    // A scroll code with the new thumb position for the two thumb codes.
    NavigationChange scroll(ScrollCode code, int position = 0);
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
    // Moves the top row the least that shows the selected game, within the list.
    void keepSelectedInView();
    void clampTopRow();

    GridShape shape_ = designedGridShape;
    int itemCount_ = 0;
    int selected_ = 0;
    int topRow_ = 0;
    int chosenAtStart_ = -1;  // the game start() selected; -1 when the state was set otherwise
};
