#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "library/daily_game.h"
#include "library/win_history.h"
#include "library/win_statistics.h"
#include "platform/data_folder.h"
#include "tests/support/temp_profile.h"

namespace {

constexpr std::int64_t day = 86400;
// 2026-01-30T12:00:00Z
constexpr std::int64_t january30 = 1769774400;

const std::string gameKey = "3001122221100f0e4";
const std::string listKey = "3001122221100fbe5";
const std::string otherKey = "5001122221100f0e4aaaaaaaa";

WinEntry win(const std::string& key, std::int64_t when, int seconds, int moves, bool helped, int shortest)
{
    return {when, key, "name", seconds, moves, helped, shortest};
}

long utc(std::int64_t) { return 0; }

class WinStatisticsTest : public TempProfileTest {
protected:
    void writeHistory(const std::vector<WinEntry>& wins, const std::string& extra = "")
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolderPath())));
        std::ofstream file(dataFolderPath() + "/wins.csv", std::ios::binary | std::ios::trunc);
        file << "when,key,name,seconds,moves,helped,shortest\n";
        for (const WinEntry& w : wins)
            file << winHistoryLine(w);
        file << extra;
    }
    WinStatistics statistics() { return readWinStatistics(gameKey, {gameKey, listKey, listKey}, utc); }
};

}  // namespace

TEST_F(WinStatisticsTest, NoHistoryIsNoWinAndNoFailure)
{
    const WinStatistics read = statistics();
    EXPECT_TRUE(read.reading.read.ok());
    EXPECT_TRUE(read.reading.missing);
    EXPECT_EQ(read.all, WinTotals{});
    EXPECT_EQ(read.longestDayRun, 0);
    EXPECT_TRUE(read.gameWins.empty());
}

TEST_F(WinStatisticsTest, CountsTheGameTheListAndEveryGameApart)
{
    writeHistory({
        win(gameKey, january30, 30, 14, false, 14),      // optimal
        win(gameKey, january30 + 60, 40, 16, false, 14),  // not the fewest moves
        win(gameKey, january30 + 120, 50, 14, true, 14),  // the fewest moves, but helped
        win(listKey, january30 + 180, 20, 8, false, 8),   // optimal, in the list
        win(listKey, january30 + 240, 25, 9, false, -1),  // no shortest known
        win(otherKey, january30 + 300, 70, 20, false, 20),
        win(otherKey, january30 + 360, 80, 22, true, 20),
    });
    const WinStatistics read = statistics();
    EXPECT_EQ(read.game, (WinTotals{2, 1, 1, 120}));
    EXPECT_EQ(read.list, (WinTotals{4, 1, 2, 165}));
    EXPECT_EQ(read.all, (WinTotals{5, 2, 3, 315}));
    EXPECT_EQ(read.gameWins, (std::vector<WinPoint>{{january30, 30, 14, false, true},
                                                    {january30 + 60, 40, 16, false, false},
                                                    {january30 + 120, 50, 14, true, false}}));
    EXPECT_EQ(read.reading.lines, 7u);
}

TEST_F(WinStatisticsTest, TheLongestRunOfDaysWithAWin)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> days;  // days after January 30, one win each
        int longest;
    };
    const std::vector<Case> cases = {
        {"one win", {0}, 1},
        {"across the end of January", {0, 1, 2, 3}, 4},
        {"two wins a day count one day", {0, 0, 1, 1, 1, 2}, 3},
        {"a gap ends a run", {0, 1, 3, 4, 5, 7}, 3},
        {"the longer run later", {0, 2, 3, 4, 5, 6, 9}, 5},
        {"out of order", {5, 3, 4, 0, 1, 2}, 6},
        {"across the end of February", {29, 30, 31, 32}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WinEntry> wins;
        for (std::size_t i = 0; i < c.days.size(); ++i)
            // Every other win helped: a day with a helped win is a day with a win.
            wins.push_back(win(otherKey, january30 + c.days[i] * day, 10, 5, i % 2 == 1, 5));
        writeHistory(wins);
        EXPECT_EQ(statistics().longestDayRun, c.longest);
    }
}

