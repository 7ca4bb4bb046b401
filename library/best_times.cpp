#include "library/best_times.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/levels.h"
#include "library/game_key.h"
#include "library/key_index.h"
#include "platform/profile.h"

namespace {

constexpr const char* scoreSection = "score";
constexpr const char* movesSection = "moves";
constexpr const char* emptyName = "...";

std::string timeName(const std::string& key, int place) { return key + "s" + std::to_string(place); }
std::string playerName(const std::string& key, int place) { return key + "n" + std::to_string(place); }

// A stored time that no win can have given (0 or less, or no number at all) is an empty place:
// shown as empty, and never first for ever.
int storedTime(const std::string& key, int place)
{
    return std::max(0, profileReadInt(scoreSection, timeName(key, place), 0));
}

}  // namespace

namespace {

// What the list's records were last read for: the list and the run's copy of the profile.
struct ListReading {
    bool done = false;
    std::uint64_t listVersion = 0;
    std::size_t listSize = 0;
    const void* listData = nullptr;
    std::uint64_t profileReads = 0;
    bool operator==(const ListReading&) const = default;
};
ListReading lastReading;

ListReading readingNow(std::uint64_t profileReads)
{
    return {true, gameListVersion(), gameList.size(), gameList.data(), profileReads};
}

// The games of the list by key, their records cleared for the read: each record is visited
// once here.
KeyIndex indexOfGames(GameList& games)
{
    KeyIndex index;
    index.reserve(games.size(), games.size() * 37);
    for (auto& game : games) {
        index.add(buildGameKey(*game));
        game->bestTime = 0;
        game->bestName = emptyName;
        game->bestMoves = 0;
        game->bestOptimal = false;
    }
    return index;
}

// Place 0 of the fewest moves into the list's records, in one pass over the section "moves" by
// the rules of readMovesTable: K + "m0" and K + "p" are taken as they come (the names are in
// order, so a key's "p" follows its "m0"), and a count below the stored shortest is dropped at
// the end, when both are known.
void readFewestMovesOf(GameList& games, const KeyIndex& index, WorkProgress* progress)
{
    // The stored shortest of each game that has one; 0: none.
    std::vector<int> shortest;
    std::string lastKey;
    std::uint32_t lastFound = KeyIndex::none;
    profileReadSection(movesSection, [&](std::string_view name, std::string_view value) {
        if (progress && progress->cancelled())
            return;
        std::string_view key;
        if (name.size() >= 2 && name.back() == 'p')
            key = name.substr(0, name.size() - 1);
        else if (name.size() >= 3 && name.substr(name.size() - 2) == "m0")
            key = name.substr(0, name.size() - 2);
        else
            return;
        if (key != lastKey) {
            lastKey = key;
            lastFound = index.find(key);
        }
        if (lastFound == KeyIndex::none)
            return;
        const int stored = profileNumberOf(value, 0);
        const int count = stored > 0 && stored <= maxStoredMoves ? stored : 0;
        if (name.back() == 'p' && shortest.empty())
            shortest.assign(index.size(), 0);
        for (std::uint32_t i = lastFound; i != KeyIndex::none; i = index.next(i)) {
            if (name.back() == 'p')
                shortest[i] = count;
            else
                games[i]->bestMoves = count;
        }
    });
    if (shortest.empty())
        return;
    for (std::size_t i = 0; i < games.size(); ++i) {
        Game& game = *games[i];
        if (game.bestMoves < shortest[i])
            game.bestMoves = 0;
        game.bestOptimal = game.bestMoves != 0 && game.bestMoves == shortest[i];
    }
}

}  // namespace

BestTimesReading readBestTimesOf(GameList& games, WorkProgress* progress)
{
    const KeyIndex index = indexOfGames(games);
    std::uint64_t values = 0;
    // The names come in order, so a key's "n0" and "s0" follow each other: the second reuses
    // the first one's look-up.
    std::string lastKey;
    std::uint32_t lastFound = KeyIndex::none;
    // Only place 0 is read: the value names of place 0 end in "s0" and "n0" after the key.
    BestTimesReading reading{profileReadCount()};
    profileReadSection(scoreSection, [&](std::string_view name, std::string_view value) {
        // The section cannot be left early; a cancelled reading skips the rest cheaply.
        if (progress && progress->cancelled())
            return;
        // A guess of the section's length: a profile holds two values a game at most for the
        // games of a list, and mostly far fewer.
        if (progress && ++values % 4096 == 0)
            progress->report(values, 2 * games.size() + 1);
        if (name.size() < 3 || name[name.size() - 1] != '0')
            return;
        const char kind = name[name.size() - 2];
        if (kind != 's' && kind != 'n')
            return;
        const std::string_view key = name.substr(0, name.size() - 2);
        if (key != lastKey) {
            lastKey = key;
            lastFound = index.find(key);
        }
        std::uint32_t i = lastFound;
        if (i == KeyIndex::none)
            return;
        const int seconds = kind == 's' ? std::max(0, profileNumberOf(value, 0)) : 0;
        for (; i != KeyIndex::none; i = index.next(i)) {
            Game& game = *games[i];
            if (kind == 's')
                game.bestTime = seconds;
            else
                game.bestName = value;
        }
    });
    readFewestMovesOf(games, index, progress);
    return reading;
}

