#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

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

std::int64_t utcDay(std::int64_t when) { return when / day; }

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
    WinStatistics statistics() { return readWinStatistics(gameKey, {gameKey, listKey, listKey}, utcDay); }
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
    EXPECT_EQ(readWinStatistics(gameKey, {}, utcDay).longestDayRun, 2);
    EXPECT_EQ(readWinStatistics(gameKey, {}, [](std::int64_t when) { return (when + 14 * 3600) / day; }).longestDayRun,
              1);
}

TEST_F(WinStatisticsTest, SkippedLinesAreReportedBesideTheWins)
{
    writeHistory({win(gameKey, january30, 30, 14, false, 14)}, "garbage\n2026-01-30T12:00:00Z,cut");
    const WinStatistics read = statistics();
    EXPECT_EQ(read.game.won, 1);
    EXPECT_EQ(read.reading.skipped, 2u);
}

TEST(LocalDayOfSystem, FollowsTheTimeZone)
{
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    struct Case {
        const char* zone;
        std::int64_t when;
        std::int64_t localDay;
    };
    const std::int64_t midnight = january30 - 12 * 3600;  // 2026-01-30T00:00:00Z
    const std::vector<Case> cases = {
        {"UTC0", midnight, midnight / day},
        {"UTC0", midnight - 1, midnight / day - 1},
        {"EAST-14", midnight - 3600, midnight / day},     // 13:00 the same day, fourteen hours east
        {"WEST10", midnight + 3600, midnight / day - 1},  // 15:00 the day before, ten hours west
        {"WEST10", midnight + 10 * 3600, midnight / day},
        {"UTC0", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.when));
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(localDayOfSystem(c.when), c.localDay);
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
