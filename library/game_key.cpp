#include "library/game_key.h"

#include <cassert>

namespace {

// Hands the key's characters to `put` one by one, in order; stops early when `put` returns false.
// Returns whether every character was taken.
template <typename Put>
bool forEachKeyChar(const Game& game, Put put)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    if (!put(static_cast<char>('0' + game.size)))
        return false;
    for (int c = 0; c < 3; ++c)
        if (!put(static_cast<char>('0' + game.startY[c])) || !put(static_cast<char>('0' + game.startX[c])))
            return false;
    for (int c = 0; c < 3; ++c)
        if (!put(static_cast<char>('0' + game.goalY[c])) || !put(static_cast<char>('0' + game.goalX[c])))
            return false;
    // Only PassRight and PassDown enter the key; the last cell not at all.
    const std::size_t digits = game.board.size() / 2;
    for (std::size_t k = 0; k < digits; ++k)
        if (!put(hexDigits[(game.board[2 * k] & 3) * 4 + (game.board[2 * k + 1] & 3)]))
            return false;
    return true;
}

}  // namespace

std::string buildGameKey(const Game& game)
{
    std::string key;
    forEachKeyChar(game, [&key](char c) {
        key += c;
        return true;
    });
    assert(key.size() == 17 || key.size() == 25 || key.size() == 37);
    return key;
}

bool hasGameKey(const Game& game, std::string_view key)
{
    std::size_t at = 0;
    return forEachKeyChar(game, [&](char c) { return at < key.size() && key[at++] == c; }) && at == key.size();
}
