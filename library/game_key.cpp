#include "library/game_key.h"

std::string buildGameKey(const Game& game)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string key;
    key += static_cast<char>('0' + game.size);
    for (int c = 0; c < 3; ++c) {
        key += static_cast<char>('0' + game.startY[c]);
        key += static_cast<char>('0' + game.startX[c]);
    }
    for (int c = 0; c < 3; ++c) {
        key += static_cast<char>('0' + game.goalY[c]);
        key += static_cast<char>('0' + game.goalX[c]);
    }
    // Only PassRight and PassDown enter the key; the last cell not at all.
    const std::size_t digits = game.board.size() / 2;
    for (std::size_t k = 0; k < digits; ++k)
        key += hexDigits[(game.board[2 * k] & 3) * 4 + (game.board[2 * k + 1] & 3)];
    return key;
}
