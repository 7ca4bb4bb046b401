#pragma once
// The record of one win, in two steps around the Congratulations dialog: reportWin reads the
// game's best times as they stand and places the new time among them, for the dialog to show;
// storeWin then stores the time with the name the winner gave. The play controller runs both;
// the dialog only shows the report and returns the name.
//
// Another copy of the game may store a time of the same game while the dialog is open. So the
// store does not write the report's table back: under the profile's lock it reads the table
// afresh, places the time there again and writes that. Both times are kept, in order; the new
// row may then differ from the one the dialog showed, and the name goes with the time.

#include <string>

#include "library/best_moves.h"
#include "library/best_times.h"

struct WinReport {
    std::string key;       // the game's key, under which the times are stored
    std::string gameName;  // bytes as the game line gave them
    int seconds = 0;       // the new time; 0 is shown but never stored
    BestTable table;       // as read when the win was reported, the new time placed in it
    int place = -1;        // 0 to 2: the place of the new time, named "..."; -1: not among the best
    bool helped = false;   // Hint or Solve was used: the time is shown but never stored
    std::string lastName = "...";  // the name a winner gave at the last win stored, for the box
    int moves = 0;          // the moves of the win
    int shortest = -1;      // the game's shortest solution; -1 when it has none known
    MovesTable movesTable;  // the fewest moves as read at the win, the new count placed in it
    int movesPlace = -1;    // 0 to 2: the place of the new count; -1: not among the fewest
};

// The profile's "game"/"lastname": the name given at the last win whose time was stored, so
// that the next win's box holds it. "..." when none was ever given.
std::string lastWinnerName();

// Reads the best times and the fewest moves of `key` as the file holds them now and places
// `seconds` and `moves` among them; `shortest` is the game's shortest solution.
WinReport reportWin(const std::string& key, const std::string& gameName, int seconds, int moves = 0,
                    int shortest = -1);
// A win with help: the tables as the file holds them now, the time and the moves placed nowhere.
WinReport reportHelpedWin(const std::string& key, const std::string& gameName, int seconds, int moves = 0,
                          int shortest = -1);

struct WinStored {
    bool attempted = false;  // the time was among the best when the store read the table
    int place = -1;          // where it went then
    BestTable table;         // the table written, when it was
    bool movesAttempted = false;  // the moves were among the fewest when the store read them
    int movesPlace = -1;
    MovesTable movesTable;        // the fewest moves written, when they were
    Outcome save;            // whether the profile was written, and why not
};

// Stores the report's time with `name` as its player where a fresh read of the table places
// it, with every place below it; nothing when it is not among the best (or is 0). The moves the
// same way in their own table, in the same single save; `name` goes to every table the win
// was placed in. A name given (neither empty nor the "..." of a cancelled box) is kept in the
// same save as the last winner's name.
WinStored storeWin(const WinReport& report, const std::string& name);
