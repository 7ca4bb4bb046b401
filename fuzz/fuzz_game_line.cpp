// Any bytes as a game line. The parser's promise: it never reads past the end of its text, and
// whatever it accepts is safe to play — every position on the board, every passage paired and
// none leading off it — and its key reads back as the same board.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "fuzz/fuzz_check.h"
#include "library/game_key.h"
#include "library/game_line.h"

namespace {

void checkBoard(const Game& game)
{
    const int n = game.size;
    FUZZ_CHECK(n == 3 || n == 5 || n == 7);
    FUZZ_CHECK(game.board.size() == static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int cell = game.board[static_cast<std::size_t>(x + y * n)];
            FUZZ_CHECK((cell & ~0x0F) == 0);
            FUZZ_CHECK(!(x == n - 1 && (cell & PassRight)) && !(x == 0 && (cell & PassLeft)));
            FUZZ_CHECK(!(y == n - 1 && (cell & PassDown)) && !(y == 0 && (cell & PassUp)));
            if (x < n - 1)
                FUZZ_CHECK(bool(cell & PassRight) == bool(game.board[static_cast<std::size_t>(x + 1 + y * n)] & PassLeft));
            if (y < n - 1)
                FUZZ_CHECK(bool(cell & PassDown) == bool(game.board[static_cast<std::size_t>(x + (y + 1) * n)] & PassUp));
        }
    for (int c = 0; c < 3; ++c)
        for (int value : {game.startX[c], game.startY[c], game.goalX[c], game.goalY[c]})
            FUZZ_CHECK(value >= 0 && value < n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto game = parseGameLine(line);
    if (!game)
        return 0;
    checkBoard(*game);

    const std::string key = buildGameKey(*game);
    FUZZ_CHECK(key.size() == 13 + game->board.size() / 2);
    const auto again = parseGameLine(key);
    FUZZ_CHECK(again && again->board == game->board && again->name.empty());

    // Play it: the moves make no bounds test of their own.
    startGame(*game);
    BallSet balls = playState.liveBalls;
    for (std::size_t i = 0; i < 16; ++i) {
        applyMove(balls, static_cast<MoveDirection>(1 + (i < size ? data[i] : i) % 4));
        for (const Ball& ball : balls)
            FUZZ_CHECK(ball.x >= 0 && ball.x < game->size && ball.y >= 0 && ball.y < game->size);
    }
    return 0;
}
