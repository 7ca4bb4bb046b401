#include "library/win_statistics.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "library/key_index.h"

namespace {

bool isOptimal(const WinView& win) { return !win.helped && win.shortest >= 0 && win.moves == win.shortest; }

void count(WinTotals& totals, const WinView& win, bool optimal)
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

void add(WinTotals& to, const WinTotals& more)
{
    to.won += more.won;
    to.helped += more.helped;
    to.optimal += more.optimal;
    to.seconds += more.seconds;
}

// What Statistics counts, part by part of the history: each part counts on its own thread, and
// the parts add up in the order of the file.
class alignas(64) StatisticsFold final : public WinFold {
public:
    StatisticsFold(const std::string& gameKey, const KeyIndex& list, const UtcOffsetOf& offsetOf)
        : gameKey_(gameKey), list_(list), offsetOf_(offsetOf), days_(offsetOf)
    {
    }

    void take(const WinView& win) override
    {
        const bool optimal = isOptimal(win);
        count(all_, win, optimal);
        // Wins of one game mostly come in rows of the same game; the key looked up last is known
        // (no win has an empty key).
        if (win.key != lastKey_) {
            lastKey_.assign(win.key);
            lastInList_ = list_.contains(win.key);
        }
        if (lastInList_)
            count(listTotals_, win, optimal);
        if (win.key == gameKey_) {
            count(game_, win, optimal);
            gameWins_.push_back({win.when, win.seconds, win.moves, win.helped, optimal});
        }
        // A run of days counts every day with a win, helped or not: it tells how often the
        // player came back, not how well they played. The day of each win in a row of the same
        // day is kept once: the days kept are about as many as the days the player won on.
        const std::int64_t day = days_.dayOf(win.when);
        if (daysWon_.empty() || day != daysWon_.back())
            daysWon_.push_back(day);
    }

    std::unique_ptr<WinFold> part() const override
    {
        return std::make_unique<StatisticsFold>(gameKey_, list_, offsetOf_);
    }

    void join(WinFold& later) override
    {
        auto& part = static_cast<StatisticsFold&>(later);
        add(all_, part.all_);
        add(listTotals_, part.listTotals_);
        add(game_, part.game_);
        gameWins_.insert(gameWins_.end(), part.gameWins_.begin(), part.gameWins_.end());
        daysWon_.insert(daysWon_.end(), part.daysWon_.begin(), part.daysWon_.end());
    }

    // Hands what was counted over to `statistics`.
    void finish(WinStatistics& statistics)
    {
        statistics.game = game_;
        statistics.list = listTotals_;
        statistics.all = all_;
        statistics.gameWins = std::move(gameWins_);
        statistics.longestDayRun = longestRunOf(daysWon_);
    }

private:
    const std::string& gameKey_;
    const KeyIndex& list_;
    const UtcOffsetOf& offsetOf_;
    LocalDays days_;
    WinTotals game_;
    WinTotals listTotals_;
    WinTotals all_;
    std::vector<WinPoint> gameWins_;
    std::vector<std::int64_t> daysWon_;
    std::string lastKey_;
    bool lastInList_ = false;
};

}  // namespace

WinStatistics readWinStatistics(const std::string& gameKey, const std::vector<std::string>& listKeys,
                                const UtcOffsetOf& offsetOf)
{
    KeyIndex list;
    std::size_t bytes = 0;
    for (const std::string& key : listKeys)
        bytes += key.size();
    list.reserve(listKeys.size(), bytes);
    for (const std::string& key : listKeys)
        list.add(key);
    StatisticsFold fold(gameKey, list, offsetOf);
    WinStatistics statistics;
    statistics.reading = readWinHistory(fold);
    fold.finish(statistics);
    return statistics;
}
