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

#include "library/best_times.h"

struct WinReport {
    std::string key;       // the game's key, under which the times are stored
    std::string gameName;  // bytes as the game line gave them
    int seconds = 0;       // the new time; 0 is shown but never stored
    BestTable table;       // as read when the win was reported, the new time placed in it
    int place = -1;        // 0 to 2: the place of the new time, named "..."; -1: not among the best
    bool helped = false;   // Hint or Solve was used: the time is shown but never stored
    std::string lastName = "...";  // the name a winner gave at the last win stored, for the box
};

// The profile's "game"/"lastname": the name given at the last win whose time was stored, so
// that the next win's box holds it. "..." when none was ever given.
std::string lastWinnerName();

// Reads the best times of `key` as the file holds them now and places `seconds` among them.
WinReport reportWin(const std::string& key, const std::string& gameName, int seconds);
// A win with help: the best times as the file holds them now, the time placed nowhere.
WinReport reportHelpedWin(const std::string& key, const std::string& gameName, int seconds);

struct WinStored {
    bool attempted = false;  // the time was among the best when the store read the table
    int place = -1;          // where it went then
    BestTable table;         // the table written, when it was
    Outcome save;            // whether the profile was written, and why not
};

// Stores the report's time with `name` as its player where a fresh read of the table places
// it, with every place below it; nothing when it is not among the best (or is 0). A name given
// (neither empty nor the "..." of a cancelled box) is kept in the same save as the last
// winner's name.
WinStored storeWin(const WinReport& report, const std::string& name);