TEST_F(WinStatisticsTest, DaysAreThePlayersLocalDays)
{
    // 23:30 and 00:30 UTC: one day apart in UTC, the same day fourteen hours east of it.
    writeHistory({win(otherKey, january30 + 11 * 3600 + 1800, 10, 5, false, 5),
                  win(otherKey, january30 + 12 * 3600 + 1800, 10, 5, false, 5)});
    EXPECT_EQ(readWinStatistics(gameKey, {}, utc).longestDayRun, 2);
    EXPECT_EQ(readWinStatistics(gameKey, {}, [](std::int64_t) { return 14L * 3600; }).longestDayRun, 1);
}

TEST_F(WinStatisticsTest, TheRunsOfDailyGamesWonCountTheDatesInTheirNames)
{
    // Today is 2026-12-18; each win is the daily game of the date `days` before it (negative:
    // after it), won at `wonAt` days after January 30 unless told.
    const std::int64_t today = dayOfCalendarDate({2026, 12, 18});
    struct Won {
        std::int64_t daysBefore;
        bool helped = false;
        std::int64_t wonAt = 0;
    };
    struct Case {
        const char* what;
        std::vector<Won> wins;
        int longest;
        int current;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, 0},
        {"today's", {{0}}, 1, 1},
        {"yesterday's: today's may still follow", {{1}}, 1, 1},
        {"the day before yesterday's ended", {{2}}, 1, 0},
        {"three days up to yesterday", {{3}, {2}, {1}}, 3, 3},
        {"a longer run before a gap", {{9}, {8}, {7}, {6}, {5}, {3}, {1}, {0}}, 5, 2},
        {"a helped win breaks the run", {{2}, {1, true}, {0}}, 1, 1},
        {"only helped wins", {{1, true}, {0, true}}, 0, 0},
        {"won again, out of order", {{0}, {2}, {1}, {1}, {0}, {2}}, 3, 3},
        {"counted for its date, not for the day it was won", {{2, false, 5}, {1, false, 5}, {0, false, 5}}, 3, 3},
        {"a date after today is no part of the current run", {{-1}, {0}, {1}}, 3, 2},
        {"a date after today alone", {{-1}}, 1, 0},
        {"across the end of the year", {{-14}, {-13}, {-12}, {-15}}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WinEntry> wins;
        for (const Won& w : c.wins) {
            WinEntry entry = win(otherKey, january30 + w.wonAt * day, 10, 30, w.helped, 29);
            entry.name = dailyGameName(calendarDateOfDay(today - w.daysBefore));
            wins.push_back(entry);
        }
        // Wins of other games between them, helped or not, on every day, and names that only
        // look like a daily game's, are no daily game won.
        for (const char* name : {"Daily game 2026-12-17x", "Daily game 2026-02-30", "daily game 2026-12-17", "Level 1"})
            for (int d = 0; d < 3; ++d)
                wins.push_back({january30 + d * day, otherKey, name, 10, 30, false, 29});
        writeHistory(wins);
        const WinStatistics read = readWinStatistics(gameKey, {}, utc, today);
        EXPECT_EQ(read.longestDailyRun, c.longest);
        EXPECT_EQ(read.currentDailyRun, c.current);
        EXPECT_EQ(readWinStatistics(gameKey, {}, utc).currentDailyRun, 0) << "no today, no current run";
    }
}

TEST_F(WinStatisticsTest, ALeapDayIsADayOfTheRun)
{
    std::vector<WinEntry> wins;
    for (const CalendarDate& date : {CalendarDate{2024, 2, 28}, CalendarDate{2024, 2, 29}, CalendarDate{2024, 3, 1},
                                     CalendarDate{2025, 2, 28}, CalendarDate{2025, 3, 1}})
        wins.push_back({january30, otherKey, dailyGameName(date), 10, 30, false, 29});
    writeHistory(wins);
    const WinStatistics read = readWinStatistics(gameKey, {}, utc, dayOfCalendarDate({2025, 3, 2}));
    EXPECT_EQ(read.longestDailyRun, 3);
    EXPECT_EQ(read.currentDailyRun, 2);
}

