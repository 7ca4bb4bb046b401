#include "library/win_statistics.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace {

// The keys of the list by hash: an open-addressing table of indices into the caller's keys with
// 32 bits of each key's hash beside them, so that a probe reads a key only when the hashes agree,
// and a million keys cost two small arrays and no copy of a key.
class KeySet {
public:
    explicit KeySet(const std::vector<std::string>& keys) : keys_(keys)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * keys.size())
            capacity *= 2;
        mask_ = capacity - 1;
        slots_.assign(capacity, Slot{});
        for (std::uint32_t i = 0; i < keys.size(); ++i) {
            const std::size_t hash = std::hash<std::string_view>{}(keys[i]);
            Slot& slot = slots_[probe(keys[i], hash)];
            if (slot.index == none)
                slot = {i, static_cast<std::uint32_t>(hash >> 32)};
        }
    }

    bool contains(std::string_view key) const
    {
        return slots_[probe(key, std::hash<std::string_view>{}(key))].index != none;
    }

private:
    static constexpr std::uint32_t none = 0xffffffffu;
    struct Slot {
        std::uint32_t index = none;
        std::uint32_t tag = 0;  // the upper half of the key's hash
    };

    // The slot that holds `key`, or the empty one where it would go.
    std::size_t probe(std::string_view key, std::size_t hash) const
    {
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        std::size_t slot = hash & mask_;
        while (slots_[slot].index != none && (slots_[slot].tag != tag || keys_[slots_[slot].index] != key))
            slot = (slot + 1) & mask_;
        return slot;
    }

    const std::vector<std::string>& keys_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

bool isOptimal(const WinEntry& win) { return !win.helped && win.shortest >= 0 && win.moves == win.shortest; }

void count(WinTotals& totals, const WinEntry& win, bool optimal)
{
    if (win.helped)
        ++totals.helped;
    else
        ++totals.won;
    if (optimal)
        ++totals.optimal;
    totals.seconds += win.seconds;
}

// The most days one after the other among `days` (any order, repeats allowed).
int longestRunOf(std::vector<std::int64_t>& days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    int longest = 0;
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::int64_t localDayOfSystem(std::int64_t utcSeconds)
{
    // The zone's offset from UTC changes only at a quarter hour of UTC: one localtime_r for each
    // quarter, not for each of a million wins (which mostly come one after another in time).
    constexpr std::int64_t quarter = 15 * 60;
    thread_local std::int64_t knownQuarter = -1;
    thread_local bool known = false;
    thread_local long knownOffset = 0;
    const std::int64_t thisQuarter = floorDivide(utcSeconds, quarter);
    if (!known || thisQuarter != knownQuarter) {
        const auto time = static_cast<std::time_t>(utcSeconds);
        std::tm local{};
        knownOffset = localtime_r(&time, &local) ? local.tm_gmtoff : 0;
        knownQuarter = thisQuarter;
        known = true;
    }
    return floorDivide(utcSeconds + knownOffset, 86400);
}

WinStatistics readWinStatistics(const std::string& gameKey, const std::vector<std::string>& listKeys,
                                const LocalDayOf& dayOf)
{
    WinStatistics statistics;
    const KeySet list(listKeys);
    // The day of each win in a row of the same day counted once: the days kept are about as many
    // as the days the player won on.
    std::vector<std::int64_t> days;
    bool anyDay = false;
    // Wins of one game mostly come in rows of the same game; the key looked up last is known.
    std::string lastKey;
    bool lastInList = false;
    statistics.reading = readWinHistory([&](const WinEntry& win) {
        const bool optimal = isOptimal(win);
        count(statistics.all, win, optimal);
        if (win.key != lastKey) {
            lastKey = win.key;
            lastInList = list.contains(win.key);
        }
        if (lastInList)
            count(statistics.list, win, optimal);
        if (win.key == gameKey) {
            count(statistics.game, win, optimal);
            statistics.gameWins.push_back({win.when, win.seconds, win.moves, win.helped, optimal});
        }
        // A run of days counts every day with a win, helped or not: it tells how often the
        // player came back, not how well they played.
        const std::int64_t day = dayOf(win.when);
        if (!anyDay || day != days.back()) {
            days.push_back(day);
            anyDay = true;
        }
    });
    statistics.longestDayRun = longestRunOf(days);
    return statistics;
}
