// The help a player can ask for: Hint and Solve with the honest win they lead to, and the
// commands that do not apply. No window: the fixture's fake front end answers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/play_help.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "tests/app/play_fixture.h"

namespace {

using PlayHelpTest = PlayTest;

// ---- The help on its own, on the board being played: what it returns, with no controller.

TEST_F(PlayHelpTest, AHintCountsDownAndSaysOnWhichTickItEnded)
{
    startGame(storedLevel(0));
    PlayHelp help;
    ASSERT_TRUE(help.showHint(playState.liveBalls));
    EXPECT_EQ(help.hint(), solveFrom(playState.liveBalls)->moves.front());
    EXPECT_TRUE(help.helped());
    EXPECT_FALSE(help.idle());
    // The loop takes hintTicks - 1 ticks, each answering false; the one after it answers true,
    // which tells the caller that the hint went. Once idle, a further tick answers false again.
    for (int i = 1; i < hintTicks; ++i)
        ASSERT_FALSE(help.tick()) << "tick " << i;
    EXPECT_TRUE(help.tick()) << "the last tick takes the hint away";
    EXPECT_EQ(help.hint(), MoveNone);
    EXPECT_TRUE(help.idle());
    EXPECT_FALSE(help.tick());
    EXPECT_TRUE(help.helped()) << "the play stays helped";
}

TEST_F(PlayHelpTest, SolveHandsOutAShortestSolutionThenEnds)
{
    startGame(storedLevel(3));
    // The two lists are compared move by move, so another solution of equal length would fail: the
    // solver has to give the same path for the same balls.
    const std::vector<MoveDirection> shortest = solveFrom(playState.liveBalls)->moves;
    PlayHelp help;
    ASSERT_TRUE(help.solve(playState.liveBalls));
    std::vector<MoveDirection> handedOut;
    for (MoveDirection next = help.nextSolveMove(); next != MoveNone; next = help.nextSolveMove())
        handedOut.push_back(next);
    EXPECT_EQ(handedOut, shortest);
    EXPECT_FALSE(help.solving());
    EXPECT_TRUE(help.idle());
    EXPECT_EQ(help.nextSolveMove(), MoveNone);
}

TEST_F(PlayHelpTest, StopSaysWhetherAHintWentAndBeginForgetsTheHelp)
{
    startGame(storedLevel(0));
    PlayHelp help;
    EXPECT_FALSE(help.stop()) << "nothing shown, nothing to repaint";
    ASSERT_TRUE(help.showHint(playState.liveBalls));
    EXPECT_TRUE(help.stop());
    ASSERT_TRUE(help.solve(playState.liveBalls));
    // stop answers for a hint alone: ending a Solve gives false, as a Solve puts no hint on the
    // board. helped() outlives stop and is cleared by begin.
    EXPECT_FALSE(help.stop());
    EXPECT_FALSE(help.solving());
    EXPECT_TRUE(help.helped());
    EXPECT_FALSE(help.begin());
    EXPECT_FALSE(help.helped());
}

TEST_F(PlayHelpTest, WithoutAWayToTheGoalNothingStartsAndThePlayIsNotHelped)
{
    // The same game as corridor() below. With its goal out of reach both requests answer false,
    // and a refused request must leave helped() false, or the play would count as helped without
    // any help given.
    startGame(*parseGameLine("3000102020100" "5000 Corridor"));
    PlayHelp help;
    EXPECT_FALSE(help.showHint(playState.liveBalls));
    EXPECT_FALSE(help.solve(playState.liveBalls));
    EXPECT_EQ(help.hint(), MoveNone);
    EXPECT_FALSE(help.solving());
    EXPECT_FALSE(help.helped());
}

// ---- Hint.

TEST_F(PlayHelpTest, EveryHintOnLevelOnesShortestPathKeepsAShortestPath)
{
    play(storedLevel(0));
    // left is the distance to the goal before the hint. At 14 the hinted move must leave 13; at 1
    // it must leave 0, so solveFrom has to return an empty solution, not none, for balls already
    // at the goal.
    for (int left = 14; left > 0; --left) {
        controller.showHint();
        const MoveDirection hint = controller.hint();
        ASSERT_NE(hint, MoveNone) << left << " moves from the goal";
        BallSet after = playState.liveBalls;
        applyMove(after, hint);
        const std::optional<Solution> rest = solveFrom(after);
        ASSERT_TRUE(rest.has_value());
        EXPECT_EQ(static_cast<int>(rest->moves.size()), left - 1);
        move(hint);
        EXPECT_EQ(controller.hint(), MoveNone) << "the next move takes the hint away";
    }
    EXPECT_FALSE(playState.playing) << "the hints led to the goal";
}

TEST_F(PlayHelpTest, AHintGoesAfterTwoSecondsWithoutAMove)
{
    play(storedLevel(0));
    controller.showHint();
    ticks(hintTicks - 1);
    EXPECT_NE(controller.hint(), MoveNone);
    controller.tick();
    EXPECT_EQ(controller.hint(), MoveNone);
}

// Three balls in a corridor keep their order for ever; the goal wants it reversed.
const Game& corridor()
{
    static const std::unique_ptr<Game> game = parseGameLine("3000102020100" "5000 Corridor");
    return *game;
}

// One row of five cells: Left from the start wins at once, but a Right pushes blue against the
// wall, and in a row nothing ever opens a gap between the balls again.
const Game& pocket()
{
    static const std::unique_ptr<Game> game = parseGameLine("5000204000103550000000000 Pocket");
    return *game;
}

TEST_F(PlayHelpTest, AGameWithoutSolutionSaysSoFromItsStartAndOffersNoHelp)
{
    play(corridor());
    // -1 stands for no solution. The message comes from starting the game, before help is asked
    // for, and the refused commands below add no second one.
    EXPECT_EQ(controller.shortestFromStart(), -1);
    EXPECT_EQ(frontEnd.statuses, std::vector<std::string>{"This game has no solution"});
    EXPECT_FALSE(controller.hintEnabled());
    EXPECT_FALSE(controller.solveEnabled());
    controller.showHint();
    controller.solve();
    EXPECT_EQ(controller.hint(), MoveNone);
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(frontEnd.statuses.size(), 1u) << "nothing more to say";
    // A new position does not bring Hint back: it depends on the game as a whole, not on where the
    // balls now are.
    move(MoveDown);
    EXPECT_FALSE(controller.hintEnabled()) << "no position of it leads anywhere";
}

TEST_F(PlayHelpTest, FromADeadEndTheHintSaysThereIsNoWay)
{
    play(pocket());
    ASSERT_EQ(controller.shortestFromStart(), 1);
    EXPECT_TRUE(frontEnd.statuses.empty());
    move(MoveRight);
    // Hint stays enabled because the game has a solution from its start. That this position has
    // none comes out when the search runs, as a message instead of a hint.
    ASSERT_TRUE(controller.hintEnabled());
    controller.showHint();
    EXPECT_EQ(controller.hint(), MoveNone);
    ASSERT_EQ(frontEnd.statuses.size(), 1u);
    EXPECT_EQ(frontEnd.statuses[0], "No way to the goal from here: undo or restart");
    ASSERT_TRUE(controller.solveEnabled());
    controller.solve();
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(frontEnd.statuses.size(), 2u);
    controller.undo();
    controller.showHint();
    EXPECT_EQ(controller.hint(), MoveLeft) << "back where the goal is one move away";
}

// ---- Solve, and the win it leads to.

struct LevelCase {
    int level;
    int variant;
    int moves;  // the listed shortest solution
};

class SolveTest : public PlayHelpTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SolveTest, ReachesTheGoalInTheListedMovesAndStoresNothing)
{
    const LevelCase& c = GetParam();
    const Game level = storedLevel(c.level, c.variant);
    play(level);
    controller.startClock();
    EXPECT_EQ(controller.shortestFromStart(), c.moves);
    controller.solve();
    tickUntilQuiet();

