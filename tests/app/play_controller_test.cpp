/*
 * Drives the play controller by hand through moves, ticks and a settable clock, and compares the
 * balls, the history, the repaints and the win reports with what each step should leave. A move is
 * begun first and changes the balls on its last tick; the same tick looks for a win and may start
 * a move kept meanwhile. The controller, the game chooser and the tests share the global
 * playState, so many tests set its fields directly. Game time comes from the last readClock, which
 * is why tests expecting a certain winning time take a reading before the win.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

// The play controller: the animation of a move and its ticks, the win, the clock, pause and its
// guards. No window: the fixture's fake front end answers.
#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "tests/app/play_fixture.h"
#include "tests/support/boards.h"

namespace {

// Turns a cell list such as "0,2 1,2 2,2" into the code the history stores, so that an entry can
// be compared directly.
StateCode codeOf(const std::string& cells)
{
    BallSet balls = ballsAt(cells);
    return encodeState(balls);
}

using PlayControllerTest = PlayTest;

TEST_F(PlayControllerTest, PlayGameRecordsTheStartAsTheOnlyEntry)
{
    play(oneMoveDown);
    move(MoveUp);
    // Values that no freshly reset play would have, so that a reset inside play() would show in
    // the checks below. The repaint counter is cleared last, after the move above has painted.
    playState.moveDirection = MoveUp;
    playState.moveFrame = 3;
    playState.playing = false;
    playState.startTime = 77;
    frontEnd.repaints = 0;

    play(diagonal);

    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(playState.gameName, "Diagonal");
    EXPECT_EQ(playState.gameKey, buildGameKey(diagonal));
    // The animation and the clock belong to whoever starts the game.
    EXPECT_EQ(playState.moveDirection, MoveUp);
    // Since a running move outlives the change of game, whoever starts a game has to deal with its
    // direction and frame as well as the clock. ANewGameDuringAMoveTakesTheRestOfTheMove shows the
    // effect.
    EXPECT_EQ(playState.moveFrame, 3);
    EXPECT_FALSE(playState.playing);
    EXPECT_EQ(playState.startTime, 77);
    EXPECT_EQ(frontEnd.repaints, 0);
    EXPECT_FALSE(controller.undoEnabled()) << "nothing of the play before";
}

// The animation's state table: from a state, one event, the next state and the repaints.
struct TransitionCase {
    // One row is one event. The frame runs from 0 to 7, and the tick that arrives at frame 7 ends
    // the move, so a whole move takes eight ticks.
    const char* name;
    MoveDirection direction;  // of the running move; MoveNone for Idle
    int frame;
    bool tickEvent;  // false: a move command (Left)
    MoveDirection nextDirection;
    int nextFrame;
    int repaints;
    bool applied;  // the balls of the running move have stepped
    MoveDirection kept;  // the move kept for the end of the running one
};

class AnimationStateTest : public PlayControllerTest,
                           public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimationStateTest, FollowsTheTable)
{
    // Brings the controller to the row's state by real calls: one tick moves one frame at the
    // normal speed, so ticks(c.frame) ends exactly on that frame. An idle row begins no move and
    // needs no ticks.
    const TransitionCase& c = GetParam();
    play(diagonal);
    if (c.direction != MoveNone) {
        controller.beginMove(c.direction);
        ticks(c.frame);
    }
    // A paint showed the clock of now: no second turns during the event.
    playState.clockTime = frontEnd.clock;
    frontEnd.repaints = 0;

    if (c.tickEvent)
        ticks(1);
    else
        controller.beginMove(MoveLeft);

    EXPECT_EQ(playState.moveDirection, c.nextDirection);
    EXPECT_EQ(playState.moveFrame, c.nextFrame);
    EXPECT_EQ(frontEnd.repaints, c.repaints);
    EXPECT_EQ(cellsOf(playState.liveBalls), c.applied ? "1,0 2,1 2,2" : "0,0 1,1 2,2");
    EXPECT_EQ(controller.history().positions().size(), c.applied ? 2u : 1u);
    EXPECT_EQ(controller.keptMove(), c.kept);
}

// In TickAtFrame7Applies the eighth tick steps the diagonal Right: 0,0 and 1,1 move one column,
// 2,2 stands at the wall, and the history grows to two entries. A move asked for while one runs is
// only noted: the frame, the balls and the picture stay, and keptMove() reports Left.
INSTANTIATE_TEST_SUITE_P(
    Transitions, AnimationStateTest,
    ::testing::Values(
        TransitionCase{"IdleMove", MoveNone, 0, false, MoveLeft, 0, 1, false, MoveNone},
        TransitionCase{"MoveKeptAtFrame0", MoveRight, 0, false, MoveRight, 0, 0, false, MoveLeft},
        TransitionCase{"MoveKeptAtFrame3", MoveRight, 3, false, MoveRight, 3, 0, false, MoveLeft},
        TransitionCase{"MoveKeptAtFrame4", MoveRight, 4, false, MoveRight, 4, 0, false, MoveLeft},
        TransitionCase{"MoveKeptAtFrame7", MoveRight, 7, false, MoveRight, 7, 0, false, MoveLeft},
        TransitionCase{"TickAtFrame0", MoveRight, 0, true, MoveRight, 1, 1, false, MoveNone},
        TransitionCase{"TickAtFrame6", MoveRight, 6, true, MoveRight, 7, 1, false, MoveNone},
        TransitionCase{"TickAtFrame7Applies", MoveRight, 7, true, MoveNone, 0, 1, true, MoveNone},
        TransitionCase{"IdleTick", MoveNone, 0, true, MoveNone, 0, 0, false, MoveNone}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// At rest the view is painted only for what changed: the clock's second, once, or the end of
// a hint; a running move paints every tick.
struct RestTickCase {
    const char* name;
    // Negative when the clock was set back after the last paint.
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
    // The steps of the set-up depend on their order. A hint is run down to its last tick before
    // anything else, and clockTime and the counters are set at the end, so that neither the paints
    // nor the ticks of the set-up leak into the one tick being measured.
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
    // The tick compares this with the clock for difference, not for order. With -1 the last paint
    // lies one second in the future, and the clock still has to be painted again.
    playState.clockTime = frontEnd.clock - c.secondsSincePaint;
    frontEnd.repaints = 0;
    frontEnd.clockRepaints = 0;

    ticks(1);

    EXPECT_EQ(frontEnd.repaints, c.repaints);
    EXPECT_EQ(frontEnd.clockRepaints, c.clockRepaints);
}

// A repaint of the whole view includes the clock, so MovingPaintsTheWhole expects no separate
// clock repaint although a second has turned. In the won and paused rows the shown time stands
// still, so a turned second gives nothing to paint.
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
    // The balls already stand at the top wall. The move runs through all its ticks, but a position
    // equal to the last entry is not recorded, so there is nothing to undo.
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
    // Right takes 0,0 to 1,0 and 1,1 to 2,1 while 2,2 stands at the wall. Down then takes 1,0 to
    // 1,1, and the ball at 2,1 is held by the one below it at 2,2.
    ASSERT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2");
    EXPECT_TRUE(controller.undoEnabled());
    frontEnd.repaints = 0;

    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2");
    controller.undo();
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.undoEnabled());
    EXPECT_EQ(frontEnd.repaints, 2);

    // At the start position Undo has to do nothing at all: the start entry stays, and the repaint
    // count remains at the 2 of the real undos.
    controller.undo();
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_EQ(frontEnd.repaints, 2);
}

TEST_F(PlayControllerTest, RestartGoesBackToTheStartAndLeavesTheClock)
{
    play(diagonal);
    playState.startTime = 1000;
    move(MoveRight);
    move(MoveDown);
    frontEnd.repaints = 0;

    // Restart is itself a step of the history: the visible entries shrink to the start, yet Undo
    // stays enabled because it can take the Restart back. The clock keeps running from the same
    // start time, so restarting gains the player no time.
    controller.restart();

    EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2");
    EXPECT_FALSE(controller.restartEnabled());
    EXPECT_TRUE(controller.undoEnabled()) << "Undo brings back the play before the Restart";
    EXPECT_EQ(playState.startTime, 1000);
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(frontEnd.repaints, 1);
}

TEST_F(PlayControllerTest, TheWinningMoveIsRecordedBeforeTheWinIsReported)
{
    // Filled in by the callback at the moment of the report. playingAtWin begins as true, the
    // opposite of what is expected, so the test also fails if the callback is not run.
    StateCode lastEntryAtWin = 0;
    bool playingAtWin = true;
    frontEnd.atWin = [&] {
        lastEntryAtWin = controller.history().positions().back();
        playingAtWin = playState.playing;
    };
    play(oneMoveDown);
    controller.beginMove(MoveDown);
    ticks(moveTicks - 1);
    EXPECT_TRUE(frontEnd.reports.empty());
    // The first seven ticks only animate. The eighth applies the move, records the position,
    // clears playing and then reports, and its return value tells the caller that this was the
    // winning tick.
    EXPECT_TRUE(controller.tick()) << "the tick that wins says so";

    EXPECT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(lastEntryAtWin, codeOf("0,2 1,2 2,2"));
    EXPECT_FALSE(playingAtWin);
    EXPECT_FALSE(playState.playing);
}

TEST_F(PlayControllerTest, AfterAWinNoFurtherWinIsReported)
{
    play(oneMoveDown);
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    ticks(20);

    // Restart puts the balls back but leaves playing false. That flag is what keeps the second
    // arrival on the goal from being reported and timed as another win.
    controller.restart();
    EXPECT_EQ(historyCells(), "0,1 1,1 2,1");
    EXPECT_FALSE(playState.playing);
    move(MoveDown);
    ticks(5);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,2 1,2 2,2");
    EXPECT_EQ(frontEnd.reports.size(), 1u);
}

TEST_F(PlayControllerTest, AStartOnTheGoalIsWonOnTheFirstTick)
{
    // Loading a game does not look for a win; the tick does. With no move running the first tick
    // finds the balls on their slots, and since it also ends the play, the three ticks after it
    // report nothing more.
    play(gameOf(openField3, "0,0 1,1 2,2", "0,0 1,1 2,2"));
    EXPECT_TRUE(frontEnd.reports.empty());
    ticks(1);
    EXPECT_EQ(frontEnd.reports.size(), 1u);
    ticks(3);
    EXPECT_EQ(frontEnd.reports.size(), 1u);
}

TEST_F(PlayControllerTest, UndoDuringAMoveLetsTheMoveFinishOnTheRestoredBalls)
{
    play(diagonal);
    move(MoveRight);
    controller.beginMove(MoveDown);
    ticks(3);

    // Undo takes back the recorded Right, not the running Down, whose frame stays at 3. The five
    // ticks that remain then apply Down to the restored diagonal, so a move works on the balls as
    // they are when it ends, not as they were when it began.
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

    // Loading the column leaves the direction and the frame alone, so the four ticks left of Right
    // apply to the new balls and become the first move of the new game.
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
    EXPECT_TRUE(frontEnd.reports.empty());
    EXPECT_TRUE(playState.playing);
    // The eighth tick moves no ball and adds no entry, but it ends the tilt, and that is when the
    // slots are compared.
    ticks(1);
    EXPECT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_FALSE(playState.playing);
}

TEST_F(PlayControllerTest, ATimeOutsideTheBestThreeIsShownAndNothingIsWritten)
{
    const Game& game = oneMoveDown;
    const std::string key = buildGameKey(game);
    BestTable table;
    table.times = {10, 20, 30};
    table.names = {"a", "b", "c"};
    ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    play(game);
    controller.startClock();
    frontEnd.clock += 31;
    // The win takes its time from this reading. With 31 seconds against a third place of 30 the
    // result misses the table, so place is -1 and the stored names and times must come back
    // unchanged.
    controller.readClock();
    frontEnd.winnerName = "never stored";
    move(MoveDown);

    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].place, -1);
    EXPECT_EQ(frontEnd.reports[0].seconds, 31);
    EXPECT_EQ(readBestTable(key).names, table.names);
    EXPECT_EQ(readBestTable(key).times, table.times);
}

TEST_F(PlayControllerTest, TheNameGivenAtAWinIsOfferedAtTheNext)
{
    // Each win faster than the one before, so that its time is the best and its name stored.
    int seconds = 10;
    // Plays one whole game with the given text as the winner's name. The seconds are counted down
    // before use, so the five wins take 9, 8, 7, 6 and 5 seconds and each reaches first place. The
    // reading has to come before the move, because the win uses the last time read.
    const auto win = [&](const std::string& typed) {
        frontEnd.winnerName = typed;
        controller.startNewGame(oneMoveDown);
        frontEnd.clock += --seconds;
        controller.readClock();
        move(MoveDown);
    };
    win("Ann");
    win("...");  // Esc: the dots are stored, the name typed before is kept
    win("");     // an emptied box gives no name to offer
    win("Bea");
    win("Carl");
    ASSERT_EQ(frontEnd.reports.size(), 5u);
    std::vector<std::string> offered;
    for (const WinReport& report : frontEnd.reports)
        offered.push_back(report.lastName);
    // Each report offers the name known before that win. The first has none yet and shows dots;
    // "Ann" then stays through the dots and the empty text, because neither replaces a name; "Bea"
    // is offered only at the fifth win, after being typed at the fourth.
    EXPECT_EQ(offered, (std::vector<std::string>{"...", "Ann", "Ann", "Ann", "Bea"}));
    EXPECT_EQ(readBestTable(buildGameKey(oneMoveDown)).names[0], "Carl");
}

// ---- Undo, Redo and Restart on the board: the history's rules are its own table.

TEST_F(PlayControllerTest, AMoveThatChangesNothingKeepsTheRedo)
{
    // The balls on the top row: Up moves none of them.
    play(gameOf(openField3, "0,0 1,0 2,0", "2,2 1,1 0,0"));
    // Down and Undo leave one position to redo. Up then changes nothing, and a move without a new
    // entry must not discard that position either, so Redo still leads to the row below.
    move(MoveDown);
    controller.undo();
    move(MoveUp);
    EXPECT_EQ(controller.history().positions().size(), 1u);
    EXPECT_TRUE(controller.redoEnabled());
    controller.redo();
    EXPECT_EQ(historyCells(), "0,0 1,0 2,0 | 0,1 1,1 2,1");
}

TEST_F(PlayControllerTest, UndoAndRedoAfterATransformStayOnTheTransformedBoard)
{
    play(diagonal);
    move(MoveRight);
    move(MoveDown);
    controller.undo();
    controller.restart();
    // Here the visible history is just the start, but the Restart, the Right position and the Down
    // position are still held for Undo and Redo. The flip takes column x to 2 - x, so 0,0 becomes
    // 2,0 and the Right position 1,0 2,1 2,2 becomes 1,0 0,1 0,2.
    ASSERT_TRUE(controller.transform(PlayTransform::FlipY));
    // Every position, also those only Undo and Redo reach, is mirrored with the board.
    controller.undo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2 | 1,0 0,1 0,2");
    controller.redo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2");
    // Walks over the same steps again to show that the transformed entries are mirrored once and
    // not again on each visit: Undo crosses the Restart, goes on to the start, and Redo returns to
    // the Right position.
    controller.undo();
    controller.redo();
    controller.undo();
    controller.undo();
    controller.redo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2 | 1,0 0,1 0,2");
}

TEST_F(PlayControllerTest, TheClockIsNotTouchedByUndoOrRedoOfARestart)
{
    play(diagonal);
    controller.startClock();
    const std::int64_t started = playState.startTime;
    move(MoveRight);
    // Thirty seconds pass before the Restart, so a start time set anew by Restart, Undo or Redo
    // would differ from the one remembered above.
    frontEnd.clock += 30;
    controller.restart();
    controller.undo();
    controller.redo();
    EXPECT_EQ(playState.startTime, started);
    EXPECT_TRUE(playState.playing);
}

// ---- The clock as painting reads it.

constexpr std::int64_t noon = 1'700'000'000;  // any start; only the difference counts

struct ClockCase {
    const char* name;
    std::int64_t sinceStart;  // seconds from the start to the reading
    std::int64_t shown;
};

class ClockReadingTest : public PlayControllerTest, public ::testing::WithParamInterface<ClockCase> {};

// The reading is the clock minus the start, never below zero: a clock set back by 3661 seconds
// shows 0 rather than a negative time. Reading also stores the clock in clockTime, so painting the
// time is what tells the next tick that this second has been shown.
TEST_P(ClockReadingTest, ShowsTheSecondsSinceTheStart)
{
    play(diagonal);
    frontEnd.clock = noon;
    controller.startClock();
    frontEnd.clock = noon + GetParam().sinceStart;
    EXPECT_EQ(controller.readClock(), GetParam().shown);
    EXPECT_EQ(playState.clockTime, frontEnd.clock) << "the reading is what the next tick compares";
}

// BeyondADay is 360000 seconds, more than the 86400 of a day, so the count must not wrap at
// midnight.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockReadingTest,
    ::testing::Values(ClockCase{"AtTheStart", 0, 0}, ClockCase{"AMinuteAndMore", 83, 83},
                      ClockCase{"BeyondADay", 100 * 3600, 100 * 3600},
                      // The system clock set back before the start.
                      ClockCase{"SetBackASecond", -1, 0}, ClockCase{"SetBackAnHour", -3661, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayControllerTest, TheWinsTimeIsTheLastOneThePictureShowed)
{
    play(oneMoveDown);
    frontEnd.clock = noon;
    controller.startClock();
    frontEnd.clock = noon + 83;
    ASSERT_EQ(controller.readClock(), 83) << "the last paint before the win";
    controller.beginMove(MoveDown);
    ticks(moveTicks - 1);
    // The winning tick must not take a reading of its own. The clock says 90, but the player last
    // saw 83, so 83 is reported, stored in the table and shown from then on.
    frontEnd.clock = noon + 90;  // seven seconds on, and no paint since
    ticks(1);

    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].seconds, 83);
    EXPECT_EQ(readBestTable(buildGameKey(oneMoveDown)).times[0], 83);
    EXPECT_EQ(controller.readClock(), 83) << "and the clock stays there";
}

TEST_F(PlayControllerTest, AWinBeforeAnyPaintShowsNoTime)
{
    // No reading yet: the game was won on its first tick, before the view was ever painted.
    play(gameOf(openField3, "0,0 1,1 2,2", "0,0 1,1 2,2"));
    frontEnd.clock = noon;
    controller.startClock();
    // The win comes before any readClock, so there is no time to take over. It counts as 0, and
    // the 50 seconds that pass afterwards must not appear, because the clock of a won game stands.
    ticks(1);
    frontEnd.clock = noon + 50;
    EXPECT_EQ(controller.readClock(), 0);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].seconds, 0);
}

// ---- A move asked for while one runs.

TEST_F(PlayControllerTest, TwoDownPressesAQuarterSecondApartWinTheOpenField)
{
    const std::unique_ptr<Game> openField = parseGameLine("3001122202122fbe5 Open field");
    ASSERT_TRUE(openField);
    play(*openField);
    controller.beginMove(MoveDown);
    ticks(2);  // 250 ms at a tick every 100 ms: the first move still rolls
    controller.beginMove(MoveDown);
    // Both moves together take sixteen ticks, two of which have passed. The second Down starts on
    // the very tick that ends the first, so no tick is lost between them and fourteen more are
    // enough to win.
    ticks(2 * moveTicks - 2);

    EXPECT_EQ(controller.history().moveCount(), 2);
    EXPECT_EQ(controller.progressText(), "Moves 2 \u00b7 Shortest 2");
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_FALSE(playState.playing);
}

// A script of the player's keys ("R", "L", "U", "D") and the timer's ticks ("."), from the
// diagonal; then ticks until nothing moves.
struct KeptMoveCase {
    const char* name;
    std::string script;
    std::string history;
};

class KeptMoveTest : public PlayControllerTest, public ::testing::WithParamInterface<KeptMoveCase> {};

// Plays the script one character at a time; anything that is not a direction letter counts as a
// tick. A script may end in the middle of a move, so the ticks run on until nothing moves before
// the history is compared.
TEST_P(KeptMoveTest, OneMoveIsKeptAndPlayedWhenTheRunningOneEnds)
{
    play(diagonal);
    for (char step : GetParam().script) {
        switch (step) {
        case 'R': controller.beginMove(MoveRight); break;
        case 'L': controller.beginMove(MoveLeft); break;
        case 'U': controller.beginMove(MoveUp); break;
        case 'D': controller.beginMove(MoveDown); break;
        default: ticks(1); break;
        }
    }
    tickUntilQuiet();
    EXPECT_EQ(historyCells(), GetParam().history);
    EXPECT_EQ(controller.keptMove(), MoveNone);
}

// Right gives "1,0 2,1 2,2", then Down "1,1 2,1 2,2", then Left "0,1 1,1 1,2".
const std::string rightThenDown = "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2";

// There is room for one kept move, and a later key replaces it: in "R.L.U..D" Left gives way to Up
// and Up to Down, so only Down follows Right. In the script over two moves the eighth tick ends
// Right and starts Down; of the keys after it the last, Left, is the one played next.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeptMoveTest,
    ::testing::Values(KeptMoveCase{"AtTheFirstFrame", "RD", rightThenDown},
                      KeptMoveCase{"HalfWay", "R....D", rightThenDown},
                      KeptMoveCase{"AtTheLastFrame", "R.......D", rightThenDown},
                      KeptMoveCase{"TheLastOneWins", "R.L.U..D", rightThenDown},
                      KeptMoveCase{"AFloodKeepsOneMoveNotAQueue", "R" + std::string(200, 'D'), rightThenDown},
                      KeptMoveCase{"AFloodOverTwoMoves", "R..DDDD......DDDDLLLL", rightThenDown + " | 0,1 1,1 1,2"},
                      KeptMoveCase{"AtRestAMoveStartsAtOnce", "R........D", rightThenDown}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayControllerTest, AKeptMoveStartsOnTheTickThatEndsTheRunningOne)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    controller.beginMove(MoveDown);
    ticks(moveTicks - 1);
    EXPECT_EQ(playState.moveDirection, MoveRight);
    frontEnd.repaints = 0;
    // The eighth tick does two things: it applies and records Right, then starts Down at frame 0.
    // Down is under way but not yet recorded, so the progress still counts one move.
    ticks(1);
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2");
    EXPECT_EQ(playState.moveDirection, MoveDown);
    EXPECT_EQ(playState.moveFrame, 0);
    EXPECT_GE(frontEnd.repaints, 1);
    EXPECT_EQ(controller.progressText(), "Moves 1 \u00b7 No solution") << "counted once it is applied";
}

TEST_F(PlayControllerTest, AMoveKeptDuringTheWinningMoveIsNotPlayed)
{
    play(oneMoveDown);
    controller.beginMove(MoveDown);
    controller.beginMove(MoveUp);
    // The win clears the kept Up before it can start. If it were played, the balls would leave
    // their slots after the result has been reported, so eight more ticks are run to show that
    // nothing moves.
    ticks(moveTicks);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(controller.keptMove(), MoveNone);
    ticks(moveTicks);
    EXPECT_EQ(playState.moveDirection, MoveNone);
    EXPECT_EQ(cellsOf(playState.liveBalls), "0,2 1,2 2,2") << "the balls stay in their slots";
}

TEST_F(PlayControllerTest, AMoveKeyDuringSolveStopsItAndIsPlayedAfterItsMove)
{
    // Solved by Down, Down.
    const std::unique_ptr<Game> openField = parseGameLine("3001122202122fbe5 Open field");
    // The line gives a pointer, checked here before it is dereferenced.
    ASSERT_TRUE(openField);
    play(*openField);
    controller.solve();
    ASSERT_TRUE(controller.solving());
    ASSERT_EQ(playState.moveDirection, MoveDown);
    ticks(2);
    // The key ends Solve at once but does not cut off the Down under way. That move plays its
    // remaining six ticks, and Left waits in the same slot that a key during a player's own move
    // would use.
    controller.beginMove(MoveLeft);
    EXPECT_FALSE(controller.solving());
    ticks(moveTicks - 2);
    EXPECT_EQ(playState.moveDirection, MoveLeft) << "the key's move, not Solve's next";
    tickUntilQuiet();
    EXPECT_TRUE(frontEnd.reports.empty()) << "Solve's winning move was not played";
}

// Every other command acts at once, as it does at rest, and the kept move is not played: the
// player asked for something else.
struct DropsKeptMoveCase {
    const char* name;
    // A plain function pointer, so the rows' lambdas can capture nothing and get the controller,
    // the list and the front end as arguments.
    void (*command)(PlayController& play, GameChooser& list, FakeFrontEnd& frontEnd);
};

class DropsKeptMoveTest : public PlayControllerTest, public ::testing::WithParamInterface<DropsKeptMoveCase> {};

TEST_P(DropsKeptMoveTest, TheCommandDropsTheKeptMove)
{
    // As for the paused commands: every command has something to do.
    solveEveryLevel();
    chooser.startFirstGame("");
    frontEnd.chosenGame = 0;
    chooser.newGame();
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    // The first two moves of the solution and one Undo leave an entry to undo, one to redo and
    // something to restart. Indexing moves[1] needs a solution of at least two moves.
    move(solution->moves[0]);
    move(solution->moves[1]);
    controller.undo();
    ASSERT_TRUE(controller.undoEnabled() && controller.redoEnabled() && controller.restartEnabled());
    ASSERT_TRUE(chooser.nextGameEnabled());
    // The move just undone, so it is known to change the position from here. The kept move is Up,
    // or Down when the running one is Up, so that the two can be told apart at the end.
    const MoveDirection running = solution->moves[1];
    const MoveDirection kept = running == MoveUp ? MoveDown : MoveUp;
    controller.beginMove(running);
    ticks(3);
    controller.beginMove(kept);
    ASSERT_EQ(controller.keptMove(), kept);

    GetParam().command(controller, chooser, frontEnd);

    EXPECT_EQ(controller.keptMove(), MoveNone);
    ticks(moveTicks);
    // The running move would be over by now and a kept one would have started. No direction at all
    // is not demanded, since a command such as Solve may have a move of its own running.
    EXPECT_NE(playState.moveDirection, kept);
}

// Rows whose command asks the front end for something set the fake's answer first: the chosen
// game, the random game or the clipboard. PauseAndResume has a row of its own because resuming
// must not bring the kept move back.
INSTANTIATE_TEST_SUITE_P(
    Commands, DropsKeptMoveTest,
    ::testing::Values(
        DropsKeptMoveCase{"Undo", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.undo(); }},
        DropsKeptMoveCase{"Redo", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.redo(); }},
        DropsKeptMoveCase{"Restart", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.restart(); }},
        DropsKeptMoveCase{"Hint", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.showHint(); }},
        DropsKeptMoveCase{"Solve", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.solve(); }},
        DropsKeptMoveCase{"Pause", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.togglePause(); }},
        DropsKeptMoveCase{"PauseAndResume", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.togglePause(); p.togglePause(); }},
        DropsKeptMoveCase{"Minimised", [](PlayController& p, GameChooser&, FakeFrontEnd&) { p.windowMinimised(); }},
        DropsKeptMoveCase{"FlipX", [](PlayController& p, GameChooser&, FakeFrontEnd&) { std::ignore = p.transform(PlayTransform::FlipX); }},
        DropsKeptMoveCase{"FlipY", [](PlayController& p, GameChooser&, FakeFrontEnd&) { std::ignore = p.transform(PlayTransform::FlipY); }},
        DropsKeptMoveCase{"Rotate", [](PlayController& p, GameChooser&, FakeFrontEnd&) { std::ignore = p.transform(PlayTransform::Rotate); }},
        DropsKeptMoveCase{"NewGame", [](PlayController&, GameChooser& l, FakeFrontEnd& f) { f.chosenGame = 1; l.newGame(); }},
        DropsKeptMoveCase{"NextGame", [](PlayController&, GameChooser& l, FakeFrontEnd&) { l.nextGame(); }},
        DropsKeptMoveCase{"BuiltInLevels", [](PlayController&, GameChooser& l, FakeFrontEnd&) { l.builtInLevels(); }},
        DropsKeptMoveCase{"NewRandomGame", [](PlayController&, GameChooser& l, FakeFrontEnd& f) {
                              f.randomGame = RandomGameRequest{3, Difficulty::Easy, 12345};
                              l.newRandomGame();
                          }},
        DropsKeptMoveCase{"Paste", [](PlayController&, GameChooser& l, FakeFrontEnd& f) {
                              f.clipboard = "3001122202122fbe5 Open field";
                              l.pasteGame();
                          }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Pause.

TEST_F(PlayControllerTest, PausedTimeIsLeftOutOfTheStoredTime)
{
    frontEnd.clock = 1000;
    play(oneMoveDown);
    controller.startClock();
    frontEnd.clock = 1010;
    controller.togglePause();
    ASSERT_TRUE(controller.paused());
    frontEnd.clock = 1070;
    EXPECT_EQ(controller.readClock(), 10) << "the clock stands while paused";
    // Paused at 1010 after 10 seconds and resumed at 1070: the 60 seconds between are left out, so
    // a reading at 1080 gives 10 + 10 = 20. The win then reports and stores that same 20.
    controller.togglePause();
    frontEnd.clock = 1080;
    EXPECT_EQ(controller.readClock(), 20);
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].seconds, 20);
    EXPECT_EQ(readBestTable(buildGameKey(oneMoveDown)).times[0], 20);
}

TEST_F(PlayControllerTest, WhilePausedAMoveWaitsAndAMoveKeyOnlyResumes)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    ticks(3);
    controller.togglePause();
    const int frame = playState.moveFrame;
    ticks(20);
    EXPECT_EQ(playState.moveFrame, frame) << "a move under way waits";
    // The key is used up by resuming: it is neither played nor kept. The Right that stood at frame
    // 3 needs five more ticks to end, and the eight given below cover that.
    controller.beginMove(MoveDown);
    EXPECT_FALSE(controller.paused());
    ticks(moveTicks);
    EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2") << "the Right move ended; the Down key only resumed";
}

// Minimised, a play whose clock runs pauses as Pause does, and comes back paused; a game won
// or not started, or paused already, stays as it is.
struct MinimisedCase {
    const char* name;
    // Brings the play into the state in which the window is minimised. The row for a won game sets
    // the global playState directly, as a lambda without captures can.
    void (*before)(PlayController& play);
    bool paused;
};

class MinimisedTest : public PlayControllerTest, public ::testing::WithParamInterface<MinimisedCase> {};

TEST_P(MinimisedTest, PausesOnlyAPlayWhoseClockRuns)
{
    const MinimisedCase& c = GetParam();
    frontEnd.clock = 1000;
    play(diagonal);
    controller.startClock();
    frontEnd.clock = 1003;
    c.before(controller);
    // Taken after the row's preparation and just before minimising, so the later values can be
    // held against what the player last saw: 3 seconds when the play was running.
    const std::int64_t shown = controller.readClock();
    const int frame = playState.moveFrame;
    const MoveDirection direction = playState.moveDirection;

    // Unlike togglePause this can only pause: a play already paused must stay so, where a toggle
    // would resume it behind the minimised window.
    controller.windowMinimised();
    frontEnd.clock = 1013;  // ten seconds minimised
    ticks(20);              // the timer stops while minimised; any tick after finds the play paused

    EXPECT_EQ(controller.paused(), c.paused);
    if (!c.paused)
        return;
    EXPECT_EQ(controller.readClock(), shown) << "the clock stands";
    EXPECT_EQ(playState.moveFrame, frame) << "a move under way waits";
    EXPECT_EQ(playState.moveDirection, direction);
}

INSTANTIATE_TEST_SUITE_P(
    States, MinimisedTest,
    ::testing::Values(MinimisedCase{"Playing", [](PlayController&) {}, true},
                      MinimisedCase{"DuringAMove", [](PlayController& p) { p.beginMove(MoveRight); for (int i = 0; i < 3; ++i) p.tick(); }, true},
                      MinimisedCase{"PausedAlready", [](PlayController& p) { p.togglePause(); }, true},
                      MinimisedCase{"Won", [](PlayController&) { playState.playing = false; }, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayControllerTest, BackFromMinimisedThePlayResumesOnPauseOrAMoveKey)
{
    play(diagonal);
    controller.windowMinimised();
    ASSERT_TRUE(controller.paused());
    // Both ways out of the pause are tried in turn. The key must resume without starting its move;
    // the window is then minimised again so that Pause can do the same.
    controller.beginMove(MoveRight);
    EXPECT_FALSE(controller.paused());
    EXPECT_EQ(playState.moveDirection, MoveNone) << "the key only resumes";
    controller.windowMinimised();
    controller.togglePause();
    EXPECT_FALSE(controller.paused());
}

// Every command that changes the play is off while paused and does nothing: the play, the
// help and the list stay as they were.
struct PausedCommandCase {
    const char* name;
    // Null for the transforms, which are checked by their return value instead: transform gives
    // false when it is refused.
    bool (*enabled)(PlayController& play, GameChooser& list);  // null: no enabled state of its own
    void (*command)(PlayController& play, GameChooser& list);
};

class PausedCommandTest : public PlayControllerTest, public ::testing::WithParamInterface<PausedCommandCase> {};

TEST_P(PausedCommandTest, IsOffAndChangesNothing)
{
    const PausedCommandCase& c = GetParam();
    // Level 1 with every level solved, so that Next game would be offered; two moves made and
    // one undone, so that Undo, Redo and Restart would each have something to do.
    solveEveryLevel();
    chooser.startFirstGame("");
    frontEnd.chosenGame = 0;
    chooser.newGame();
    ASSERT_EQ(playState.gameName, "Level 1");
    // The first moves of a shortest solution change the position whatever variant was drawn.
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    move(solution->moves[0]);
    move(solution->moves[1]);
    controller.undo();
    ASSERT_TRUE(controller.undoEnabled() && controller.redoEnabled() && controller.restartEnabled());
    ASSERT_TRUE(chooser.nextGameEnabled());

    // Paused only after every command has been shown to be enabled, so that being off can come
    // from the pause alone. The copies are taken after the pause, which keeps whatever it paints
    // itself out of the comparison of repaints.
    controller.togglePause();
    const std::string cells = historyCells();
    const std::string balls = cellsOf(playState.liveBalls);
    const std::string board = boardCells();
    const int repaints = frontEnd.repaints;
    if (c.enabled) {
        EXPECT_FALSE(c.enabled(controller, chooser));
    }
    c.command(controller, chooser);

    // The command must not resume the play either; a move key does that, but these commands leave
    // the pause in place.
    EXPECT_TRUE(controller.paused());
    EXPECT_EQ(historyCells(), cells);
    EXPECT_EQ(cellsOf(playState.liveBalls), balls);
    EXPECT_EQ(boardCells(), board);
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_EQ(frontEnd.repaints, repaints);
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(controller.hint(), MoveNone);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PausedCommandTest,
    ::testing::Values(
        PausedCommandCase{"Undo", [](PlayController& p, GameChooser&) { return p.undoEnabled(); },
                          [](PlayController& p, GameChooser&) { p.undo(); }},
        PausedCommandCase{"Redo", [](PlayController& p, GameChooser&) { return p.redoEnabled(); },
                          [](PlayController& p, GameChooser&) { p.redo(); }},
        PausedCommandCase{"Restart", [](PlayController& p, GameChooser&) { return p.restartEnabled(); },
                          [](PlayController& p, GameChooser&) { p.restart(); }},
        PausedCommandCase{"FlipX", nullptr, [](PlayController& p, GameChooser&) { EXPECT_FALSE(p.transform(PlayTransform::FlipX)); }},
        PausedCommandCase{"FlipY", nullptr, [](PlayController& p, GameChooser&) { EXPECT_FALSE(p.transform(PlayTransform::FlipY)); }},
        PausedCommandCase{"Rotate", nullptr,
                          [](PlayController& p, GameChooser&) { EXPECT_FALSE(p.transform(PlayTransform::Rotate)); }},
        PausedCommandCase{"NextGame", [](PlayController&, GameChooser& l) { return l.nextGameEnabled(); },
                          [](PlayController&, GameChooser& l) { l.nextGame(); }},
        PausedCommandCase{"Hint", [](PlayController& p, GameChooser&) { return p.hintEnabled(); },
                          [](PlayController& p, GameChooser&) { p.showHint(); }},
        PausedCommandCase{"Solve", [](PlayController& p, GameChooser&) { return p.solveEnabled(); },
                          [](PlayController& p, GameChooser&) { p.solve(); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Rest: what keeps the frame's timer at its animation pace.

struct RestCase {
    const char* name;
    void (*act)(PlayController& controller);
    // Whether the play needs no animation ticks after the act.
    bool atRest;
};

class RestTest : public PlayControllerTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, OnlyWhatRunsOnTicksKeepsThePlayFromRest)
{
    play(storedLevel(0));
    ASSERT_TRUE(controller.atRest()) << "a game just started";
    GetParam().act(controller);
    EXPECT_EQ(controller.atRest(), GetParam().atRest);
}

// A hint counts down on ticks, so it keeps the play from rest until hintTicks have passed. A pause
// counts as rest even with a move half way, because ticks do not advance it until the play is
// resumed.
INSTANTIATE_TEST_SUITE_P(
    States, RestTest,
    ::testing::Values(
        RestCase{"AMoveBegun", [](PlayController& c) { c.beginMove(MoveDown); }, false},
        RestCase{"AMoveHalfWay", [](PlayController& c) { c.beginMove(MoveDown); for (int i = 0; i < 4; ++i) c.tick(); }, false},
        RestCase{"AMoveEnded", [](PlayController& c) { c.beginMove(MoveDown); for (int i = 0; i < moveTicks; ++i) c.tick(); }, true},
        RestCase{"AHintOnTheBoard", [](PlayController& c) { c.showHint(); }, false},
        RestCase{"AHintRunOut", [](PlayController& c) { c.showHint(); for (int i = 0; i < hintTicks; ++i) c.tick(); }, true},
        RestCase{"SolvePlaying", [](PlayController& c) { c.solve(); }, false},
        RestCase{"Paused", [](PlayController& c) { c.togglePause(); }, true},
        RestCase{"AMoveWaitingInThePause", [](PlayController& c) { c.beginMove(MoveDown); c.tick(); c.togglePause(); }, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- The moves against the shortest.

TEST_F(PlayControllerTest, TheProgressCountsMovesThatUndoAndRedoChange)
{
    play(storedLevel(0));
    EXPECT_EQ(controller.progressText(), "Moves 0 \u00b7 Shortest 14");
    move(MoveDown);
    move(MoveUp);
    // The shortest count belongs to the start position: it stays 14 after two moves instead of
    // following the balls. The move count follows the history, going to 1 with Undo, back to 2
    // with Redo and to 0 with Restart.
    EXPECT_EQ(controller.progressText(), "Moves 2 \u00b7 Shortest 14");
    controller.undo();
    EXPECT_EQ(controller.history().moveCount(), 1);
    controller.redo();
    EXPECT_EQ(controller.history().moveCount(), 2);
    controller.restart();
    EXPECT_EQ(controller.history().moveCount(), 0);
    const auto stuck = parseGameLine("3000102020100" "5000 Corridor");
    play(*stuck);
    EXPECT_EQ(controller.progressText(), "Moves 0 \u00b7 No solution");
}

// ---- Move speed and the moments between frames.

struct SpeedCase {
    const char* name;
    MoveSpeed speed;
    // One millisecond short of the end for Normal and Fast, so that together with doneAfter it
    // pins down the exact moment.
    int stillMovingAfter;  // ms of play after which the move still runs; -1: none
    int doneAfter;         // ms of play after which it is applied
};
std::ostream& operator<<(std::ostream& out, const SpeedCase& c) { return out << c.name; }

class MoveSpeedTest : public PlayControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MoveSpeedTest, AMoveEndsAfterItsTimeOfPlayAndTheClockIsUnchanged)
{
    const SpeedCase& c = GetParam();
    play(diagonal);
    // Set before the move begins, so that the whole move runs at the speed of the row.
    controller.setMoveSpeed(c.speed);
    const std::int64_t clockBefore = controller.readClock();
    controller.beginMove(MoveRight);
    ASSERT_EQ(playState.moveDirection, MoveRight);
    int played = 0;
    if (c.stillMovingAfter >= 0) {
        controller.advance(c.stillMovingAfter);
        played = c.stillMovingAfter;
        EXPECT_EQ(playState.moveDirection, MoveRight) << "after " << played << " ms";
        EXPECT_EQ(cellsOf(playState.liveBalls), "0,0 1,1 2,2");
    }
    // Only the rest of the time is played: 800 - 799 = 1 ms at Normal. For Instant nothing has
    // been played and this advances by 0 ms, which must be enough to end the move: beginning it
    // still sets the direction, and the next picture applies it.
    controller.advance(c.doneAfter - played);
    EXPECT_EQ(playState.moveDirection, MoveNone) << "after " << c.doneAfter << " ms";
    EXPECT_EQ(playState.moveFrame, 0);
    EXPECT_EQ(playState.moveBetween, 0.0f);
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
    EXPECT_EQ(controller.history().moveCount(), 1);
    EXPECT_EQ(controller.readClock(), clockBefore) << "the fake clock stood still: no move changes it";
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, MoveSpeedTest,
    ::testing::Values(SpeedCase{"Normal", MoveSpeed::Normal, 799, 800},
                      SpeedCase{"Fast", MoveSpeed::Fast, 399, 400},
                      SpeedCase{"InstantOnTheNextPicture", MoveSpeed::Instant, -1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayControllerTest, AMoveGoesThroughTheMomentsBetweenItsFrames)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    struct Moment {
        // Adds to the moments before it, so the order of the rows counts.
        int ms;  // of play since the last
        int frame;
        float between;
    };
    // At the normal speed a frame is 100 ms: whole ticks land on frames exactly.
    const Moment moments[] = {{17, 0, 0.17f}, {33, 0, 0.5f}, {50, 1, 0}, {250, 3, 0.5f}, {50, 4, 0}, {399, 7, 0.99f}};
    for (const Moment& m : moments) {
        frontEnd.repaints = 0;
        // The sums run 17, 50, 100, 350, 400 and 799 ms. At 350 three frames are over and half of
        // the next, so the frame is 3 and the part between is 0.5; at 799 it is frame 7 and 0.99.
        // One more millisecond makes 800 and applies the move.
        controller.advance(m.ms);
        EXPECT_EQ(playState.moveDirection, MoveRight);
        EXPECT_EQ(playState.moveFrame, m.frame);
        EXPECT_NEAR(playState.moveBetween, m.between, 1e-6f);
        EXPECT_EQ(frontEnd.repaints, 1) << "each moment is drawn";
    }
    controller.advance(1);
    EXPECT_EQ(playState.moveDirection, MoveNone);
    EXPECT_EQ(cellsOf(playState.liveBalls), "1,0 2,1 2,2");
}

TEST_F(PlayControllerTest, TicksStepWholeFramesWithNothingBetween)
{
    play(diagonal);
    controller.beginMove(MoveRight);
    for (int frame = 1; frame < moveTicks; ++frame) {
        ticks(1);
        EXPECT_EQ(playState.moveFrame, frame);
        // Compared exactly: a tick has to land on the frame itself, with no rounding left over
        // from the time played.
        EXPECT_EQ(playState.moveBetween, 0.0f);
    }
}

TEST_F(PlayControllerTest, FastTicksStepTwoFrames)
{
    play(diagonal);
    controller.setMoveSpeed(MoveSpeed::Fast);
    controller.beginMove(MoveRight);
    // Fast takes 400 ms for the same eight frames, 50 ms each, so a tick of 100 ms passes two of
    // them. The fourth tick reaches the end and applies the move.
    for (int frame : {2, 4, 6}) {
        ticks(1);
        EXPECT_EQ(playState.moveFrame, frame);
        EXPECT_EQ(playState.moveBetween, 0.0f);
    }
    ticks(1);
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

}  // namespace
