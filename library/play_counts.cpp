#include "library/play_counts.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "library/game_key.h"
#include "platform/profile.h"

namespace {

constexpr const char* playedSection = "played";
// More than a player could play in a thousand lifetimes: a larger count is no count the game
// wrote, and reads as none.
constexpr std::int64_t maxSeconds = 100'000'000'000;

std::string startedName(const std::string& key) { return key + "s"; }
std::string secondsName(const std::string& key) { return key + "t"; }

// A count as the profile holds it: decimal, blanks around it ignored, 0 to `most`; 0 otherwise.
std::int64_t countOf(std::string_view text, std::int64_t most)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        return 0;
    return value;
}

int startedOf(std::string_view text) { return static_cast<int>(countOf(text, 0x7fffffff)); }
std::int64_t secondsOf(std::string_view text) { return countOf(text, maxSeconds); }

}  // namespace

PlayCounts readPlayCounts(const std::string& key)
{
    PlayCounts counts;
    counts.started = startedOf(profileReadString(playedSection, startedName(key), ""));
    counts.seconds = secondsOf(profileReadString(playedSection, secondsName(key), ""));
    return counts;
}

PlayCounts readPlayCountsOf(const GameList& games)
{
    std::unordered_set<std::string> keys;
    keys.reserve(games.size());
    for (const auto& game : games)
        keys.insert(buildGameKey(*game));
    // Each key is in the set once, and each value name once in the section: every game's counts
    // are added once however often the list holds it.
    PlayCounts sum;
    std::string key;
    profileReadSection(playedSection, [&](std::string_view name, std::string_view value) {
        if (name.size() < 2)
            return;
        const char kind = name.back();
        if (kind != 's' && kind != 't')
            return;
        key.assign(name.substr(0, name.size() - 1));
        if (!keys.contains(key))
            return;
        if (kind == 's')
            sum.started = static_cast<int>(std::min<std::int64_t>(std::int64_t{sum.started} + startedOf(value), 0x7fffffff));
        else
            sum.seconds += secondsOf(value);
    });
    return sum;
}

Outcome countEndedPlay(const std::string& key, std::int64_t seconds)
{
    return profileWrite([&] {
        // Read inside the save: what another copy counted meanwhile is counted on.
        const PlayCounts counts = readPlayCounts(key);
        const int started = counts.started < 0x7fffffff ? counts.started + 1 : counts.started;
        const std::int64_t total = std::min(counts.seconds + std::clamp<std::int64_t>(seconds, 0, maxSeconds), maxSeconds);
        profileSetInt(playedSection, startedName(key), started);
        profileSetString(playedSection, secondsName(key), std::to_string(total));
    });
}
