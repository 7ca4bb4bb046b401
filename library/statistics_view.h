#pragma once
// Everything Game > Statistics shows, gathered by the game before the dialog opens: the game in
// play's tables and counts, the list's, and what the history of wins says
// (library/win_statistics.h). Plain values: the dialog reads nothing else.

#include <cstddef>
#include <string>

#include "library/best_moves.h"
#include "library/best_times.h"
#include "library/play_counts.h"
#include "library/win_statistics.h"

struct StatisticsView {
    std::string gameName;     // bytes as the game gives them
    BestTable times;          // the game's three best times with names
    MovesTable moves;         // its fewest moves with names
    int shortest = -1;        // its shortest solution; -1: none
    PlayCounts gamePlays;     // the game's plays begun and the time they took
    PlayCounts listPlays;     // the same over the list
    std::size_t listGames = 0;
    std::size_t listSolved = 0;   // games of the list with a best time
    std::size_t listOptimal = 0;  // games of the list solved in their shortest number of moves
    WinStatistics wins;       // from the history of wins
    bool blackAndWhite = false;   // the colour mode the chart is drawn in
};
