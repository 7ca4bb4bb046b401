#pragma once
// One game drawn as a tile of the Select game dialog: its name above the board, the board as
// stored with its walls and coloured goal slots, the three balls on their start cells, the
// first-place time with its player and the fewest moves below, or "No solution" for a game
// known to have none, and a badge right of the board's top-right corner for a solved game (a
// check mark) or one solved in the fewest possible moves (a star). A thumbnail shows the Game
// record, never the play in progress: no variant, mirror or turn of the game being played
// enters it.

#include <QColor>
#include <QRect>
#include <QString>

#include "core/board.h"

class QImage;
class QPainter;

inline constexpr int thumbnailMargin = 15;   // from the tile's corner to the board's, both axes
inline constexpr int thumbnailBoard = 105;   // pixels across, whatever the board size

// How a board size is drawn: cell pixels, sprite sheet, and the ball's offset in its cell.
struct ThumbnailScale {
    int cell = 0;
    const QImage* sprites = nullptr;
    int frame = 0;   // pixels of one sprite frame
    int offset = 0;  // from the cell's corner to the sprite's, both axes
};
// For 3, 5 and 7; any other size is drawn like 7, whose cells are the smallest.
ThumbnailScale thumbnailScale(int boardSize);

struct ThumbnailColors {
    QColor background;
    QColor goalSlots[3];  // by colour index
};
ThumbnailColors thumbnailColors(bool blackAndWhite);

// What the badge beside the board tells of a game's records. Optimal stands for Solved as well:
// one badge, the better of the two.
enum class ThumbnailBadge { None, Solved, Optimal };
// None for a game known to have no solution, whatever a hand-edited profile holds for it.
ThumbnailBadge thumbnailBadge(const Game& game, bool noSolution);

// Pixels across the badge's square, and its place in the tile at (x, y): in the margin right of
// the board's top-right corner, clear of the frame, of the name above the board (which ends on
// the board's first row less one) and of the tile's last column, so it covers no ball, letter or
// text.
inline constexpr int thumbnailBadgeSide = 12;
QRect thumbnailBadgeRect(int x, int y);

// The line below the board: "No solution" for a game known to have none, else the best time
// with its player ("00:01:15 - ann") and, once the fewest moves are known, the moves before the
// player ("00:01:15 · 14 moves - ann"); empty for a game not solved yet.
QString thumbnailLabel(const Game& game, bool noSolution);

// Draws the game with the tile's top-left corner at (x, y), in colour or, with blackAndWhite, in
// greys. With noSolution (the game is known to have none) the line below the board says
// "No solution" in place of the time line, whatever time the record holds, and no badge is drawn.
// The badges differ in shape as well as in colour, so they stay apart in greys.
// The painter must paint on an RGB32 QImage: the balls are laid in with a bitwise OR of the
// mask and an AND of the ball. Text uses the painter's font in black over what is there; the
// name is drawn with its top-left corner at (bx - 2, by - text height) and the time line at
// (bx - 2, by + 105), where (bx, by) is the board's corner. A text longer than the tile's width
// (a Select game cell, selectGameCellPixels) is elided with "…" and clipped within the tile.
// The painter's pen, brush and composition mode are restored afterwards.
// With marks, each ball carries its letter R, G or B and each slot the same letter, in a colour
// that stands out from it in either mode.
void drawThumbnail(const Game& game, QPainter& dc, int x, int y, bool blackAndWhite, bool noSolution = false,
                   bool marks = false);

// The letter of a colour's mark and the ink it is written in on a surface of that colour.
QChar markLetter(int color);
QColor markInk(QColor surface);
