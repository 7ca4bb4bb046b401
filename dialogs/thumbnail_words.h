#pragma once
// What a screen reader reads for a game of the Select game dialog: the thumbnail's texts and
// its badge as one line, since its picture cannot be read.

#include <QString>

#include "core/board.h"

// "Level 3, best time 00:01:07, Maximilian"; once the fewest moves are known, "Level 3, solved,
// best time 00:01:07, Maximilian, fewest moves 14", or "solved in the fewest moves" for a game
// whose fewest moves are its shortest solution (the badge's star); "Level 3, no best time" for
// a game not solved yet; "Level 3, no solution" for a game known to have none, as the
// thumbnail shows it in place of the time.
QString thumbnailAccessibleName(const Game& game, bool noSolution);
