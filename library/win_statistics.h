#pragma once
// What Statistics shows of the wins, read from the history (library/win_history.h) in one pass:
// for the game in play, for the games of the list and for every game, the longest run of days
// with a win, the runs of daily games won, and the wins of the game in play for its chart. Any thread; it reads no profile.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/local_days.h"
#include "library/win_history.h"

struct WinTotals {
    int won = 0;               // wins without help
    int helped = 0;            // wins with Hint or Solve
    int optimal = 0;           // wins without help in the game's shortest number of moves
    std::int64_t seconds = 0;  // the time of every win, helped or not
    bool operator==(const WinTotals&) const = default;
};

// One win of the game in play, for its chart.
struct WinPoint {
    std::int64_t when = 0;  // UTC seconds
    int seconds = 0;
    int moves = 0;
    bool helped = false;
    bool optimal = false;
    bool operator==(const WinPoint&) const = default;
};

struct WinStatistics {
    WinTotals game;   // of the game in play
    WinTotals list;   // of the games of the list
    WinTotals all;    // of every game
    std::vector<WinPoint> gameWins;  // the game in play's, in the order they were won
    int longestDayRun = 0;           // the most days one after the other with a win (any game)
    // Daily games won without help, counted by the dates in their names: the most dates one
    // after the other, and the run that ends today or yesterday (0 when neither was won, or
    // when no today was given).
    int longestDailyRun = 0;
    int currentDailyRun = 0;
    WinHistoryReading reading;       // what the read found: lines read and skipped, failures
};

// Reads the history once. `gameKey` is the game in play's key; `listKeys` the keys of the list
// (any order, repeats allowed); `offsetOf` the zone days are counted in, asked from several
// threads at once; `today` the player's local day (days since 1970-01-01) the current run of
// daily games ends at. The cost grows with the history and the list, nothing more.
WinStatistics readWinStatistics(const std::string& gameKey, const std::vector<std::string>& listKeys,
                                const UtcOffsetOf& offsetOf = utcOffsetOfSystem,
                                std::optional<std::int64_t> today = std::nullopt);
