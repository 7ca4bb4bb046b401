#include "library/win_record.h"

#include <cassert>
#include <string_view>
#include <tuple>

#include "platform/profile.h"

namespace {

// A report with the table as the file holds it now, the time placed nowhere yet.
WinReport reportAsStored(const std::string& key, const std::string& gameName, int seconds, int moves,
                         int shortest)
{
    // Another copy of the game may have stored times since this run read the file.
    profileRefresh();
    WinReport report;
    report.key = key;
    report.gameName = gameName;
    report.seconds = seconds;
    report.table = readBestTable(key);
    report.moves = moves;
    report.shortest = shortest;
    report.movesTable = readMovesTable(key, shortest);
    report.lastName = lastWinnerName();
    return report;
}

constexpr std::string_view noName = "...";

}  // namespace

std::string lastWinnerName()
{
    std::string name = profileReadString("game", "lastname", noName);
    return name.empty() ? std::string(noName) : name;
}

WinReport reportWin(const std::string& key, const std::string& gameName, int seconds, int moves, int shortest)
{
    WinReport report = reportAsStored(key, gameName, seconds, moves, shortest);
    report.place = placeNewTime(report.table, seconds);
    report.movesPlace = placeNewMoves(report.movesTable, moves);
    return report;
}

WinReport reportHelpedWin(const std::string& key, const std::string& gameName, int seconds, int moves,
                          int shortest)
{
    WinReport report = reportAsStored(key, gameName, seconds, moves, shortest);
    report.helped = true;
    return report;
}

WinStored storeWin(const WinReport& report, const std::string& name)
{
    assert(report.place >= -1 && report.place < 3);
    assert(report.movesPlace >= -1 && report.movesPlace < 3);
    WinStored stored;
    if (report.helped || (report.place < 0 && report.movesPlace < 0))
        return stored;
    const bool nameGiven = !name.empty() && name != noName;
    // The time and the moves in one save: another copy of the game never sees one without the
    // other, and a win costs one write of the file.
    stored.save = profileWrite([&] {
        BestTable table = readBestTable(report.key);
        const int place = report.place >= 0 ? placeNewTime(table, report.seconds) : -1;
        stored.place = place;
        if (place >= 0 && report.seconds > 0) {
            stored.attempted = true;
            table.names[static_cast<std::size_t>(place)] = name;
            // The whole table, not only the places from the new one on: reading puts a table
            // that a hand edit left out of order back in order, and the file must hold what was
            // shown. Made inside this save, it joins it: the outcome that counts is the save's.
            std::ignore = writeBestTable(report.key, table, 0);
            stored.table = table;
        }
        // Read afresh for the same reason as the times, with the shortest the win knows.
        MovesTable moves = readMovesTable(report.key, report.shortest);
        const int movesPlace = report.movesPlace >= 0 ? placeNewMoves(moves, report.moves) : -1;
        stored.movesPlace = movesPlace;
        if (movesPlace >= 0) {
            stored.movesAttempted = true;
            moves.names[static_cast<std::size_t>(movesPlace)] = name;
            std::ignore = writeMovesTable(report.key, moves, 0);
            stored.movesTable = moves;
        }
        if ((stored.attempted || stored.movesAttempted) && nameGiven)
            profileSetString("game", "lastname", name);
    });
    if (stored.attempted)
        stored.save = confirmBestTable(report.key, stored.table, 0, stored.save);
    return stored;
}
