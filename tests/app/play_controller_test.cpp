#include <gtest/gtest.h>

#include "app/play_controller.h"
#include "core/levels.h"
#include "core/solver.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/solvability.h"
#include "library/game_key.h"
#include "library/time_text.h"
#include "platform/profile.h"
#include "tests/app/fake_front_end.h"
#include "tests/app/games.h"
#include "tests/support/boards.h"

namespace {

StateCode codeOf(const std::string& cells)
{
    BallSet balls = ballsAt(cells);
    return encodeState(balls);
}


// The controller's own tests: one play at a time on playState, a fake front end that counts
// the repaints and answers the win, and a profile of the fake's own.
class PlayControllerTest : public ::testing::Test {
protected:
    // The front end, seen through what the tests look at.
    struct CountingFrontEnd : FakeFrontEnd {
        explicit CountingFrontEnd(PlayControllerTest& test) : test_(test) {}
        void repaint() override { ++test_.repaints; }
        void repaintClock() override { ++test_.clockRepaints; }
        std::string askWinnerName(const WinReport& report) override
        {
            ++test_.wins;
            test_.lastEntryAtWin = playState.history.back();
            test_.playingAtWin = playState.playing;
            return FakeFrontEnd::askWinnerName(report);
        }
        PlayControllerTest& test_;
    };

    void SetUp() override { playState = PlayState{}; }
    // A load or a start may have set the scan of the list going; it must end before the list.
    void TearDown() override
    {
        stopSolvabilityScan();
        freeGameList();
    }

    void play(const Game& game) { controller.playGame(game); }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            controller.tick();
    }

    // A whole move: the command and the eight ticks that animate and apply it.
    void move(MoveDirection direction)
    {
        controller.beginMove(direction);
        ticks(moveTicks);
    }

    int repaints = 0;
    int clockRepaints = 0;
    int wins = 0;
    StateCode lastEntryAtWin = 0;
    bool playingAtWin = true;
    CountingFrontEnd frontEnd{*this};
    PlayController controller{frontEnd};
};

// On the open field from the diagonal: Right gives "1,0 2,1 2,2" (blue at the wall holds
// nothing back), then Down "1,1 2,1 2,2" (blue holds green, red steps).
const Game diagonal = gameOf(openField3, "0,0 1,1 2,2", "2,2 1,1 0,0", "Diagonal");

TEST_F(PlayControllerTest, PlayGameRecordsTheStartAsTheOnlyEntry)
{
    playState.moveDirection = MoveUp;
    playState.moveFrame = 3;
    playState.playing = false;
    playState.startTime = 77;
    playState.history = {1, 2, 3};

    play(diagonal);

    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(playState.gameName, "Diagonal");
    EXPECT_EQ(playState.gameKey, buildGameKey(diagonal));
    // The animation and the clock belong to whoever starts the game.
    EXPECT_EQ(playState.moveDirection, MoveUp);
    EXPECT_EQ(playState.moveFrame, 3);
    EXPECT_FALSE(playState.playing);
    EXPECT_EQ(playState.startTime, 77);
    EXPECT_EQ(repaints, 0);
}

// The animation's state table: from a state, one event, the next state and the repaints.
struct TransitionCase {
    const char* name;
    MoveDirection direction;  // of the running move; MoveNone for Idle
    int frame;
    bool tickEvent;  // false: a move command (Left)
    MoveDirection nextDirection;
    int nextFrame;
    int repaints;
    bool applied;  // the balls of the running move have stepped
};

