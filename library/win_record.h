#pragma once
// The record of one win, in two steps around the Congratulations dialog: reportWin reads the
// game's best times and places the new time among them, for the dialog to show; storeWin writes
// the table back with the name the winner gave. The play controller runs both; the dialog only
// shows the report and returns the name.

#include <string>

#include "library/best_times.h"

struct WinReport {
    std::string key;       // the game's key, under which the times are stored
    std::string gameName;  // bytes as the game line gave them
    int seconds = 0;       // the new time; 0 is shown but never stored
    BestTable table;       // as read when the win was reported, the new time placed in it
    int place = -1;        // 0 to 2: the place of the new time, named "..."; -1: not among the best
};

// Reads the best times of `key` and places `seconds` among them.
WinReport reportWin(const std::string& key, const std::string& gameName, int seconds);

// Stores the placed time under the report's key with `name` as its player, and every place
// below it; nothing when the time was not placed.
void storeWin(const WinReport& report, const std::string& name);
