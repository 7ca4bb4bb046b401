#pragma once
// Game > Statistics: what the player has done with the game in play, the games of the list and
// every game, and a chart of the game's wins over time. It shows what it is given and asks for
// nothing but where to export the history of wins.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "library/statistics_view.h"
#include "platform/outcome.h"

// Writes the history of wins as a CSV file at the path the player chose.
using ExportWins = std::function<Outcome(const std::string& path)>;

// Shows the statistics modally, over the main window; its Export… button asks for a file (the
// save dialog) and hands it to `exportTo`, telling a failure in a box.
void showStatistics(const StatisticsView& view, const ExportWins& exportTo);
