#pragma once
// Game > Statistics: what the player has done with the game in play, the games of the list and
// every game, and a chart of the game's wins over time. It shows what it is given and asks for
// nothing but where to export the history of wins.

#include <QDialog>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "library/statistics_view.h"
#include "platform/outcome.h"

// Writes the history of wins as a CSV file at the path the player chose.
using ExportWins = std::function<Outcome(const std::string& path)>;

// The texts the dialog shows, in the player's language, block by block.
struct StatisticsRow {
    QString label;  // "Won"
    QString value;  // "5"
    bool operator==(const StatisticsRow&) const = default;
};
// One of the game's three places: its time and name, and its count of moves (under "Fewest
// moves") and name; an empty place shows a dash and no name.
struct StatisticsPlace {
    QString time;
    QString timeName;
    QString moves;
    QString movesName;
    bool optimal = false;  // its moves are the shortest solution's
    bool operator==(const StatisticsPlace&) const = default;
};
struct StatisticsTexts {
    QString gameName;    // as the game shows it
    std::vector<StatisticsRow> game;
    std::array<StatisticsPlace, 3> places;
    QString optimalNote;  // what the mark of an optimal place means; empty when none is
    QString shortest;    // "Shortest solution: 14 moves" or "No solution known"
    std::vector<StatisticsRow> list;
    std::vector<StatisticsRow> all;
    std::vector<QString> notes;  // what the reading of the history did not manage
};
StatisticsTexts statisticsTexts(const StatisticsView& view);

class QLabel;
class WinChart;

class CStatisticsDlg : public QDialog {
    Q_OBJECT

public:
    // Without a parent the dialog belongs to the main window, over which it is centred.
    CStatisticsDlg(const StatisticsView& view, ExportWins exportTo, QWidget* parent = nullptr);

    // Asks for the file (the save dialog, "tevrin-wins.csv" offered) and exports the history
    // there, telling a failure in a box with its reason.
    void OnExport();

    // The modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal() { return exec(); }

    StatisticsTexts m_texts;
    ExportWins m_exportTo;
    WinChart* m_chart = nullptr;
};

// Shows the statistics modally, over the main window; its Export… button asks for a file (the
// save dialog) and hands it to `exportTo`, telling a failure in a box.
void showStatistics(const StatisticsView& view, const ExportWins& exportTo);
