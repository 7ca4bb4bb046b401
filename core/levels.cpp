/*
 * Expands 12-bit masks into 3 x 3 boards and puts a chosen game into playState. Built-in levels go
 * from mask to Game to gameList, and building or emptying that list here raises listVersion.
 * startGame then takes one of two paths: a game with a mask is laid out afresh from a random
 * mirror of it, any other has its board and positions copied. Both end in refreshCodes, which
 * needs boardSize and both ball sets in place first.
 */
#include "core/levels.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/play_state.h"
#include "core/state_code.h"

GameList gameList;

namespace {
std::uint64_t listVersion = 0;
}  // namespace

const std::array<int, 20> levelMasks = {
    0x3CF, 0x3F5, 0x74F, 0x6F5, 0x3F7, 0x76F, 0x757, 0x3D7, 0x3F3, 0x777,
    0x3BB, 0x6F3, 0x357, 0x6EF, 0x3F9, 0x6BB, 0x77D, 0x677, 0x37C, 0x3E7,
};

namespace {

// Inner passage k of a 3 x 3 board joins cell `from` with its right or lower neighbour.
struct InnerPassage {
    int from;
    bool horizontal;
};
// The order is the bit order of the masks, and the two tables below depend on it: bit 0 joins
// cells 0 and 1, and transposed it becomes bit 2, which joins cells 0 and 3.
constexpr InnerPassage innerPassages[12] = {
    {0, true}, {1, true}, {0, false}, {1, false}, {2, false}, {3, true},
    {4, true}, {3, false}, {4, false}, {5, false}, {6, true}, {7, true},
};

// Where bit k of a mask goes under each mirror.
constexpr int transposedBit[12] = {2, 7, 0, 5, 10, 3, 8, 1, 6, 11, 4, 9};
constexpr int antiTransposedBit[12] = {9, 4, 11, 6, 1, 8, 3, 10, 5, 0, 7, 2};

// Each target table is a permutation, so no two bits land on one place and the number of open
// passages stays the same: 0x003 transposed is 0x084.
int remapBits(int mask, const int (&target)[12])
{
    int result = 0;
    for (int k = 0; k < 12; ++k)
        if (mask & (1 << k))
            result |= 1 << target[k];
    return result;
}

void setPositions(BallSet& balls, const std::int8_t (&xs)[3], const std::int8_t (&ys)[3])
{
    for (int c = 0; c < 3; ++c) {
        balls[c].x = xs[c];
        balls[c].y = ys[c];
        balls[c].color = static_cast<std::uint8_t>(c);
    }
}

void refreshCodes()
{
    // Encoding leaves both sets in the order blue, green, red; decoding the start code then puts
    // liveBalls on the start cells in the order red, green, blue.
    playState.startCode = encodeState(playState.startBalls);
    playState.goalCode = encodeState(playState.goalBalls);
    decodeState(playState.startCode, playState.liveBalls);
}

}  // namespace

int transposeMask(int mask) { return remapBits(mask, transposedBit); }
int antiTransposeMask(int mask) { return remapBits(mask, antiTransposedBit); }

int variantMask(int mask, int r)
{
    if (r & 1)
        mask = transposeMask(mask);
    if (r & 2)
        mask = antiTransposeMask(mask);
    return mask;
}

void setLayoutPassages(Board& board, int mask)
{
    for (int k = 0; k < 12; ++k) {
        if (!(mask & (1 << k)))
            continue;
        const InnerPassage& p = innerPassages[k];
        if (p.horizontal) {
            board[p.from] |= PassRight;
            board[p.from + 1] |= PassLeft;
        } else {
            board[p.from] |= PassDown;
            board[p.from + 3] |= PassUp;
        }
    }
}

std::unique_ptr<Game> makeLevelGame(int mask)
{
    auto game = std::make_unique<Game>(3);
    setLayoutPassages(game->board, mask);
    for (std::int8_t c = 0; c < 3; ++c) {
        game->startX[c] = game->startY[c] = c;
        game->goalX[c] = game->goalY[c] = static_cast<std::int8_t>(2 - c);
    }
    game->mask = static_cast<std::uint16_t>(mask);
    return game;
}

GameList makeBuiltInLevels()
{
    GameList levels;
    levels.reserve(levelMasks.size());
    for (std::size_t i = 0; i < levelMasks.size(); ++i) {
        levels.push_back(makeLevelGame(levelMasks[i]));
        levels.back()->name = "Level " + std::to_string(i + 1);
    }
    return levels;
}

void buildLevelList()
{
    ++listVersion;
    for (auto& level : makeBuiltInLevels())
        gameList.push_back(std::move(level));
}

void freeGameList()
{
    ++listVersion;
    gameList.clear();
}

std::uint64_t gameListVersion() { return listVersion; }

int firstUnsolvedGame()
{
    for (std::size_t i = 0; i < gameList.size(); ++i)
        if (gameList[i]->bestTime == 0)
            return static_cast<int>(i);
    return -1;
}

void startLevelLayout(int mask)
{
    freeBoard();
    playState.boardSize = 3;
    // setLayoutPassages only adds bits, so every cell has to begin closed.
    playState.board.assign(9, 0);
    setLayoutPassages(playState.board, mask);
    const std::int8_t diagonal[3] = {0, 1, 2};
    const std::int8_t reversed[3] = {2, 1, 0};
    setPositions(playState.startBalls, diagonal, diagonal);
    setPositions(playState.goalBalls, reversed, reversed);
    refreshCodes();
}

// The balls need no mirroring: transposing keeps the diagonal cells in place, and anti-transposing
// swaps cells 0 and 8, which only exchanges the roles of colours 0 and 2.
void startLevelVariant(int mask) { startLevelLayout(variantMask(mask, std::rand())); }

void startGame(const Game& game)
{
    if (game.mask != 0) {
        startLevelVariant(game.mask);
        return;
    }
    freeBoard();
    playState.boardSize = game.size;
    playState.board = game.board;
    setPositions(playState.startBalls, game.startX, game.startY);
    setPositions(playState.goalBalls, game.goalX, game.goalY);
    refreshCodes();
}
