#include "library/win_statistics.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "library/daily_game.h"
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

// Sorts `days` (any order, repeats allowed) and keeps each day once.
void sortDays(std::vector<std::int64_t>& days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
}

// The most days one after the other among `days`, sorted with each day once.
int longestRunOf(const std::vector<std::int64_t>& days)
{
    int longest = 0;
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The days one after the other among `days` (sorted, each once) that end at `today`, or at the day before
// when today is not among them: a run the player can still go on with today. Later days (a
// clock set back) are no part of it.
int currentRunOf(const std::vector<std::int64_t>& days, std::int64_t today)
{
    auto after = std::upper_bound(days.begin(), days.end(), today);
    if (after == days.begin() || *(after - 1) < today - 1)
        return 0;
    int run = 1;
    for (auto at = after - 1; at != days.begin() && *(at - 1) == *at - 1; --at)
        ++run;
    return run;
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
        // A daily game counts for the date it was made for, whenever it was won, and only
        // without help: Solve would keep any run going, and the player would not call that
        // a win of the day's game.
        if (!win.helped)
            if (const std::optional<CalendarDate> date = dailyGameDate(win.name)) {
                const std::int64_t dated = dayOfCalendarDate(*date);
                if (dailyDates_.empty() || dated != dailyDates_.back())
                    dailyDates_.push_back(dated);
            }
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
        dailyDates_.insert(dailyDates_.end(), part.dailyDates_.begin(), part.dailyDates_.end());
    }

    // Hands what was counted over to `statistics`.
    void finish(WinStatistics& statistics, std::optional<std::int64_t> today)
    {
        statistics.game = game_;
        statistics.list = listTotals_;
        statistics.all = all_;
        statistics.gameWins = std::move(gameWins_);
        sortDays(daysWon_);
        sortDays(dailyDates_);
        statistics.longestDayRun = longestRunOf(daysWon_);
        statistics.longestDailyRun = longestRunOf(dailyDates_);
        statistics.currentDailyRun = today ? currentRunOf(dailyDates_, *today) : 0;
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
    std::vector<std::int64_t> dailyDates_;  // days of the dates in the names of daily games won
    std::string lastKey_;
    bool lastInList_ = false;
};

}  // namespace

WinStatistics readWinStatistics(const std::string& gameKey, const std::vector<std::string>& listKeys,
                                const UtcOffsetOf& offsetOf, std::optional<std::int64_t> today)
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
    fold.finish(statistics, today);
    return statistics;
}
