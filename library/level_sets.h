#pragma once
// What Level sets offers: the built-in levels, the sets that ship with the game
// (shipped_level_sets.h) and every ".tevrin" file in the player's levels folder
// (<data folder>/levels/, platform/data_folder.h), each with its title, author, board size and
// the player's progress in it.
//
// A level set is a game file with a title: lines at the top of the file (before its first game
// line) that begin with '#' may carry "# Title: …" and "# Author: …". Every other line beginning
// with '#' is a comment. A game file without a title line is titled by its file name without
// ".tevrin". Load skips such lines as it skips every line that is no game, so every old file
// reads as before.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/work_progress.h"
#include "library/game_file.h"

// The title lines of a game file's top.
struct LevelSetHeader {
    std::string title;   // the bytes after "# Title:", blanks around them dropped; empty: none
    std::string author;  // the same for "# Author:"
    bool operator==(const LevelSetHeader&) const = default;
};
// The title lines of the text's top, up to its first line that does not begin with '#' (blank
// lines skipped; a byte-order mark and the CR of CR LF line ends are no part of a line). Blanks
// may stand between the '#' and the word, which may be in any case ("#Title:", "# title:"); the
// first title and the first author that are not empty count. Only the first 64 KB of a text
// are looked at, so a longer title keeps what lies within them; a title or an author of any
// bytes is taken as it is, for the window to decode and elide as it does names.
LevelSetHeader readLevelSetHeader(std::string_view text);

enum class LevelSetKind {
    BuiltIn,  // the 20 built-in levels
    Shipped,  // one of shippedLevelSets(), by its id
    File,     // a game file of the levels folder, by its path
};

// One set Level sets shows, before its file is read.
struct LevelSetEntry {
    LevelSetKind kind = LevelSetKind::BuiltIn;
    std::string id;    // Shipped: the set's id; File: the file's path in the system's bytes
    std::string name;  // File: the file's name without ".tevrin"; else empty
    bool operator==(const LevelSetEntry&) const = default;
};

// The built-in levels, the shipped sets in their order, then the folder's ".tevrin" files
// (regular files and links to them, not hidden ones) sorted by name. A folder that is missing or
// cannot be read adds nothing.
std::vector<LevelSetEntry> listLevelSets(const std::string& levelsFolder);
// <data folder>/levels
std::string playersLevelsFolder();

// What a set's reading found, for its row in Level sets.
struct LevelSetSummary {
    bool usable = false;  // it holds games and can be chosen
    std::string why;      // not usable: why, in the words of "Bad file!" ("no game in it", ...)
    std::string title;    // its "# Title:", else the built-in levels' or the file's own name
    std::string author;   // its "# Author:"; may be empty
    int size = 0;         // 3, 5 or 7 when every game has that size; 0 for a mix
    int games = 0;
    int solved = 0;       // games with a best time
    int optimal = 0;      // of those, games won in their shortest number of moves
    int withMoves = 0;    // games with a record of their fewest moves: "optimal" means something
    bool operator==(const LevelSetSummary&) const = default;
};

// Reads the set and the player's records of its games (the best times' store, any thread).
// A cancelled `progress` ends the reading early with an unusable summary.
LevelSetSummary summarizeLevelSet(const LevelSetEntry& entry, WorkProgress* progress = nullptr);

// The games of the set as Load reads a game file (a shipped set from its bytes, through the
// same reader: readGameText in library/game_file.h), the built-in levels as built; the file's
// header in `header`.
GameFileResult readLevelSet(const LevelSetEntry& entry, LevelSetHeader& header, WorkProgress* progress = nullptr);
// The title a set is shown and named by: its "# Title:", else the file's name without
// ".tevrin" (`fileName` may be a path), else, for the built-in levels, "Built-in levels" in the
// player's language.
std::string levelSetTitle(const LevelSetHeader& header, LevelSetKind kind, std::string_view fileName);
// The same for a set Level sets lists: a file by its path, a shipped set by its own file name.
std::string levelSetTitleOf(const LevelSetEntry& entry, const LevelSetHeader& header);
