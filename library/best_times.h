#pragma once
// The three best times of every game, kept in the profile's section "score" under the game's
// key K: K + "s" + r holds the seconds of place r (0 = best; 0 marks an empty place) and
// K + "n" + r the player's name ("..." when missing). Filled places come first, fewest seconds
// first.

#include <array>
#include <cstdint>
#include <string>

#include "core/levels.h"
#include "core/work_progress.h"
#include "library/best_moves.h"
#include "platform/outcome.h"

// The three places of one game while a win is handled; index = place.
struct BestTable {
    std::array<int, 3> times{};
    std::array<std::string, 3> names;
};

// For every game of the game list: bestTime and bestName from place 0 of its key, read by the
// same rules as readBestTable (a time of 0 or less, or no number, reads as 0; a missing name as
// "..."), and bestMoves and bestOptimal from place 0 of its fewest moves, by the rules of
// readMovesTable against the stored shortest. One pass over each section joined with the list
// by key: a list of 1,000,000 games costs a fraction of a second, not a look-up per game.
void readBestTimes();

// The same for a list that is not the game list yet: a file's games read off the window's
// thread, before they replace the list. Safe on any thread (the profile is read under its lock).
// With `progress`, the share of the section read is reported there, and a cancellation ends the
// reading early, its list's times then half read.
struct BestTimesReading {
    std::uint64_t profileReads = 0;  // profileReadCount() when the times were read
};
BestTimesReading readBestTimesOf(GameList& games, WorkProgress* progress = nullptr);
// The list that readBestTimesOf read has just become the game list: refreshBestTimes knows its
// times are read, and reads them again only after the profile was read afresh since then.
void adoptBestTimesReading(const BestTimesReading& reading);

// Before the best times of the list are shown: reads them again (readBestTimes) when they were
// never read for this list, or when the profile file was read afresh since (another copy of
// the game saved, profileRefresh); otherwise the list's records stand as they are, which a
// stored win keeps current (keepStoredTable). Returns whether it read them.
bool refreshBestTimes();

// After `table` was stored under `key`: every game of the list with that key takes its place 0,
// as a fresh read would give it. One pass over the list, comparing each record's key as it
// would be built, without building it (hasGameKey).
void keepStoredTable(const std::string& key, const BestTable& table);
// The same after fewest moves were stored: bestMoves and bestOptimal from place 0.
void keepStoredMoves(const std::string& key, const MovesTable& table);

// A time stored as 0 or less, or as no number, reads as an empty place; the places come ordered,
// filled ones first, fewest seconds first.
BestTable readBestTable(const std::string& key);

// Whether two tables hold the same places. The names of empty places are no part of a table: a
// save writes no name for them.
bool sameTable(const BestTable& a, const BestTable& b);

// Places a new time t: the first place whose time is empty or greater than t (a tie keeps its
// place and t goes after it). The entries below move down, the third drops out, and the new
// entry gets the name "...". Returns the place, or -1 when t is not among the best and the
// table is unchanged.
int placeNewTime(BestTable& table, int t);

// Writes places from `place` on, up to the first empty one, in one save of the profile; the
// better places are not rewritten. A time of 0 is never stored: the writing stops at once at its
// own entry. A place that the table holds empty but the file does not (only a file edited by
// hand does that) is marked empty with 0. Inside a larger save (profileWrite) it is written with
// that save.
Outcome writeBestTable(const std::string& key, const BestTable& table, int place);

// After a save of a table (`save`, of writeBestTable's places from `place`): when the file now
// reads otherwise than the table, which only a hand-edited file can make happen, the table is
// saved once more with every empty place marked 0. Returns the save that counts.
Outcome confirmBestTable(const std::string& key, const BestTable& table, int place, const Outcome& save);
