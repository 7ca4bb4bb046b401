// What a play leaves besides its best time: the win in the history of wins, the play among the
// plays of its game, and what Statistics is shown. No window: the fixture's fake front end keeps
// the history's lines and the dialog's view; the counts go to the test's own profile.
#include <algorithm>
#include <optional>
#include <string>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "library/best_times.h"
#include "library/daily_game.h"
#include "library/game_key.h"
#include "library/play_counts.h"
#include "library/statistics_view.h"
#include "library/win_history.h"
#include "tests/app/play_fixture.h"

namespace {

using PlayRecordsTest = PlayTest;

TEST_F(PlayRecordsTest, EveryWinGoesIntoTheHistoryWithItsMovesAndTheShortest)
{
    chooser.startFirstGame("");
    controller.startClock();
    frontEnd.clock += 25;
    controller.readClock();
    const int shortest = controller.shortestFromStart();
    playToTheGoal();
    ASSERT_EQ(frontEnd.history.size(), 1u);
    const WinEntry& win = frontEnd.history.front();
    EXPECT_EQ(win.key, levelKey(0));
    EXPECT_EQ(win.name, "Level 1");
    EXPECT_EQ(win.seconds, 25);
    EXPECT_EQ(win.moves, shortest);
    EXPECT_EQ(win.shortest, shortest);
    EXPECT_FALSE(win.helped);
    EXPECT_EQ(win.when, frontEnd.clock);

    // A helped win too, marked so.
    controller.startNewGame(oneMoveDown);
    controller.solve();
    tickUntilQuiet();
    ASSERT_EQ(frontEnd.history.size(), 2u);
    EXPECT_TRUE(frontEnd.history.back().helped);
    EXPECT_EQ(frontEnd.history.back().moves, 1);
}

TEST_F(PlayRecordsTest, AHistoryThatCannotBeWrittenIsToldAndTheWinGoesOn)
{
    frontEnd.historyFails = true;
    controller.startNewGame(oneMoveDown);
    frontEnd.clock += 5;
    controller.readClock();
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u) << "the win is shown";
    ASSERT_EQ(frontEnd.notSaved.size(), 1u);
    EXPECT_NE(frontEnd.notSaved.front().message.find("the disk is full"), std::string::npos);
    EXPECT_TRUE(frontEnd.notSaved.front().firstInRun);
    EXPECT_EQ(readBestTable(buildGameKey(oneMoveDown)).times[0], 5) << "the time is stored all the same";
}

TEST_F(PlayRecordsTest, APlayIsCountedOnceWhenItEndsAndOnlyWithAMove)
{
    const std::string key = buildGameKey(diagonal);
    controller.startNewGame(diagonal);
    controller.startNewGame(oneMoveDown);  // no move: not a play
    EXPECT_EQ(readPlayCounts(key).started, 0);

    controller.startNewGame(diagonal);
    frontEnd.clock += 12;
    move(MoveRight);
    controller.startNewGame(oneMoveDown);
    EXPECT_EQ(readPlayCounts(key).started, 1);
    EXPECT_EQ(readPlayCounts(key).seconds, 12);

    // A won play is counted at the win and not again when the next game begins.
    frontEnd.clock += 3;
    controller.readClock();
    move(MoveDown);
    controller.startNewGame(diagonal);
    EXPECT_EQ(readPlayCounts(buildGameKey(oneMoveDown)).started, 1);
    EXPECT_EQ(readPlayCounts(buildGameKey(oneMoveDown)).seconds, 3);
}

TEST_F(PlayRecordsTest, StatisticsShowTheGameAndTheListAsTheyStand)
{
    solveEveryLevel();
    chooser.startFirstGame("");
    const std::string name = playState.gameName;
    chooser.showStatistics();
    ASSERT_EQ(frontEnd.statisticsShown.size(), 1u);
    const StatisticsView& view = frontEnd.statisticsShown.front();
    EXPECT_EQ(view.gameName, name);
    EXPECT_EQ(view.shortest, controller.shortestFromStart());
    EXPECT_EQ(view.listGames, 20u);
    EXPECT_EQ(view.listSolved, 20u) << "every level has a time";
    EXPECT_EQ(view.times.times[0], 50);
    EXPECT_EQ(frontEnd.works.back(), WorkKind::ReadingStatistics);
}

TEST_F(PlayRecordsTest, StatisticsCountTheDailyGamesUpToTheClocksToday)
{
    // 2026-12-18T12:00:00Z: December 18 or 19 in every zone, so the run of the 17th and the
    // 18th ends today or yesterday wherever the test runs.
    frontEnd.clock = 1797595200;
    for (const CalendarDate& date : {CalendarDate{2026, 12, 17}, CalendarDate{2026, 12, 18}})
        ASSERT_TRUE(appendWin({frontEnd.clock, levelKey(0), dailyGameName(date), 60, 30, false, 29}).ok());
    chooser.startFirstGame("");
    chooser.showStatistics();
    ASSERT_EQ(frontEnd.statisticsShown.size(), 1u);
    EXPECT_EQ(frontEnd.statisticsShown.front().wins.currentDailyRun, 2);
    EXPECT_EQ(frontEnd.statisticsShown.front().wins.longestDailyRun, 2);
    // Three days on, the run is over and only its length stays.
    frontEnd.clock += 3 * 86400;
    chooser.showStatistics();
    ASSERT_EQ(frontEnd.statisticsShown.size(), 2u);
    EXPECT_EQ(frontEnd.statisticsShown.back().wins.currentDailyRun, 0);
    EXPECT_EQ(frontEnd.statisticsShown.back().wins.longestDailyRun, 2);
}

}  // namespace
