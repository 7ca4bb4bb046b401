#include "library/best_moves.h"

#include <algorithm>
#include <utility>

#include "platform/profile.h"

namespace {

constexpr const char* movesSection = "moves";
constexpr const char* emptyName = "...";

std::string movesName(const std::string& key, int place) { return key + "m" + std::to_string(place); }
std::string playerName(const std::string& key, int place) { return key + "n" + std::to_string(place); }
std::string shortestName(const std::string& key) { return key + "p"; }

// A count that no win can have given (no number, 0 or less, more than a place may hold) reads
// as 0, the mark of an empty place or of no shortest stored.
int plausibleCount(int stored) { return stored > 0 && stored <= maxStoredMoves ? stored : 0; }

int storedCount(const std::string& name) { return plausibleCount(profileReadInt(movesSection, name, 0)); }

}  // namespace

MovesTable readMovesTable(const std::string& key, int shortest)
{
    MovesTable table;
    table.shortest = shortest > 0 ? shortest : storedCount(shortestName(key));
    for (std::size_t r = 0; r < 3; ++r) {
        const int moves = storedCount(movesName(key, static_cast<int>(r)));
        // Fewer moves than the proven shortest solution cannot have won the game.
        table.moves[r] = moves >= table.shortest ? moves : 0;
        table.names[r] = profileReadString(movesSection, playerName(key, static_cast<int>(r)), emptyName);
    }
    // Filled places before empty ones, fewest moves first, as every save leaves them; only a hand
    // edit puts them otherwise, and placing a new count relies on the order.
    std::array<std::size_t, 3> order = {0, 1, 2};
    const auto rank = [&table](std::size_t r) { return std::pair(table.moves[r] == 0, table.moves[r]); };
    std::stable_sort(order.begin(), order.end(), [&rank](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    MovesTable ordered;
    ordered.shortest = table.shortest;
    for (std::size_t r = 0; r < 3; ++r) {
        ordered.moves[r] = table.moves[order[r]];
        ordered.names[r] = table.names[order[r]];
    }
    return ordered;
}

int placeNewMoves(MovesTable& table, int moves)
{
    // A count the table could not read back is never placed.
    if (plausibleCount(moves) == 0 || moves < table.shortest)
        return -1;
    std::size_t place = 0;
    while (place < 3 && table.moves[place] != 0 && table.moves[place] <= moves)
        ++place;
    if (place == 3)
        return -1;
    for (std::size_t j = 2; j > place; --j) {
        table.moves[j] = table.moves[j - 1];
        table.names[j] = table.names[j - 1];
    }
    table.moves[place] = moves;
    table.names[place] = emptyName;
    return static_cast<int>(place);
}

bool optimalTable(const MovesTable& table) { return table.shortest > 0 && table.moves[0] == table.shortest; }

namespace {

void setMovesTable(const std::string& key, const MovesTable& table, int place)
{
    if (place < 0 || place > 2)
        return;
    int lastFilled = -1;
    for (int r = 0; r < 3; ++r)
        if (table.moves[static_cast<std::size_t>(r)] != 0)
            lastFilled = r;
    for (int r = place; r <= lastFilled; ++r) {
        profileSetInt(movesSection, movesName(key, r), table.moves[static_cast<std::size_t>(r)]);
        profileSetString(movesSection, playerName(key, r), table.names[static_cast<std::size_t>(r)]);
    }
    // The empty places after the last filled one must read empty from the file too: a hand edit
    // may hold a count there that reading passed over or moved up.
    for (int r = std::max(place, lastFilled + 1); r < 3; ++r)
        if (profileReadInt(movesSection, movesName(key, r), 0) != 0)
            profileSetInt(movesSection, movesName(key, r), 0);
    if (table.shortest > 0)
        profileSetInt(movesSection, shortestName(key), table.shortest);
}

}  // namespace

Outcome writeMovesTable(const std::string& key, const MovesTable& table, int place)
{
    if (profileSaveUnderWay()) {
        setMovesTable(key, table, place);
        return {};
    }
    return profileWrite([&] { setMovesTable(key, table, place); });
}