TEST_F(WinStatisticsTest, ALongHistoryReadInPartsCountsAsOneReadInOrder)
{
    // Some 5 MB, which is read in parts side by side; names in quotes and across lines, and
    // lines that are no win, among the wins, so that a part may end within a record and the run
    // be read again line by line.
    std::string text = "when,key,name,seconds,moves,helped,shortest\n";
    std::vector<WinEntry> wins;
    std::size_t garbage = 0;
    std::uint64_t random = 0x2545F4914F6CDD1Dull;
    std::int64_t when = january30;
    for (int i = 0; text.size() < (5u << 20); ++i) {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        const auto r = static_cast<std::uint32_t>(random >> 33);
        const std::string& key = r % 3 == 0 ? gameKey : r % 3 == 1 ? listKey : otherKey;
        // Some days without a win now and then, so that runs of days end.
        when += 600 + (r % 400 == 0 ? 3 * day : 0);
        WinEntry w = win(key, when, static_cast<int>(r % 500), 8 + static_cast<int>(r >> 8) % 3, (r >> 12) % 7 == 0,
                         (r >> 16) % 5 == 0 ? -1 : 8);
        w.name = i % 997 == 0 ? "across\nlines" : i % 3 == 0 ? "a, \"b\"" : i % 3 == 1 ? "c, d" : "plain";
        // Now and then the daily game of the day before, so that runs of daily games end too.
        if (i % 5 == 2)
            w.name = dailyGameName(calendarDateOfDay(when / day - 1));
        text += winHistoryLine(w);
        wins.push_back(w);
        if (i % 4099 == 0) {
            text += "2026-01-30T12:00:00Z,k,\"no end\n";
            ++garbage;
        }
    }
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolderPath())));
    std::ofstream(dataFolderPath() + "/wins.csv", std::ios::binary | std::ios::trunc) << text;

    WinStatistics expected;
    std::vector<std::int64_t> days;
    std::vector<std::int64_t> dailyDates;
    for (const WinEntry& w : wins) {
        if (const std::optional<CalendarDate> date = dailyGameDate(w.name); date && !w.helped)
            dailyDates.push_back(dayOfCalendarDate(*date));
        const bool optimal = !w.helped && w.moves == w.shortest;
        for (WinTotals* totals : {&expected.all, w.key == otherKey ? nullptr : &expected.list,
                                  w.key == gameKey ? &expected.game : nullptr}) {
            if (!totals)
                continue;
            ++(w.helped ? totals->helped : totals->won);
            totals->optimal += optimal;
            totals->seconds += w.seconds;
        }
        if (w.key == gameKey)
            expected.gameWins.push_back({w.when, w.seconds, w.moves, w.helped, optimal});
        if (days.empty() || days.back() != w.when / day)
            days.push_back(w.when / day);
    }
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        expected.longestDayRun = std::max(expected.longestDayRun, run);
    }
    ASSERT_GT(expected.longestDayRun, 10);
    std::sort(dailyDates.begin(), dailyDates.end());
    dailyDates.erase(std::unique(dailyDates.begin(), dailyDates.end()), dailyDates.end());
    for (std::size_t i = 0; i < dailyDates.size(); ++i) {
        run = i > 0 && dailyDates[i] == dailyDates[i - 1] + 1 ? run + 1 : 1;
        expected.longestDailyRun = std::max(expected.longestDailyRun, run);
    }
    // Today is the day after the last daily game's date: the run that ends there is current.
    const std::int64_t today = dailyDates.back() + 1;
    expected.currentDailyRun = run;
    ASSERT_GT(expected.longestDailyRun, 10);
    ASSERT_LT(expected.currentDailyRun, expected.longestDailyRun);

    const WinStatistics read = readWinStatistics(gameKey, {gameKey, listKey, listKey}, utc, today);
    EXPECT_EQ(read.reading.lines, wins.size());
    EXPECT_EQ(read.reading.skipped, garbage);
    EXPECT_EQ(read.all, expected.all);
    EXPECT_EQ(read.list, expected.list);
    EXPECT_EQ(read.game, expected.game);
    EXPECT_TRUE(read.gameWins == expected.gameWins);
    EXPECT_EQ(read.longestDayRun, expected.longestDayRun);
    EXPECT_EQ(read.longestDailyRun, expected.longestDailyRun);
    EXPECT_EQ(read.currentDailyRun, expected.currentDailyRun);
}

