#pragma once
// A game's key packed into 128 bits without loss, for the checker's table of the keys of a file:
// the size, twelve coordinates of three bits and the passage bits the key spells, the bits that
// no passage off the board can set left out: 2 + 36 + 84 bits for 7 x 7.

#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "library/level_check.h"

struct PackedKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const PackedKey&) const = default;
};

struct PackedKeyHash {
    std::size_t operator()(const PackedKey& key) const
    {
        return static_cast<std::size_t>(key.low * 0x9E3779B97F4A7C15ull ^ (key.high + (key.low >> 29)));
    }
};

PackedKey packKey(const Game& game);

// The first line of a key in a file, and what it was found to be once its first game was judged.
struct KeySeen {
    std::uint64_t line = 0;
    std::int16_t moves = 0;
    bool judged = false;
    GameVerdict verdict = GameVerdict::NoSolution;
};
