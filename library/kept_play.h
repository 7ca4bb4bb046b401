#pragma once
// The play in progress as the game keeps it between runs: the game as it is played (a
// built-in level's variant, every mirror and turn made), the key its best times are stored
// under, the list it came from and its place there, every position Undo, Redo and an undone
// Restart can reach, the clock, and the view's turn. It is a text of a few short lines,
// written whole by the game (platform/play_record_file.h) and read back at the next start,
// where a record is taken only when every part of it checks out: it may be anything at all,
// a file cut short, hand-edited or written by a later version of the game.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state_code.h"
#include "platform/outcome.h"

// A record larger than this is refused unread: 64 MB, some nine million positions.
inline constexpr std::size_t maxKeptPlayBytes = 64u << 20;
// The longest time a record's clock may show: what a win can store.
inline constexpr std::int64_t maxKeptClockSeconds = 2'147'483'647;
// The most turns of the view a record may hold.
inline constexpr int maxKeptViewTurns = 1'000'000;

// The positions of the play as PlayHistory holds them (app/play_history.h), every code a
// position of the board as played.
struct KeptHistory {
    // What Redo brings back: a position Undo took away, or a Restart Undo took back.
    struct RedoStep {
        StateCode position = 0;  // 0 for a Restart
        bool restart = false;
        bool operator==(const RedoStep&) const = default;
    };
    std::vector<StateCode> positions;               // oldest first; the first is the start
    std::vector<RedoStep> redo;                     // the last undone at the back
    std::vector<std::vector<StateCode>> restartedFrom;  // the plays Restart ended, the last at the back
    bool operator==(const KeptHistory&) const = default;
};

// Where the list of the game in play came from.
enum class KeptList {
    BuiltIn,  // the 20 built-in levels
    File,     // a game file, read afresh from its path at the next start
    Shipped,  // a level set shipped with the game (library/shipped_level_sets.h), by its id
};

struct KeptPlay {
    std::string layout;  // the game as played, from its start: a game line without its name
    std::string name;    // the game's name, its bytes as the line gave them
    std::string key;     // the key its best times are stored under (library/game_key.h)
    KeptList list = KeptList::BuiltIn;
    std::string listFile;  // KeptList::File: the game file's path in the system's bytes;
                           // KeptList::Shipped: the set's id (lower-case letters, digits, '-')
    int place = -1;        // the game's index in its list; -1 when it is not in the list
    KeptHistory history;
    std::int64_t seconds = 0;  // what the clock showed
    bool paused = false;
    bool helped = false;  // Hint or Solve was used: a win stores no time
    bool won = false;     // the play was won: nothing of it is to come back but its list
    int viewTurns = 0;    // turns of the view (app/display_options.h), each viewTurnStep degrees
    bool operator==(const KeptPlay&) const = default;
};

// The record's text: a title line with the version of the form ("Tevrin play 1"), one line per
// part in a fixed order, and a last line with a check of every byte before it (FNV-1a 64, in
// hex), so that a record cut short or changed is known; library/kept_play.cpp shows the lines.
// Any bytes of the name and of the path are kept exactly (percent-encoded). A Restart step is
// written as such whatever its `position` holds. It writes any play; only a sound one reads back.
std::string writeKeptPlay(const KeptPlay& play);

// Reads a record written by writeKeptPlay. A failure says why in the player's words (the
// record is empty, too large, cut short or damaged, was written by a later version, its game
// is not a game, its key does not fit the game, its positions do not follow the rule of the
// moves, its clock, its turns or its place are out of range, its game file's path is empty or
// holds a NUL byte) and leaves `play` as it was. A record taken is one the game can play on:
// the layout is a game line without a name, the key is what buildGameKey gives for a game of
// the same size, the first position is the layout's start and every later one, also in the
// plays Restart ended and along what Redo brings back, is one move from the one before it and
// differs from it; a play Restart ended has moved (two positions at least), and so has the
// play a Restart step of Redo would end. The place is -1 or more, the clock 0 to
// maxKeptClockSeconds, the turns 0 to maxKeptViewTurns. A record taken is the one text of its
// play: writeKeptPlay gives back the same bytes. It reads no byte beyond `bytes` and allocates
// no more than a few times their size; a record over maxKeptPlayBytes is refused unread.
Outcome readKeptPlay(std::string_view bytes, KeptPlay& play);
