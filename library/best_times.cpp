#include "library/best_times.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/levels.h"
#include "library/game_key.h"
#include "platform/profile.h"

namespace {

constexpr const char* scoreSection = "score";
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

void readBestTimes()
{
    // Looked up in the order of their keys: the profile keeps its values sorted by name, so
    // neighbouring look-ups then touch neighbouring memory, which keeps a list of 100,000 games
    // from paying a cache miss on every value.
    std::vector<std::pair<std::string, Game*>> byKey;
    byKey.reserve(gameList.size());
    for (auto& game : gameList)
        byKey.emplace_back(buildGameKey(*game), game.get());
    std::sort(byKey.begin(), byKey.end());
    for (const auto& [key, game] : byKey) {
        game->bestTime = storedTime(key, 0);
        game->bestName = profileReadString(scoreSection, playerName(key, 0), emptyName);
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
    std::stable_sort(order.begin(), order.end(), [&table](int a, int b) {
        const int ta = table.times[a] == 0 ? INT_MAX : table.times[a];
        const int tb = table.times[b] == 0 ? INT_MAX : table.times[b];
        return ta < tb;
    });
    BestTable ordered;
    for (int r = 0; r < 3; ++r) {
        ordered.times[r] = table.times[order[r]];
        ordered.names[r] = table.names[order[r]];
    }
    return ordered;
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

// The names of empty places are no part of a table.
bool sameTable(const BestTable& a, const BestTable& b)
{
    if (a.times != b.times)
        return false;
    for (int r = 0; r < 3; ++r)
        if (a.times[r] != 0 && a.names[r] != b.names[r])
            return false;
    return true;
}

}  // namespace

ProfileSave writeBestTable(const std::string& key, const BestTable& table, int place)
{
    if (profileSaveUnderWay()) {
        setTable(key, table, place, false);
        return {};
    }
    return confirmBestTable(key, table, place, profileWrite([&] { setTable(key, table, place, false); }));
}

ProfileSave confirmBestTable(const std::string& key, const BestTable& table, int place, const ProfileSave& save)
{
    if (!save.saved || sameTable(readBestTable(key), table))
        return save;
    // Reading could not see what the save brought in: a hand edit that spells the same value
    // twice (an escaped "/" in a key of another section, say), which the save merged in. The
    // table is written again with every empty place marked, which settles it.
    return profileWrite([&] { setTable(key, table, place, true); });
}
