#pragma once
// The game the program starts with: the game line of the command line when it is one,
// otherwise the first game of the game list that has no best time yet, or the last game when
// every one has.

#include <memory>
#include <string_view>

#include "core/board.h"

// commandLine: the program's positional words joined by single blanks, empty when there are
// none. A game parsed from it is handed to lineGame, which the caller keeps (it is not added to
// the game list), the best times are not read and -1 is returned. Otherwise the best times are
// read into the game list, which must not be empty, and the index of its game is returned.
int chooseFirstGame(std::string_view commandLine, std::unique_ptr<Game>& lineGame);
