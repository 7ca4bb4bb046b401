#pragma once
// The key under which a game's best times are stored: its line without the name, with
// lower-case passage digits, built from the Game as stored (for a built-in level, the layout
// as listed, never the variant being played). 17, 25 or 37 characters.

#include <string>
#include <string_view>

#include "core/board.h"

std::string buildGameKey(const Game& game);

// Whether buildGameKey(game) == key, without building it: what a pass over a long list asks.
bool hasGameKey(const Game& game, std::string_view key);
