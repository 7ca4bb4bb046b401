#pragma once
// How far the player has come through a list of games, as Select game's caption tells it:
// "Select game — 12 of 20 solved, 5 optimal".

#include <QString>
#include <cstddef>

#include "library/solvability.h"

struct GameProgress {
    std::size_t games = 0;
    std::size_t solved = 0;   // games with a best time (bestTime not 0)
    std::size_t optimal = 0;  // games whose fewest moves are their shortest solution (bestOptimal)
};

// One pass over the whole list, as its best times and fewest moves were last read; the dialog
// counts once as it opens, never per paint, so a list of a million games costs one walk.
GameProgress countProgress(GameSpan games);

// The dialog's title with the counts after it; the title alone for an empty list, where there
// is nothing to count.
QString progressCaption(const QString& title, const GameProgress& progress);
