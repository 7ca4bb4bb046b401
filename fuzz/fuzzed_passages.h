#pragma once
// The passages of a fuzzed board: one input byte a cell opens its right and lower passages,
// each with its pair on the neighbour's side and none off the board, so that every board the
// fuzzers build keeps the invariants of a played one.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "core/board.h"

inline void openFuzzedPassages(FuzzedDataProvider& input, Game& game)
{
    const int n = game.size;
    auto cell = [n, &game](int x, int y) -> std::uint8_t& { return game.board[static_cast<std::size_t>(x + y * n)]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::uint8_t bits = input.ConsumeIntegral<std::uint8_t>();
            if (x < n - 1 && (bits & PassRight)) {
                cell(x, y) |= PassRight;
                cell(x + 1, y) |= PassLeft;
            }
            if (y < n - 1 && (bits & PassDown)) {
                cell(x, y) |= PassDown;
                cell(x, y + 1) |= PassUp;
            }
        }
}
