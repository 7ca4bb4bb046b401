#include "library/best_times.h"

#include <algorithm>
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
        game->bestTime = profileReadInt(scoreSection, timeName(key, 0), 0);
        game->bestName = profileReadString(scoreSection, playerName(key, 0), emptyName);
    }
}

BestTable readBestTable(const std::string& key)
{
    BestTable table;
    for (int r = 0; r < 3; ++r) {
        table.times[r] = profileReadInt(scoreSection, timeName(key, r), 0);
        table.names[r] = profileReadString(scoreSection, playerName(key, r), emptyName);
    }
    return table;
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

void writeBestTable(const std::string& key, const BestTable& table, int place)
{
    for (int r = place; r >= 0 && r < 3 && table.times[r] != 0; ++r) {
        profileWriteInt(scoreSection, timeName(key, r), table.times[r]);
        profileWriteString(scoreSection, playerName(key, r), table.names[r]);
    }
}
