#pragma once
// The data model of the puzzle: cells with passage bits, balls, ball sets and game records.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Passage bits of a cell byte. A set bit lets a ball in the cell step to that neighbour;
// a clear bit is a wall. Bits 0x10 to 0x80 are always 0.
enum PassageBit : std::uint8_t {
    PassRight = 0x01,  // toward (x + 1, y)
    PassDown = 0x02,   // toward (x, y + 1)
    PassLeft = 0x04,   // toward (x - 1, y)
    PassUp = 0x08,     // toward (x, y - 1)
};

// N x N cell bytes, row by row: cell (x, y) is byte x + y * N; x grows to the right, y downward.
// Every played board keeps two invariants: passages are paired (PassRight in (x, y) with
// PassLeft in (x + 1, y), PassDown in (x, y) with PassUp in (x, y + 1)), and no passage leads
// off the board. The moves make no bounds test of their own; the second invariant is what
// keeps every ball on the board.
using Board = std::vector<std::uint8_t>;

// One ball, or one goal slot when it stands in goalBalls.
struct Ball {
    std::int8_t x = 0;        // column
    std::int8_t y = 0;        // row
    std::int8_t sortKey = 0;  // scratch key of encodeState and the moves; means nothing outside them
    std::uint8_t color = 0;   // 0 red, 1 green, 2 blue
};

// Balls are ordered by sortKey alone; this is the only comparison of balls.
inline bool operator<(const Ball& a, const Ball& b) { return a.sortKey < b.sortKey; }

// Exactly three balls, one of each colour. The order of the records means nothing: encoding and
// every move sort the set in place, so readers find a ball by its colour, never by its place.
using BallSet = std::array<Ball, 3>;

// The ball of the given colour (0, 1 or 2); every set holds one of each.
const Ball& ballOfColor(const BallSet& balls, int color);

// One playable game as the game list holds it. Play never changes a Game; only the best-times
// store writes bestName and bestTime.
struct Game {
    // size stored and size * size board bytes, all 0; mask 0, bestTime 0, empty names.
    // The position arrays are left for the maker to fill.
    explicit Game(int size);

    // A loaded file can hold a million records, so the members go widest first and the small
    // ones share the tail: 88 bytes of vector and strings, 8 of bestTime and bestMoves, 16 of
    // positions, mask, size and bestOptimal, 112 with the padding on a 64-bit build. With malloc's 8-byte header that is one
    // 128-byte heap block; any record of 105 to 120 bytes takes the same.
    Board board;
    std::string name;
    std::string bestName;  // first-place player as last read from the profile
    int bestTime = 0;      // first-place time in seconds; 0: not solved yet
    int bestMoves = 0;     // fewest moves of place 0 as last read from the profile; 0: none
    // Indexed by colour, each 0 to size - 1 (a board is at most 7 x 7, as Ball's x and y).
    // Row arrays before column arrays, start before goal.
    std::int8_t startY[3] = {};
    std::int8_t startX[3] = {};
    std::int8_t goalY[3] = {};
    std::int8_t goalX[3] = {};
    std::uint16_t mask = 0;  // built-in level: its 12-bit layout mask, never 0; game from a line: 0
    std::int8_t size;        // cells per side: 3, 5 or 7
    bool bestOptimal = false;  // place 0's moves are the game's proven shortest solution
};
