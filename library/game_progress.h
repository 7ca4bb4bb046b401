#pragma once
// How far the player has come through a list of games: Select game's caption ("12 of 20
// solved, 5 optimal") and each row of Level sets count by this one rule.

#include <cstddef>

#include "library/solvability.h"

struct GameProgress {
    std::size_t games = 0;
    std::size_t solved = 0;     // games with a best time (bestTime not 0)
    std::size_t optimal = 0;    // games whose fewest moves are their shortest solution (bestOptimal)
    std::size_t withMoves = 0;  // games with a record of their fewest moves (bestMoves not 0)
};

// One pass over the whole list, as its best times and fewest moves were last read: a list of a
// million games costs one walk, so a caller counts once, never per paint.
GameProgress countProgress(GameSpan games);
