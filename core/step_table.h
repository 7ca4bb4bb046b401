#pragma once
// The move rule of core/moves.h for a search: a board's passages turned once into tables per
// cell, and positions packed into one word, so that a move is a few table reads and bit tests
// with no sort and no record to reorder. applyMoveOn stays the rule the play and the animation
// follow; step() reaches the same cells for every position, balls sharing a cell included.

#include <array>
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

    int size() const { return n_; }

private:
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
