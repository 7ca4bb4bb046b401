#include "core/step_table.h"

#include <bit>
#include <cassert>

namespace {

std::uint64_t cellBit(unsigned cell) { return std::uint64_t{1} << cell; }

}  // namespace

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
    for (const Ball& ball : balls)
        position |= static_cast<PackedPosition>(ball.x + n_ * ball.y) << (8 * ball.color);
    return position;
}

PackedPosition StepTable::step(PackedPosition from, MoveDirection move) const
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
    // The cells where a ball stays: those at a wall and those of a held pair, and then those
    // whose cell in front is one of them. A ball stays when its cell in front is among these,
    // so a row of three is covered: the third ball's front neighbour is held by the first, which
    // only a wall can hold (a pair on one cell is there from the start).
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
