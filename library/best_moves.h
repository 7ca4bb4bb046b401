#pragma once
// The fewest moves of every game, beside its best times: three places kept in the profile's
// section "moves" under the game's key K, K + "m" + r the moves of place r (0 = fewest; 0 marks
// an empty place) and K + "n" + r the player's name ("..." when missing), filled places first,
// fewest moves first; and K + "p" the game's proven shortest solution, stored with each win,
// which tells a place that is no solution (fewer moves than the shortest) and an optimal one.
// The best-times section "score" is never touched by any of this.

#include <array>
#include <string>

#include "platform/outcome.h"

// The most moves a place may hold; more reads as an empty place.
inline constexpr int maxStoredMoves = 1'000'000;

struct MovesTable {
    std::array<int, 3> moves{};  // 0: an empty place
    std::array<std::string, 3> names;
    int shortest = 0;  // the proven shortest solution stored with the places; 0: none stored
};

// The places of `key`. `shortest` is the game's shortest solution when the caller knows it (the
// game in play), else -1, and the stored K + "p" is taken. A count that is no number, 0 or less,
// over maxStoredMoves, or below the shortest, reads as an empty place; the places come ordered.
MovesTable readMovesTable(const std::string& key, int shortest = -1);

// Places `moves`: the first place that is empty or holds more (a tie keeps its place and the
// new count goes after it); the places below move down, the third drops out, the new one is
// named "...". Returns the place, or -1 when the count is not among the fewest (the table is
// then unchanged).
int placeNewMoves(MovesTable& table, int moves);

// Whether place 0 holds the game's shortest solution: a solve no solution can beat.
bool optimalTable(const MovesTable& table);

// Writes the places from `place` on and the shortest, inside a save of the profile
// (profileWrite) or in one of its own.
Outcome writeMovesTable(const std::string& key, const MovesTable& table, int place);