TEST_F(WinStatisticsTest, SkippedLinesAreReportedBesideTheWins)
{
    writeHistory({win(gameKey, january30, 30, 14, false, 14)}, "garbage\n2026-01-30T12:00:00Z,cut");
    const WinStatistics read = statistics();
    EXPECT_EQ(read.game.won, 1);
    EXPECT_EQ(read.reading.skipped, 2u);
}

TEST(UtcOffsetOfSystem, FollowsTheTimeZone)
{
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    struct Case {
        const char* zone;
        std::int64_t when;
        long offset;
    };
    // 2026-03-29T01:00:00Z: central Europe's summer time begins.
    constexpr std::int64_t summer = 1774746000;
    const std::vector<Case> cases = {
        {"UTC0", january30, 0},
        {"EAST-14", january30, 14 * 3600},
        {"WEST10", january30, -10 * 3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", summer - 1, 3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", summer, 7200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.when));
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(utcOffsetOfSystem(c.when), c.offset);
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(LocalDays, AreTheZonesOwnAcrossItsChangesAndAskItAboutTwiceADay)
{
    // A zone whose offset changes at odd seconds, and so far that nearly every time of day falls
    // on another day by it; the days are asked for every 61 seconds across four days around
    // each change, in time order and back.
    constexpr std::int64_t forward = january30 + 3 * day + 4997;
    constexpr std::int64_t back = forward + 20 * day + 31;
    int asked = 0;
    const UtcOffsetOf zone = [&asked](std::int64_t when) -> long {
        ++asked;
        return when >= forward && when < back ? -9 * 3600 - 30 * 60 : 12 * 3600 + 45 * 60;
    };
    const auto expected = [](std::int64_t when) {
        const long offset = when >= forward && when < back ? -9 * 3600 - 30 * 60 : 12 * 3600 + 45 * 60;
        return daysOfSeconds(when + offset);
    };
    // The sweeps begin at two times of day, so that a day the offset is known for ends just
    // after a change, and halfway through a day after it.
    for (const std::int64_t change : {forward, back}) {
        for (const std::int64_t start : {change - 2 * day, change - 2 * day + 43210}) {
            SCOPED_TRACE(std::to_string(change) + " from " + std::to_string(start));
            std::vector<std::int64_t> times;
            for (std::int64_t when = start; when < change + 2 * day; when += 61)
                times.push_back(when);
            LocalDays days(zone);
            asked = 0;
            for (const std::int64_t when : times)
                ASSERT_EQ(days.dayOf(when), expected(when)) << when;
            EXPECT_LT(asked, 60) << "for " << times.size() << " times";
            for (auto when = times.rbegin(); when != times.rend(); ++when)
                ASSERT_EQ(days.dayOf(*when), expected(*when)) << *when;
        }
    }
}

TEST(LocalDays, DaysOfSecondsRoundDownBeforeTheEpoch)
{
    struct Case {
        std::int64_t seconds;
        std::int64_t days;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {day - 1, 0}, {day, 1}, {-1, -1}, {-day, -1}, {-day - 1, -2}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(daysOfSeconds(c.seconds), c.days);
    }
}