void adoptBestTimesReading(const BestTimesReading& reading) { lastReading = readingNow(reading.profileReads); }

void readBestTimes() { adoptBestTimesReading(readBestTimesOf(gameList)); }

bool refreshBestTimes()
{
    profileRefresh();
    if (lastReading == readingNow(profileReadCount()))
        return false;
    readBestTimes();
    return true;
}

void keepStoredTable(const std::string& key, const BestTable& table)
{
    for (auto& game : gameList)
        if (hasGameKey(*game, key)) {
            game->bestTime = table.times[0];
            game->bestName = table.names[0];
        }
}

void keepStoredMoves(const std::string& key, const MovesTable& table)
{
    const bool optimal = optimalTable(table);
    for (auto& game : gameList)
        if (hasGameKey(*game, key)) {
            game->bestMoves = table.moves[0];
            game->bestOptimal = optimal;
        }
}

BestTable readBestTable(const std::string& key)
{
    BestTable table;
    for (int r = 0; r < 3; ++r) {
        table.times[r] = storedTime(key, r);
        table.names[r] = profileReadString(scoreSection, playerName(key, r), emptyName);
    }
    // Filled places before empty ones, fewest seconds first, as every save leaves them; only a
    // file edited by hand can hold them otherwise, and placing a new time relies on the order.
    std::array<int, 3> order = {0, 1, 2};
    // An empty place sorts after every time, the largest one a file can hold among them.
    std::stable_sort(order.begin(), order.end(), [&table](int a, int b) {
        return std::pair(table.times[a] == 0, table.times[a]) < std::pair(table.times[b] == 0, table.times[b]);
    });
    BestTable ordered;
    for (int r = 0; r < 3; ++r) {
        ordered.times[r] = table.times[order[r]];
        ordered.names[r] = table.names[order[r]];
    }
    return ordered;
}

bool sameTable(const BestTable& a, const BestTable& b)
{
    if (a.times != b.times)
        return false;
    for (int r = 0; r < 3; ++r)
        if (a.times[r] != 0 && a.names[r] != b.names[r])
            return false;
    return true;
}

int placeNewTime(BestTable& table, int t)
{
    int place = 0;
    while (place < 3 && table.times[place] != 0 && table.times[place] <= t)
        ++place;
    if (place == 3)
        return -1;
    for (int j = 2; j > place; --j) {
        table.times[j] = table.times[j - 1];
        table.names[j] = table.names[j - 1];
    }
    table.times[place] = t;
    table.names[place] = emptyName;
    return place;
}

namespace {

// Sets the places from `place` on, up to the first empty one. With markEmpty every empty place
// after them gets the file's own mark of an empty place, 0, whatever reading found there.
void setTable(const std::string& key, const BestTable& table, int place, bool markEmpty)
{
    if (place < 0 || place > 2)
        return;
    for (int r = place; r < 3 && table.times[r] != 0; ++r) {
        profileSetInt(scoreSection, timeName(key, r), table.times[r]);
        profileSetString(scoreSection, playerName(key, r), table.names[r]);
    }
    // The empty places after the table's last filled one must read empty from the file too. A
    // file edited by hand may still hold a time there that reading passed over or moved up (a
    // time that is no number before a real one): it is marked empty. (A time of 0 placed
    // before real ones, which is never stored, leaves every place as it is.)
    int lastFilled = -1;
    for (int r = 0; r < 3; ++r)
        if (table.times[r] != 0)
            lastFilled = r;
    for (int r = std::max(place, lastFilled + 1); r < 3; ++r)
        if (markEmpty || profileReadInt(scoreSection, timeName(key, r), 0) != 0)
            profileSetInt(scoreSection, timeName(key, r), 0);
}

}  // namespace

Outcome writeBestTable(const std::string& key, const BestTable& table, int place)
{
    if (profileSaveUnderWay()) {
        setTable(key, table, place, false);
        return {};
    }
    return confirmBestTable(key, table, place, profileWrite([&] { setTable(key, table, place, false); }));
}

Outcome confirmBestTable(const std::string& key, const BestTable& table, int place, const Outcome& save)
{
    if (!save.ok() || sameTable(readBestTable(key), table))
        return save;
    // Reading could not see what the save brought in: a hand edit that spells the same value
    // twice (an escaped "/" in a key of another section, say), which the save merged in. The
    // table is written again with every empty place marked, which settles it.
    return profileWrite([&] { setTable(key, table, place, true); });
}
