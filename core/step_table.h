#pragma once
// The move rule of core/moves.h for a search: a board's passages turned once into tables per
// cell, and positions packed into one word, so that a move is a few table reads and bit tests
// with no sort and no record to reorder. applyMoveOn stays the rule the play and the animation
// follow; step() reaches the same cells for every position, balls sharing a cell included.

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "core/board.h"
#include "core/moves.h"
#include "core/state_code.h"

// The cell (x + N * y) of each ball by colour, one byte each: red in bits 0-7, green in 8-15,
// blue in 16-23.
using PackedPosition = std::uint32_t;

// The largest board the tables hold: every cell is one bit of a 64-bit word.
inline constexpr int largestStepTableSize = 8;

class StepTable {
public:
    // The board's cells as in Board, size n from 1 to largestStepTableSize; the table keeps no
    // reference to them.
    StepTable(const Board& cells, int n);

    PackedPosition pack(const BallSet& balls) const;

    // Where the balls of `from` stand after the move, direction 1 to 4: the cells applyMoveOn
    // gives on the same board.
    PackedPosition step(PackedPosition from, MoveDirection direction) const;

    // The position's code as encodeStateOf gives it for the board's size.
    StateCode codeOf(PackedPosition position) const
    {
        return (position & 0xFF) + ((position >> 8) & 0xFF) * n2_ + (position >> 16) * n4_;
    }

private:
    static std::uint64_t cellBit(unsigned cell) { return std::uint64_t{1} << cell; }

    struct Direction {
        std::array<std::uint8_t, 64> target{};  // by cell: the cell in front, or the cell itself at a wall
        std::uint64_t open = 0;                  // one bit per cell that has a passage this way
        // Turning a word of cell bits right by this many puts the bit of each open cell's
        // target on the cell itself; the step is -N, N, -1 or 1, taken modulo 64.
        unsigned rotation = 0;
    };

    int n_;
    StateCode n2_;
    StateCode n4_;
    std::array<Direction, 5> directions_{};  // by MoveDirection; index 0 unused
};

// Inline, for a search runs it four times per position.
inline PackedPosition StepTable::step(PackedPosition from, MoveDirection move) const
{
    assert(move >= MoveUp && move <= MoveRight);
    const Direction& way = directions_[static_cast<std::size_t>(move)];
    const unsigned red = from & 0xFF;
    const unsigned green = (from >> 8) & 0xFF;
    const unsigned blue = from >> 16;
    const std::uint64_t taken = cellBit(red) | cellBit(green) | cellBit(blue);
    // Two balls on one cell come only from a game file. The rule handles the lower colour
    // first: it may step, and the other is held by it, or by what holds it.
    const bool greenHeldOnItsCell = green == red;
    const bool blueHeldOnItsCell = blue == red || blue == green;
    // The cells where a ball stays: first those at a wall and those of a held pair, then those
    // whose cell in front is one of these. A ball stays when its cell in front is among them.
    // One round is enough: three balls make at most a row of three, whose front ball only a
    // wall holds (or it is a pair from the start), so the middle one is added in that round
    // and the last one finds it.
    std::uint64_t stays = (taken & ~way.open) | (greenHeldOnItsCell ? cellBit(green) : 0) |
                          (blueHeldOnItsCell ? cellBit(blue) : 0);
    stays |= std::rotr(stays, static_cast<int>(way.rotation)) & taken & way.open;
    // At a wall the target is the cell itself, which is among those where a ball stays.
    const auto after = [&](unsigned cell, bool heldOnItsCell) {
        const unsigned target = way.target[cell];
        return heldOnItsCell || ((stays >> target) & 1) != 0 ? cell : target;
    };
    return after(red, false) | after(green, greenHeldOnItsCell) << 8 | after(blue, blueHeldOnItsCell) << 16;
}
