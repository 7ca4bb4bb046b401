#pragma once
// How often each game was played and for how long, in the profile's section "played" under the
// game's key K: K + "s" the plays of it that had a move, K + "t" the seconds their clocks showed
// when they ended (a win, or another game begun). A play kept for the next start is not over:
// it is counted once, when it ends in that run or a later one.

#include <cstdint>
#include <string>

#include "core/levels.h"
#include "platform/outcome.h"

struct PlayCounts {
    int started = 0;
    std::int64_t seconds = 0;
};

// The counts of `key`; garbage, negative or huge values read as 0.
PlayCounts readPlayCounts(const std::string& key);
// The sums over every game of `games` (its keys counted once each), in one pass over the
// section.
PlayCounts readPlayCountsOf(const GameList& games);
// A play of `key` ended after `seconds`: one more play and its seconds, in a save of the
// profile (profileWrite) or one of its own.
Outcome countEndedPlay(const std::string& key, std::int64_t seconds);