class AnimationStateTest : public PlayControllerTest,
                           public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimationStateTest, FollowsTheTable)
{
    const TransitionCase& c = GetParam();
    play(diagonal);
    if (c.direction != MoveNone) {
        controller.beginMove(c.direction);
        ticks(c.frame);
    }
    // A paint showed the clock of now: no second turns during the event.
    playState.clockTime = frontEnd.clock;
    repaints = 0;

    if (c.tickEvent)
        controller.tick();
    else
        controller.beginMove(MoveLeft);

    EXPECT_EQ(playState.moveDirection, c.nextDirection);
    EXPECT_EQ(playState.moveFrame, c.nextFrame);
    EXPECT_EQ(repaints, c.repaints);
    EXPECT_EQ(cellsOf(playState.liveBalls), c.applied ? "1,0 2,1 2,2" : "0,0 1,1 2,2");
    EXPECT_EQ(playState.history.size(), c.applied ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, AnimationStateTest,
    ::testing::Values(
        TransitionCase{"IdleMove", MoveNone, 0, false, MoveLeft, 0, 1, false},
        TransitionCase{"MoveDroppedAtFrame0", MoveRight, 0, false, MoveRight, 0, 0, false},
        TransitionCase{"MoveDroppedAtFrame3", MoveRight, 3, false, MoveRight, 3, 0, false},
        TransitionCase{"MoveDroppedAtFrame4", MoveRight, 4, false, MoveRight, 4, 0, false},
        TransitionCase{"MoveDroppedAtFrame7", MoveRight, 7, false, MoveRight, 7, 0, false},
        TransitionCase{"TickAtFrame0", MoveRight, 0, true, MoveRight, 1, 1, false},
        TransitionCase{"TickAtFrame6", MoveRight, 6, true, MoveRight, 7, 1, false},
        TransitionCase{"TickAtFrame7Applies", MoveRight, 7, true, MoveNone, 0, 1, true},
        TransitionCase{"IdleTick", MoveNone, 0, true, MoveNone, 0, 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// At rest the view is painted only for what changed: the clock's second, once, or the end of
// a hint; a running move paints every tick.
struct RestTickCase {
    const char* name;
    int secondsSincePaint;  // the clock now against the clock the last paint showed
    bool won;
    bool paused;
    bool moving;
    bool hintEnds;  // the tick is the last of a hint
    int repaints;
    int clockRepaints;
};

class RestTickTest : public PlayControllerTest, public ::testing::WithParamInterface<RestTickCase> {};

TEST_P(RestTickTest, PaintsOnlyWhatChanged)
{
    const RestTickCase& c = GetParam();
    // One move Down from the goal.
    play(gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "Rest"));
    playState.startTime = frontEnd.clock - 100;
    if (c.hintEnds) {
        controller.showHint();
        ASSERT_EQ(controller.hint(), MoveDown);
        ticks(hintTicks - 1);
    }
    if (c.moving)
        controller.beginMove(MoveDown);
    if (c.won)
        playState.playing = false;
    if (c.paused)
        controller.togglePause();
    playState.clockTime = frontEnd.clock - c.secondsSincePaint;
    repaints = 0;
    clockRepaints = 0;

    controller.tick();

    EXPECT_EQ(repaints, c.repaints);
    EXPECT_EQ(clockRepaints, c.clockRepaints);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, RestTickTest,
    ::testing::Values(RestTickCase{"SameSecond", 0, false, false, false, false, 0, 0},
                      RestTickCase{"SecondTurned", 1, false, false, false, false, 0, 1},
                      RestTickCase{"ClockSetBack", -1, false, false, false, false, 0, 1},
                      RestTickCase{"WonGameClockStands", 1, true, false, false, false, 0, 0},
                      RestTickCase{"PausedClockStands", 1, false, true, false, false, 0, 0},
                      RestTickCase{"MovingPaintsTheWhole", 1, false, false, true, false, 1, 0},
                      RestTickCase{"HintEndsInTheSameSecond", 0, false, false, false, true, 1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayControllerTest, AMoveThatMovesNoBallAddsNoEntry)
{
    play(gameOf(openField3, "0,0 1,0 2,0", "2,2 1,1 0,0"));
    move(MoveUp);
    EXPECT_EQ(historyCells(), "0,0 1,0 2,0");
    EXPECT_FALSE(controller.undoEnabled());
}

TEST_F(PlayControllerTest, UndoGoesBackOneEntryAndKeepsTheStart)
{
    play(diagonal);
    EXPECT_FALSE(controller.undoEnabled());
    move(MoveRight);
    move(MoveDown);
    ASSERT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2");
    EXPECT_TRUE(controller.undoEnabled());
    repaints = 0;

    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2");
    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.undoEnabled());
    EXPECT_EQ(repaints, 2);

    controller.undo();
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(repaints, 2);
}

TEST_F(PlayControllerTest, RestartGoesBackToTheStartAndLeavesTheClock)
{
    play(diagonal);
    playState.startTime = 1000;
    move(MoveRight);
    move(MoveDown);
    repaints = 0;

    controller.restart();

    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.restartEnabled());
    EXPECT_TRUE(controller.undoEnabled()) << "Undo brings back the play before the Restart";
    EXPECT_EQ(playState.startTime, 1000);
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(repaints, 1);
}

const Game oneMoveDown = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");

TEST_F(PlayControllerTest, TheWinningMoveIsRecordedBeforeTheWinIsReported)
{
    play(oneMoveDown);
    controller.beginMove(MoveDown);
    ticks(moveTicks - 1);
    EXPECT_EQ(wins, 0);
    controller.tick();

    EXPECT_EQ(wins, 1);
    EXPECT_EQ(lastEntryAtWin, codeOf("0,2 1,2 2,2"));
    EXPECT_FALSE(playingAtWin);
    EXPECT_FALSE(playState.playing);
}

TEST_F(PlayControllerTest, AfterAWinNoFurtherWinIsReported)
{
    play(oneMoveDown);
    move(MoveDown);
    ASSERT_EQ(wins, 1);
    ticks(20);

    controller.restart();
    EXPECT_EQ(historyCells(), "0,1 1,1 2,1");
    EXPECT_FALSE(playState.playing);
    move(MoveDown);
    ticks(5);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,2 1,2 2,2");
    EXPECT_EQ(wins, 1);
}

TEST_F(PlayControllerTest, AStartOnTheGoalIsWonOnTheFirstTick)
{
    play(gameOf(openField3, "0,0 1,1 2,2", "0,0 1,1 2,2"));
    EXPECT_EQ(wins, 0);
    controller.tick();
    EXPECT_EQ(wins, 1);
    ticks(3);
    EXPECT_EQ(wins, 1);
}

TEST_F(PlayControllerTest, UndoDuringAMoveLetsTheMoveFinishOnTheRestoredBalls)
{
    play(diagonal);
    move(MoveRight);
    controller.beginMove(MoveDown);
    ticks(3);

    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");

    ticks(moveTicks - 3);
    // Down from the diagonal: blue at the wall holds nothing, green and red step.
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 0,1 1,2 2,2");
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

TEST_F(PlayControllerTest, ANewGameDuringAMoveTakesTheRestOfTheMove)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    ticks(4);

    play(gameOf(openField3, "0,0 0,1 0,2", "2,0 2,1 2,2", "Column"));
    ticks(moveTicks - 4);

    EXPECT_EQ(historyCells(), "0,0 0,1 0,2 | 1,0 1,1 1,2");
}

TEST_F(PlayControllerTest, TheWinWaitsForTheMoveToEnd)
{
    // The balls stand on their slots, but a move began before the first tick: the win is found
    // when the move is over, not while the board is still tilted.
    play(gameOf(openField3, "0,0 1,0 2,0", "0,0 1,0 2,0"));
    controller.beginMove(MoveUp);  // every ball at the top wall: nothing will move
    ticks(moveTicks - 1);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(playState.playing);
    controller.tick();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(playState.playing);
}

// ---- A whole play, from New to the stored best time.

// Plays a shortest solution from the position on the board, a whole move at a time.
void playToTheGoal(PlayController& controller)
{
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    for (MoveDirection direction : solution->moves) {
        controller.beginMove(direction);
        for (int i = 0; i < moveTicks; ++i)
            controller.tick();
    }
}

TEST_F(PlayControllerTest, AWholePlayFromNewToTheStoredBestTime)
{
    buildLevelList();
    frontEnd.clock = 5'000;
    frontEnd.chosenGame = 0;
    frontEnd.winnerName = "Ann";

    controller.newGame();
    EXPECT_EQ(frontEnd.gameChoices, 1);
    EXPECT_EQ(frontEnd.boardChanges, 1);
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_EQ(playState.startTime, 5'000);
    EXPECT_EQ(controller.readClock(), 0);

    frontEnd.clock = 5'083;  // the painting's last reading before the winning move
    EXPECT_EQ(controller.readClock(), 83);
    playToTheGoal(controller);
    frontEnd.clock = 9'999;  // later readings do not count: the clock stopped at the win

    ASSERT_EQ(frontEnd.reports.size(), 1u);
    const WinReport& report = frontEnd.reports.front();
    EXPECT_EQ(report.seconds, 83);
    EXPECT_EQ(report.gameName, "Level 1");
    EXPECT_EQ(report.key, buildGameKey(*gameList[0]));
    EXPECT_EQ(report.place, 0);
    EXPECT_EQ(report.table.names[0], "...");
    EXPECT_EQ(controller.readClock(), 83);

    // Stored under the level's key, and read back into the list by the next New.
    const BestTable stored = readBestTable(report.key);
    EXPECT_EQ(stored.times[0], 83);
    EXPECT_EQ(stored.names[0], "Ann");
    frontEnd.chosenGame.reset();
    controller.newGame();
    EXPECT_EQ(gameList[0]->bestTime, 83);
    EXPECT_EQ(gameList[0]->bestName, "Ann");
    EXPECT_EQ(playState.gameName, "Level 1") << "a cancelled New goes on with the game";
}

TEST_F(PlayControllerTest, ATimeOutsideTheBestThreeIsShownAndNothingIsWritten)
{
    const Game game = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");
    const std::string key = buildGameKey(game);
    BestTable table;
    table.times = {10, 20, 30};
    table.names = {"a", "b", "c"};
    ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    play(game);
    controller.startClock();
    frontEnd.clock += 31;
    controller.readClock();
    frontEnd.winnerName = "never stored";
    move(MoveDown);

    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].place, -1);
    EXPECT_EQ(frontEnd.reports[0].seconds, 31);
    EXPECT_EQ(readBestTable(key).names, table.names);
    EXPECT_EQ(readBestTable(key).times, table.times);
}

TEST_F(PlayControllerTest, NewStartsTheChosenGameWithAFreshClockAfterAWin)
{
    buildLevelList();
    play(gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move"));
    controller.startClock();
    move(MoveDown);
    ASSERT_FALSE(playState.playing);
    frontEnd.clock += 100;
    frontEnd.chosenGame = 4;

    controller.newGame();

    EXPECT_EQ(playState.gameName, "Level 5");
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(playState.startTime, frontEnd.clock);
    EXPECT_EQ(playState.history.size(), 1u);
    EXPECT_EQ(frontEnd.boardChanges, 1);
}

TEST_F(PlayControllerTest, NewReadsTheBestTimesBeforeTheChoice)
{
    // The records of the list still read 0; only the profile knows of the 13 solved levels.
    buildLevelList();
    for (int i = 0; i < 13; ++i) {
        BestTable table;
        placeNewTime(table, 60 + i);
        table.names[0] = "p" + std::to_string(i);
        ASSERT_TRUE(writeBestTable(buildGameKey(*gameList[static_cast<std::size_t>(i)]), table, 0).ok());
    }
    play(diagonal);
    controller.newGame();
    EXPECT_EQ(frontEnd.firstUnsolvedAtChoice, 13);
    EXPECT_EQ(gameList[12]->bestTime, 72);
    EXPECT_EQ(gameList[12]->bestName, "p12");
}

TEST_F(PlayControllerTest, AChoiceOutsideTheListStartsNothing)
{
    buildLevelList();
    play(diagonal);
    frontEnd.chosenGame = 20;
    controller.newGame();
    EXPECT_EQ(playState.gameName, "Diagonal");
    EXPECT_EQ(frontEnd.boardChanges, 0);
}

// ---- The first game of the run.

struct FirstGameCase {
    const char* name;
    std::string commandLine;
    int solvedLevels;  // levels 1 .. n have a stored time
    const char* played;
};

class FirstGameTest : public PlayControllerTest, public ::testing::WithParamInterface<FirstGameCase> {};

TEST_P(FirstGameTest, IsTheCommandLineGameOrTheFirstUnsolvedLevel)
{
    const FirstGameCase& c = GetParam();
    buildLevelList();
    for (int i = 0; i < c.solvedLevels; ++i) {
        BestTable table;
        placeNewTime(table, 30 + i);
        ASSERT_TRUE(writeBestTable(buildGameKey(*gameList[static_cast<std::size_t>(i)]), table, 0).ok());
    }
    frontEnd.clock = 777;

    controller.startFirstGame(c.commandLine);

    EXPECT_EQ(playState.gameName, c.played);
    EXPECT_EQ(playState.history.size(), 1u);
    // Its clock starts when its window is made, not here.
    EXPECT_EQ(playState.startTime, 0);
    controller.startClock();
    EXPECT_EQ(playState.startTime, 777);
    EXPECT_EQ(gameList.size(), 20u) << "a command-line game is not added to the list";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FirstGameTest,
    ::testing::Values(FirstGameCase{"FreshProfile", "", 0, "Level 1"},
                      FirstGameCase{"ThreeSolved", "", 3, "Level 4"},
                      FirstGameCase{"AllSolved", "", 20, "Level 20"},
                      FirstGameCase{"CommandLine", "300112222110037e5 Mine", 3, "Mine"},
                      FirstGameCase{"NotAGameLine", "no game", 1, "Level 2"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- The clock as painting reads it.

constexpr std::int64_t noon = 1'700'000'000;  // any start; only the difference counts

struct ClockCase {
    std::int64_t clock;
    const char* text;
};

class ClockReadingTest : public PlayControllerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockReadingTest, ShowsTheElapsedHoursMinutesAndSeconds)
{
    play(diagonal);
    frontEnd.clock = noon;
    controller.startClock();
    frontEnd.clock = GetParam().clock;
    EXPECT_EQ(formatTime(controller.readClock()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ClockReadingTest,
    ::testing::Values(ClockCase{noon, "00:00:00"}, ClockCase{noon + 1, "00:00:01"},
                      ClockCase{noon + 83, "00:01:23"}, ClockCase{noon + 3599, "00:59:59"},
                      ClockCase{noon + 3661, "01:01:01"}, ClockCase{noon + 24 * 3600, "24:00:00"},
                      ClockCase{noon + 100 * 3600, "100:00:00"},
                      // The system clock set back before the start.
                      ClockCase{noon - 1, "00:00:00"}, ClockCase{noon - 3661, "00:00:00"}));

TEST_F(PlayControllerTest, AWinBeforeAnyPaintShowsNoTime)
{
    // No reading yet: the game was won on its first tick, before the view was ever painted.
    play(gameOf(openField3, "0,0 1,1 2,2", "0,0 1,1 2,2"));
    frontEnd.clock = noon;
    controller.startClock();
    controller.tick();
    frontEnd.clock = noon + 50;
    EXPECT_EQ(formatTime(controller.readClock()), "00:00:00");
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].seconds, 0);
}

}  // namespace
