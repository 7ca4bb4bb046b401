#pragma once
// Game > Statistics: what the player has done with the game in play, the games of the list and
// every game, and a chart of the game's wins over time. It shows what it is given and asks for
// nothing but where to export the history of wins.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "library/best_moves.h"
#include "library/best_times.h"
#include "library/play_counts.h"
#include "library/win_statistics.h"
#include "platform/outcome.h"

// Everything the dialog shows, gathered by the game before it opens.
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
};

// Writes the history of wins as a CSV file at the path the player chose.
using ExportWins = std::function<Outcome(const std::string& path)>;

// Shows the statistics modally, over the main window; its Export… button asks for a file (the
// save dialog) and hands it to `exportTo`, telling a failure in a box.
void showStatistics(const StatisticsView& view, const ExportWins& exportTo);
