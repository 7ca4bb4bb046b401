#pragma once
// The game list, the 20 built-in levels and the start of any game.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/board.h"

// The games the player can choose from, in the order the Select game dialog shows them.
// Owns its games.
using GameList = std::vector<std::unique_ptr<Game>>;
extern GameList gameList;

// 12-bit layout masks of the built-in 3 x 3 levels; bit k set opens inner passage k.
extern const std::array<int, 20> levelMasks;

// Mirror about the diagonal (0, 0)-(2, 2) and about (2, 0)-(0, 2); each is its own inverse and
// both together are the half turn.
int transposeMask(int mask);
int antiTransposeMask(int mask);

// The layout of a drawn number r: bit 0 transposes, then bit 1 anti-transposes.
int variantMask(int mask, int r);

// Opens the passages of a layout mask on a 3 x 3 board of 9 bytes, setting both halves.
void setLayoutPassages(Board& board, int mask);

// A new 3 x 3 Game from a mask, balls of colour c on (c, c), slots on (2 - c, 2 - c).
std::unique_ptr<Game> makeLevelGame(int mask);

// The 20 built-in levels named "Level 1" to "Level 20", in their order, as a list of their own.
GameList makeBuiltInLevels();
// Appends makeBuiltInLevels() to the game list. Call on an empty list only.
void buildLevelList();
void freeGameList();

// Grows each time the list is emptied or the built-in levels are put in it, so that what was
// worked out for one list (its best times) is known not to belong to the next.
std::uint64_t gameListVersion();

// Index of the first game of the list whose bestTime is 0 (not solved yet), or -1 when every
// game has a time.
int firstUnsolvedGame();

// Makes the game the one being played: with a mask, a random variant of the level; otherwise
// a copy of its board and positions. Fills board, boardSize, the three ball sets and both codes.
void startGame(const Game& game);
// One number from std::rand picks the variant.
void startLevelVariant(int mask);
void startLevelLayout(int mask);
