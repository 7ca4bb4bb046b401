/*
 * Shifts a game's fields into one 128-bit number in a fixed order, so the last passage bit ends up
 * lowest and the bits left over at the top stay zero.
 */
#include "library/packed_key.h"

PackedKey packKey(const Game& game)
{
    PackedKey key;
    // The bits that leave the top of low enter high. A push of 0 bits would shift by 64, which is
    // undefined, and a value wider than its bits would spill into earlier fields.
    auto push = [&key](unsigned bits, std::uint64_t value) {
        key.high = key.high << bits | key.low >> (64 - bits);
        key.low = key.low << bits | value;
    };
    const int n = game.size;
    push(2, static_cast<std::uint64_t>(n / 2));
    for (int c = 0; c < 3; ++c) {
        push(3, static_cast<std::uint64_t>(game.startY[c]));
        push(3, static_cast<std::uint64_t>(game.startX[c]));
        push(3, static_cast<std::uint64_t>(game.goalY[c]));
        push(3, static_cast<std::uint64_t>(game.goalX[c]));
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::uint8_t cell = game.board[static_cast<std::size_t>(x + y * n)];
            if (x < n - 1)
                push(1, (cell & PassRight) ? 1 : 0);
            if (y < n - 1)
                push(1, (cell & PassDown) ? 1 : 0);
        }
    return key;
}
