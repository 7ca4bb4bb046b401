/*
 * Checks and stores a game line from left to right: the size digit sets the coordinates' range and
 * the number of passage digits. The first bad character gives null, never a half-filled game. The
 * digits hold only right and down passages; a last pass over the board derives left and up.
 */
#include "library/game_line.h"

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::unique_ptr<Game> parseGameLine(std::string_view line)
{
    line = line.substr(0, line.find('\0'));
    // Reading past the end gives the terminator, which no field accepts.
    auto at = [&line](std::size_t i) { return i < line.size() ? line[i] : '\0'; };

    const char sizeChar = at(0);
    if (sizeChar != '3' && sizeChar != '5' && sizeChar != '7')
        return nullptr;
    const int n = sizeChar - '0';
    auto game = std::make_unique<Game>(n);

    std::int8_t* const fields[12] = {
        &game->startY[0], &game->startX[0], &game->startY[1], &game->startX[1],
        &game->startY[2], &game->startX[2], &game->goalY[0],  &game->goalX[0],
        &game->goalY[1],  &game->goalX[1],  &game->goalY[2],  &game->goalX[2],
    };
    for (int i = 0; i < 12; ++i) {
        const int value = at(static_cast<std::size_t>(1 + i)) - '0';
        // A line that ends too soon fails here too: '\0' - '0' is negative.
        if (value < 0 || value >= n)
            return nullptr;
        *fields[i] = static_cast<std::int8_t>(value);
    }

    const std::size_t cells = static_cast<std::size_t>(n * n);
    // The odd cell count leaves the last cell, which could open nowhere, without a digit: 9 cells
    // give 4.
    const std::size_t digits = cells / 2;
    Board& board = game->board;
    for (std::size_t k = 0; k < digits; ++k) {
        const int h = hexDigitValue(at(13 + k));
        if (h < 0)
            return nullptr;
        // At k = 1, 'b' is 11: 11 / 4 = 2 opens cell 2 downward, 11 % 4 = 3 opens cell 3 right and
        // down.
        board[2 * k] |= static_cast<std::uint8_t>(h / 4);
        board[2 * k + 1] |= static_cast<std::uint8_t>(h % 4);
    }

    std::size_t nameStart = 13 + digits;
    while (nameStart < line.size() && (line[nameStart] == ' ' || line[nameStart] == '\t'))
        ++nameStart;
    game->name = std::string(line.substr(std::min(nameStart, line.size())));

    // Drop the passages that would lead off the board, then pair every passage with its
    // reverse half in the neighbour.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            std::uint8_t& cell = board[static_cast<std::size_t>(x + y * n)];
            // Dropped before pairing: a right passage left in the last column would mark the next
            // row's first cell, and one down from the last row would write past the board.
            if (x == n - 1)
                cell &= static_cast<std::uint8_t>(~PassRight);
            if (y == n - 1)
                cell &= static_cast<std::uint8_t>(~PassDown);
            if (cell & PassRight)
                board[static_cast<std::size_t>(x + 1 + y * n)] |= PassLeft;
            if (cell & PassDown)
                board[static_cast<std::size_t>(x + (y + 1) * n)] |= PassUp;
        }
    }
    return game;
}
