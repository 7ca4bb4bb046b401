/*
 * Prepares a board for fast searching: the constructor turns the passage bits into a target cell,
 * an open bit and a rotation for each direction, which step reads later, and pack puts a ball set
 * into the one-word form that step works on.
 */
#include "core/step_table.h"

#include <cassert>

StepTable::StepTable(const Board& cells, int n)
    : n_(n), n2_(static_cast<StateCode>(n * n)), n4_(static_cast<StateCode>(n * n * n * n))
{
    assert(n >= 1 && n <= largestStepTableSize);
    assert(cells.size() == static_cast<std::size_t>(n * n));
    struct Way {
        MoveDirection move;
        std::uint8_t passage;
        int step;  // cells from a cell to the one in front
    };
    const Way ways[] = {{MoveUp, PassUp, -n}, {MoveDown, PassDown, n}, {MoveLeft, PassLeft, -1}, {MoveRight, PassRight, 1}};
    for (const Way& way : ways) {
        Direction& direction = directions_[static_cast<std::size_t>(way.move)];
        // Adding 64 keeps the remainder from going negative: Up on a 3 x 3 board has step -3 and
        // rotation 61, a turn left by 3.
        direction.rotation = static_cast<unsigned>((64 + way.step) % 64);
        for (int cell = 0; cell < n * n; ++cell) {
            const bool open = (cells[static_cast<std::size_t>(cell)] & way.passage) != 0;
            direction.target[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(open ? cell + way.step : cell);
            if (open)
                direction.open |= cellBit(static_cast<unsigned>(cell));
        }
    }
}

PackedPosition StepTable::pack(const BallSet& balls) const
{
    PackedPosition position = 0;
    // The colour picks the byte, so the order of the records does not matter: cells 0, 4 and 8 for
    // red, green and blue give 0x080400.
    for (const Ball& ball : balls)
        position |= static_cast<PackedPosition>(ball.x + n_ * ball.y) << (8 * ball.color);
    return position;
}