    EXPECT_FALSE(playState.playing) << "won";
    EXPECT_EQ(controller.history().moveCount(), c.moves);
    // The win is still reported once, with helped set and place -1, as it takes no place among the
    // best times.
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_TRUE(frontEnd.reports[0].helped);
    EXPECT_EQ(frontEnd.reports[0].place, -1);
    EXPECT_EQ(readBestTable(buildGameKey(level)).times[0], 0) << "a helped win writes nothing";
}

// Indexed by level from 0, one number for all four variants: the variant does not change the
// length of the shortest solution. listedMoves[3] is 11, for Level4Variant0 to Level4Variant3.
const int listedMoves[20] = {14, 11, 13, 11, 11, 12, 19, 19, 15, 12, 21, 19, 19, 18, 12, 21, 15, 11, 14, 22};

std::vector<LevelCase> everyLevelAndVariant()
{
    std::vector<LevelCase> cases;
    for (int level = 0; level < 20; ++level)
        for (int variant = 0; variant < 4; ++variant)
            cases.push_back({level, variant, listedMoves[level]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, SolveTest, ::testing::ValuesIn(everyLevelAndVariant()),
                         [](const auto& testInfo) {
                             // Test names have to be unique and free of spaces or punctuation: {0,
                             // 2, 14} becomes Level1Variant2.
                             return "Level" + std::to_string(testInfo.param.level + 1) + "Variant" +
                                    std::to_string(testInfo.param.variant);
                         });

TEST_F(PlayHelpTest, AMoveOrASecondSolveStopsIt)
{
    // Each of these is given while Solve is playing. A second solve() works as a switch and ends
    // the first; the others end it as a side effect of their own work.
    const std::vector<std::function<void(PlayController&)>> stoppers = {
        [](PlayController& c) { c.solve(); },
        [](PlayController& c) { c.beginMove(MoveUp); },
        [](PlayController& c) { c.undo(); },
        [](PlayController& c) { c.restart(); },
        [](PlayController& c) { c.togglePause(); },
    };
    for (std::size_t i = 0; i < stoppers.size(); ++i) {
        // The same controller serves all five rounds, so the shared state is cleared to keep one
        // stopper's effect, such as a move begun, out of the next round.
        playState = PlayState{};
        play(storedLevel(0));
        controller.solve();
        // At eight ticks a move this is 26 ticks, while the 14 moves of level 1 need 112, so Solve
        // is still under way when the stopper comes.
        ticks(3 * moveTicks + 2);
        ASSERT_TRUE(controller.solving());
        stoppers[i](controller);
        EXPECT_FALSE(controller.solving()) << i;
        ticks(3 * moveTicks);
        EXPECT_TRUE(playState.playing) << i << ": the rest of the solution was not played";
    }
}

TEST_F(PlayHelpTest, AWinAfterAHintStoresNothingButIsShown)
{
    play(oneMoveDown);
    controller.startClock();
    controller.showHint();
    ASSERT_EQ(controller.hint(), MoveDown);
    // Time passes by hand: the fake clock goes on 9 seconds and readClock takes it over before the
    // winning move, so the report has a known time of 9.
    frontEnd.clock += 9;
    controller.readClock();
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_TRUE(frontEnd.reports[0].helped);
    EXPECT_EQ(frontEnd.reports[0].seconds, 9);
    EXPECT_EQ(readBestTable(buildGameKey(oneMoveDown)).times[0], 0);
}

// ---- Commands that do not apply.

struct NotApplyingCase {
    const char* name;
    // Brings the play to where the command does not apply; empty when the starting game is already
    // so.
    std::function<void(PlayController&)> prepare;
    std::function<bool(const PlayController&, const GameChooser&)> enabled;
    // Run although disabled: the refusal has to be in the command itself, not just in what enables
    // it.
    std::function<void(PlayController&, GameChooser&)> command;
};

class NotApplyingTest : public PlayHelpTest, public ::testing::WithParamInterface<NotApplyingCase> {};

TEST_P(NotApplyingTest, IsDisabledAndDoesNothing)
{
    const NotApplyingCase& c = GetParam();
    chooser.startFirstGame("");
    // The fake front end answers newGame's dialog with this index. Being the last of the 20
    // built-in levels, it leaves no next game to go to, which the next-game case relies on.
    frontEnd.chosenGame = 19;
    chooser.newGame();
    c.prepare(controller);
    EXPECT_FALSE(c.enabled(controller, chooser));
    // State and repaint count are taken after prepare, so its own moves and repaints do not enter
    // the comparison.
    const History history = controller.history().positions();
    const std::string name = playState.gameName;
    const int repaints = frontEnd.repaints;
    c.command(controller, chooser);
    EXPECT_EQ(controller.history().positions(), history);
    EXPECT_EQ(playState.gameName, name);
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(controller.hint(), MoveNone);
    EXPECT_EQ(frontEnd.repaints, repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NotApplyingTest,
    ::testing::Values(
        NotApplyingCase{"RedoWithNothingToRedo", [](PlayController&) {},
                        [](const PlayController& c, const GameChooser&) { return c.redoEnabled(); },
                        [](PlayController& c, GameChooser&) { c.redo(); }},
        NotApplyingCase{"HintOnAWonGame",
                        [](PlayController& c) {
                            // Solve plays on ticks, and 22 moves at eight ticks take about 176, so
                            // 1000 is just a guard against an endless loop. Ticking the controller
                            // directly leaves out playWon, so the chooser is not told to name a
                            // next game.
                            c.solve();
                            for (int i = 0; i < 1000 && c.solving(); ++i)
                                c.tick();
                        },
                        [](const PlayController& c, const GameChooser&) { return c.hintEnabled(); },
                        [](PlayController& c, GameChooser&) { c.showHint(); }},
        NotApplyingCase{"NextGameAtTheEndOfTheList", [](PlayController&) {},
                        [](const PlayController&, const GameChooser& l) { return l.nextGameEnabled(); },
                        [](PlayController&, GameChooser& l) { l.nextGame(); }},
        NotApplyingCase{"SolveDuringAMove", [](PlayController& c) { c.beginMove(MoveDown); },
                        [](const PlayController& c, const GameChooser&) { return c.solveEnabled(); },
                        [](PlayController& c, GameChooser&) { c.solve(); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

namespace {

// Hint searches off the window's thread; what it finds shows only on the position it was
// asked for, in the play it was asked in.
enum class Meanwhile { Nothing, AMove, ANewPlayOfTheSameGame };

struct LateHintCase {
    const char* name;
    Meanwhile meanwhile;  // what happens while the search runs
    bool shown;
};

class LateHintTest : public PlayTest, public ::testing::WithParamInterface<LateHintCase> {};

TEST_P(LateHintTest, ShowsOnlyOnThePositionItWasAskedFor)
{
    controller.startNewGame(storedLevel(0));
    const MoveDirection expected = solveFrom(playState.liveBalls)->moves.front();
    // Set before showHint, so that the search stays pending and the test decides what happens
    // ahead of its answer.
    frontEnd.holdWork = true;
    controller.showHint();
    ASSERT_TRUE(frontEnd.working()) << "the hint was searched on the window's thread";
    EXPECT_EQ(controller.hint(), MoveNone);
    switch (GetParam().meanwhile) {
    case Meanwhile::Nothing: break;
    // Plays the very move the search will find: shown afterwards, it would belong to a position
    // already left.
    case Meanwhile::AMove: move(expected); break;
    // The balls stand exactly where they stood, so comparing positions would let the old answer
    // through; the new play itself has to rule it out.
    case Meanwhile::ANewPlayOfTheSameGame: controller.startNewGame(storedLevel(0)); break;
    }
    frontEnd.finishHeldWork();
    EXPECT_EQ(controller.hint(), GetParam().shown ? expected : MoveDirection{MoveNone});
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, LateHintTest,
                         ::testing::Values(LateHintCase{"Nothing", Meanwhile::Nothing, true},
                                           LateHintCase{"AMove", Meanwhile::AMove, false},
                                           LateHintCase{"ANewPlayOfTheSameGame", Meanwhile::ANewPlayOfTheSameGame, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
