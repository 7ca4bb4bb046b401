#pragma once
// The level sets that ship with the game beside the built-in levels: game files of 30 games
// each, kept in the tree as data/levels/*.tevrin, built into the program (so that they are
// there wherever it runs) and installed to share/tevrin/levels/ for players to read. The
// games were made once by scripts/make-level-sets.sh and are kept as they are.

#include <span>
#include <string_view>

struct ShippedLevelSet {
    std::string_view id;        // "seven-by-seven": what the kept play names the set by; never changes
    std::string_view fileName;  // "seven-by-seven.tevrin", as in data/levels/ and share/tevrin/levels/
    std::string_view bytes;     // the file as shipped, its "# Title:" lines included
};

// In the order Level sets shows them, easiest first.
std::span<const ShippedLevelSet> shippedLevelSets();
// The set of that id, or null.
const ShippedLevelSet* findShippedLevelSet(std::string_view id);
