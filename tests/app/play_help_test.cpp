// The commands beyond the first release, each an operation of the play controller: Redo and an
// undoable Restart, Hint and Solve with the honest win they lead to, the moves against the
// shortest, Pause, Next game and the built-in levels. No window: a fake front end answers.
#include <gtest/gtest.h>

#include <functional>

#include "app/play_controller.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/solvability.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "tests/app/fake_front_end.h"
#include "tests/app/games.h"
#include "tests/support/boards.h"

namespace {


// Level 1 as a game record played as stored (no random variant).
std::unique_ptr<Game> storedLevel(int level, int variant = 0)
{
    auto game = makeLevelGame(variantMask(levelMasks[static_cast<std::size_t>(level)], variant));
    // As a game from a file it is played exactly as its record says.
    game->mask = 0;
    game->name = "Level " + std::to_string(level + 1);
    return game;
}

class PlayHelpTest : public ::testing::Test {
protected:
    void SetUp() override { playState = PlayState{}; }
    // A load or a start may have set the scan of the list going; it must end before the list.
    void TearDown() override
    {
        stopSolvabilityScan();
        freeGameList();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            controller.tick();
    }
    void move(MoveDirection direction)
    {
        controller.beginMove(direction);
        ticks(moveTicks);
    }
    // Ticks until no move is animated and Solve has nothing more to play, or a win is shown.
    void tickUntilQuiet()
    {
        for (int i = 0; i < 10'000 && (controller.solving() || playState.moveDirection != MoveNone); ++i)
            controller.tick();
    }

    FakeFrontEnd frontEnd;
    PlayController controller{frontEnd};
};

// ---- Undo, Redo and Restart, as sequences of commands.

// On the open field from the diagonal: Right gives "1,0 2,1 2,2", then Down "1,1 2,1 2,2".
const Game diagonal = gameOf(openField3, "0,0 1,1 2,2", "2,2 1,1 0,0", "Diagonal");
constexpr const char* start = "0,0 1,1 2,2";
constexpr const char* afterRight = "0,0 1,1 2,2 | 1,0 2,1 2,2";
constexpr const char* afterRightDown = "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2";

struct HistoryCase {
    const char* name;
    const char* commands;  // R D L U: moves; u undo, r redo, s restart
    const char* history;
    bool undo;
    bool redo;
    bool restart;
};

class UndoRedoTest : public PlayHelpTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(UndoRedoTest, FollowsTheCommands)
{
    const HistoryCase& c = GetParam();
    controller.playGame(diagonal);
    for (const char* command = c.commands; *command; ++command) {
        switch (*command) {
        case 'R': move(MoveRight); break;
        case 'D': move(MoveDown); break;
        case 'L': move(MoveLeft); break;
        case 'U': move(MoveUp); break;
        case 'u': controller.undo(); break;
        case 'r': controller.redo(); break;
        case 's': controller.restart(); break;
        }
    }
    EXPECT_EQ(historyCells(), c.history);
    EXPECT_EQ(playState.history.back(), [] {
        BallSet live = playState.liveBalls;
        return encodeState(live);
    }()) << "the balls stand on the last entry";
    EXPECT_EQ(controller.undoEnabled(), c.undo);
    EXPECT_EQ(controller.redoEnabled(), c.redo);
    EXPECT_EQ(controller.restartEnabled(), c.restart);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, UndoRedoTest,
    ::testing::Values(HistoryCase{"NothingToRedoAtTheStart", "", start, false, false, false},
                      HistoryCase{"RedoAfterUndo", "Rur", afterRight, true, false, true},
                      HistoryCase{"RedoReplaysOneByOne", "RDuur", afterRight, true, true, true},
                      HistoryCase{"RedoReplaysAll", "RDuurr", afterRightDown, true, false, true},
                      HistoryCase{"ANewMoveDropsTheRedo", "RDuD", "0,0 1,1 2,2 | 1,0 2,1 2,2 | 1,1 2,1 2,2", true,
                                  false, true},
                      HistoryCase{"UndoAfterRestartRestoresTheWholeHistory", "RDsu", afterRightDown, true, true, true},
                      HistoryCase{"RedoAfterThatRestartsAgain", "RDsur", start, true, false, false},
                      HistoryCase{"UndoGoesOnBeforeTheRestart", "RDsuu", afterRight, true, true, true},
                      HistoryCase{"MovesAfterARestartAreUndoneFirst", "RsDu", start, true, true, false},
                      HistoryCase{"TwoRestartsComeBackInTurn", "RsDsuuu", afterRight, true, true, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayHelpTest, AMoveThatChangesNothingKeepsTheRedo)
{
    // The balls on the top row: Up moves none of them.
    controller.playGame(gameOf(openField3, "0,0 1,0 2,0", "2,2 1,1 0,0"));
    move(MoveDown);
    controller.undo();
    move(MoveUp);
    EXPECT_EQ(playState.history.size(), 1u);
    EXPECT_TRUE(controller.redoEnabled());
    controller.redo();
    EXPECT_EQ(historyCells(), "0,0 1,0 2,0 | 0,1 1,1 2,1");
}

TEST_F(PlayHelpTest, UndoAndRedoAfterATransformStayOnTheTransformedBoard)
{
    controller.playGame(diagonal);
    move(MoveRight);
    move(MoveDown);
    controller.undo();
    controller.restart();
    ASSERT_TRUE(controller.transform(PlayTransform::FlipY));
    // Every position, also those only Undo and Redo reach, is mirrored with the board.
    controller.undo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2 | 1,0 0,1 0,2");
    controller.redo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2");
    controller.undo();
    controller.redo();
    controller.undo();
    controller.undo();
    controller.redo();
    EXPECT_EQ(historyCells(), "2,0 1,1 0,2 | 1,0 0,1 0,2");
}

TEST_F(PlayHelpTest, TheClockIsNotTouchedByUndoOrRedoOfARestart)
{
    controller.playGame(diagonal);
    controller.startClock();
    const std::int64_t started = playState.startTime;
    move(MoveRight);
    frontEnd.clock += 30;
    controller.restart();
    controller.undo();
    controller.redo();
    EXPECT_EQ(playState.startTime, started);
    EXPECT_TRUE(playState.playing);
}

// ---- Hint.

TEST_F(PlayHelpTest, EveryHintOnLevelOnesShortestPathKeepsAShortestPath)
{
    const auto level = storedLevel(0);
    controller.playGame(*level);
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
    controller.playGame(*storedLevel(0));
    controller.showHint();
    ticks(hintTicks - 1);
    EXPECT_NE(controller.hint(), MoveNone);
    controller.tick();
    EXPECT_EQ(controller.hint(), MoveNone);
}

TEST_F(PlayHelpTest, WithNoWayToTheGoalTheHintSaysSo)
{
    // Three balls in a corridor keep their order for ever; the goal wants it reversed.
    const auto stuck = parseGameLine("3000102020100" "5000 Corridor");
    ASSERT_TRUE(stuck);
    controller.playGame(*stuck);
    EXPECT_EQ(controller.shortestFromStart(), -1);
    EXPECT_TRUE(controller.hintEnabled());
    controller.showHint();
    EXPECT_EQ(controller.hint(), MoveNone);
    ASSERT_EQ(frontEnd.statuses.size(), 1u);
    EXPECT_EQ(frontEnd.statuses[0], "No way to the goal from here: undo or restart");
    controller.solve();
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(frontEnd.statuses.size(), 2u);
}

// ---- Rest: what keeps the frame's timer at its animation pace.

struct RestCase {
    const char* name;
    void (*act)(PlayController& controller);
    bool atRest;
};

class RestTest : public PlayHelpTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, OnlyWhatRunsOnTicksKeepsThePlayFromRest)
{
    controller.playGame(*storedLevel(0));
    ASSERT_TRUE(controller.atRest()) << "a game just started";
    GetParam().act(controller);
    EXPECT_EQ(controller.atRest(), GetParam().atRest);
}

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
    const auto level = storedLevel(c.level, c.variant);
    controller.playGame(*level);
    controller.startClock();
    EXPECT_EQ(controller.shortestFromStart(), c.moves);
    controller.solve();
    tickUntilQuiet();

    EXPECT_FALSE(playState.playing) << "won";
    EXPECT_EQ(controller.moveCount(), c.moves);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_TRUE(frontEnd.reports[0].helped);
    EXPECT_EQ(frontEnd.reports[0].place, -1);
    EXPECT_EQ(readBestTable(buildGameKey(*level)).times[0], 0) << "a helped win writes nothing";
}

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
                             return "Level" + std::to_string(testInfo.param.level + 1) + "Variant" +
                                    std::to_string(testInfo.param.variant);
                         });

TEST_F(PlayHelpTest, AMoveOrASecondSolveStopsIt)
{
    const std::vector<std::function<void(PlayController&)>> stoppers = {
        [](PlayController& c) { c.solve(); },
        [](PlayController& c) { c.beginMove(MoveUp); },
        [](PlayController& c) { c.undo(); },
        [](PlayController& c) { c.restart(); },
        [](PlayController& c) { c.togglePause(); },
    };
    for (std::size_t i = 0; i < stoppers.size(); ++i) {
        playState = PlayState{};
        controller.playGame(*storedLevel(0));
        controller.solve();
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
    const Game oneMove = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");
    controller.playGame(oneMove);
    controller.startClock();
    controller.showHint();
    ASSERT_EQ(controller.hint(), MoveDown);
    frontEnd.clock += 9;
    controller.readClock();
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_TRUE(frontEnd.reports[0].helped);
    EXPECT_EQ(frontEnd.reports[0].seconds, 9);
    EXPECT_EQ(readBestTable(buildGameKey(oneMove)).times[0], 0);
}

// ---- The moves against the shortest.

TEST_F(PlayHelpTest, TheProgressCountsMovesThatUndoAndRedoChange)
{
    controller.playGame(*storedLevel(0));
    EXPECT_EQ(controller.progressText(), "Moves 0 \u00b7 Shortest 14");
    move(MoveDown);
    move(MoveUp);
    EXPECT_EQ(controller.progressText(), "Moves 2 \u00b7 Shortest 14");
    controller.undo();
    EXPECT_EQ(controller.moveCount(), 1);
    controller.redo();
    EXPECT_EQ(controller.moveCount(), 2);
    controller.restart();
    EXPECT_EQ(controller.moveCount(), 0);
    const auto stuck = parseGameLine("3000102020100" "5000 Corridor");
    controller.playGame(*stuck);
    EXPECT_EQ(controller.progressText(), "Moves 0 \u00b7 No solution");
}

// ---- Pause.

TEST_F(PlayHelpTest, PausedTimeIsLeftOutOfTheStoredTime)
{
    const Game oneMove = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");
    frontEnd.clock = 1000;
    controller.playGame(oneMove);
    controller.startClock();
    frontEnd.clock = 1010;
    controller.togglePause();
    ASSERT_TRUE(controller.paused());
    frontEnd.clock = 1070;
    EXPECT_EQ(controller.readClock(), 10) << "the clock stands while paused";
    controller.togglePause();
    frontEnd.clock = 1080;
    EXPECT_EQ(controller.readClock(), 20);
    move(MoveDown);
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports[0].seconds, 20);
    EXPECT_EQ(readBestTable(buildGameKey(oneMove)).times[0], 20);
}

TEST_F(PlayHelpTest, WhilePausedMovesAreIgnoredAndAMoveKeyOnlyResumes)
{
    controller.playGame(diagonal);
    controller.beginMove(MoveRight);
    ticks(3);
    controller.togglePause();
    const int frame = playState.moveFrame;
    ticks(20);
    EXPECT_EQ(playState.moveFrame, frame) << "a move under way waits";
    for (auto command : {&PlayController::undo, &PlayController::restart, &PlayController::showHint,
                         &PlayController::solve, &PlayController::nextGame})
        (controller.*command)();
    EXPECT_TRUE(controller.paused());
    EXPECT_FALSE(controller.transform(PlayTransform::FlipX));
    controller.beginMove(MoveDown);
    EXPECT_FALSE(controller.paused());
    ticks(moveTicks);
    EXPECT_EQ(historyCells(), afterRight) << "the Right move ended; the Down key only resumed";
}

// ---- Next game and the built-in levels.

TEST_F(PlayHelpTest, NextGameFollowsSelectGamesRule)
{
    buildLevelList();
    frontEnd.chosenGame = 0;
    controller.newGame();
    EXPECT_FALSE(controller.nextGameEnabled()) << "Level 2 is not offered before Level 1 is solved";
    controller.solve();
    tickUntilQuiet();
    // A helped win stores nothing, so Level 2 is still not offered.
    EXPECT_FALSE(controller.nextGameEnabled());

    frontEnd.chosenGame = 0;
    controller.newGame();
    frontEnd.clock += 30;
    controller.readClock();
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    for (MoveDirection d : solution->moves)
        move(d);
    ASSERT_FALSE(playState.playing);
    EXPECT_TRUE(controller.nextGameEnabled());
    ASSERT_FALSE(frontEnd.statuses.empty());
    EXPECT_EQ(frontEnd.statuses.back(), "Next game: Level 2");
    controller.nextGame();
    EXPECT_EQ(playState.gameName, "Level 2");
    EXPECT_TRUE(playState.playing);
    EXPECT_FALSE(controller.nextGameEnabled());
}

TEST_F(PlayHelpTest, NextGameEndsWithTheList)
{
    buildLevelList();
    for (const auto& game : gameList) {
        BestTable table;
        placeNewTime(table, 50);
        ASSERT_TRUE(writeBestTable(buildGameKey(*game), table, 0).ok());
    }
    frontEnd.chosenGame = 18;
    controller.newGame();
    EXPECT_TRUE(controller.nextGameEnabled());
    controller.nextGame();
    EXPECT_EQ(playState.gameName, "Level 20");
    EXPECT_FALSE(controller.nextGameEnabled());
    controller.nextGame();
    EXPECT_EQ(playState.gameName, "Level 20");
}

TEST_F(PlayHelpTest, AGameNotFromTheListHasNoNextGame)
{
    buildLevelList();
    controller.startFirstGame("300112222110037e5 From the command line");
    EXPECT_FALSE(controller.nextGameEnabled());
}

TEST_F(PlayHelpTest, BuiltInLevelsComeBackAndSelectGameOpensOnThem)
{
    freeGameList();
    gameList.push_back(parseGameLine("300112222110037e5 Only"));
    controller.builtInLevels();
    EXPECT_EQ(gameList.size(), 20u);
    EXPECT_EQ(gameList[0]->name, "Level 1");
    EXPECT_EQ(frontEnd.gameChoices, 1);
}

// ---- Commands that do not apply.

struct NotApplyingCase {
    const char* name;
    std::function<void(PlayController&)> prepare;
    std::function<bool(const PlayController&)> enabled;
    std::function<void(PlayController&)> command;
};

class NotApplyingTest : public PlayHelpTest, public ::testing::WithParamInterface<NotApplyingCase> {};

TEST_P(NotApplyingTest, IsDisabledAndDoesNothing)
{
    const NotApplyingCase& c = GetParam();
    buildLevelList();
    frontEnd.chosenGame = 19;
    controller.newGame();
    c.prepare(controller);
    EXPECT_FALSE(c.enabled(controller));
    const History history = playState.history;
    const std::string name = playState.gameName;
    const int repaints = frontEnd.repaints;
    c.command(controller);
    EXPECT_EQ(playState.history, history);
    EXPECT_EQ(playState.gameName, name);
    EXPECT_FALSE(controller.solving());
    EXPECT_EQ(controller.hint(), MoveNone);
    EXPECT_EQ(frontEnd.repaints, repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NotApplyingTest,
    ::testing::Values(
        NotApplyingCase{"RedoWithNothingToRedo", [](PlayController&) {},
                        [](const PlayController& c) { return c.redoEnabled(); }, [](PlayController& c) { c.redo(); }},
        NotApplyingCase{"HintOnAWonGame",
                        [](PlayController& c) {
                            c.solve();
                            for (int i = 0; i < 1000 && c.solving(); ++i)
                                c.tick();
                        },
                        [](const PlayController& c) { return c.hintEnabled(); },
                        [](PlayController& c) { c.showHint(); }},
        NotApplyingCase{"NextGameAtTheEndOfTheList", [](PlayController&) {},
                        [](const PlayController& c) { return c.nextGameEnabled(); },
                        [](PlayController& c) { c.nextGame(); }},
        NotApplyingCase{"SolveDuringAMove", [](PlayController& c) { c.beginMove(MoveDown); },
                        [](const PlayController& c) { return c.solveEnabled(); },
                        [](PlayController& c) { c.solve(); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Game lines on the clipboard.

TEST_F(PlayHelpTest, CopyThenPasteGivesBackTheSameGame)
{
    buildLevelList();
    frontEnd.chosenGame = 6;
    controller.newGame();
    move(MoveDown);
    ASSERT_TRUE(controller.transform(PlayTransform::Rotate));
    const std::string key = playState.gameKey;
    controller.copyGame();
    EXPECT_EQ(frontEnd.clipboard, key + " Level 7") << "the game as it was started, not as turned";

    frontEnd.clock += 100;
    controller.pasteGame();
    EXPECT_EQ(playState.gameKey, key);
    EXPECT_EQ(playState.gameName, "Level 7");
    EXPECT_EQ(playState.startTime, frontEnd.clock) << "a new start, the clock from 00:00:00";
    EXPECT_EQ(playState.history.size(), 1u);
    EXPECT_FALSE(controller.nextGameEnabled()) << "a pasted game is not in the list";
}

struct ClipboardCase {
    const char* name;
    std::string text;
    const char* played;  // the game's name afterwards; null: nothing changed
};

class PasteTest : public PlayHelpTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(PasteTest, PlaysTheFirstLineWhenItIsAGame)
{
    const ClipboardCase& c = GetParam();
    controller.playGame(diagonal);
    move(MoveRight);
    frontEnd.clipboard = c.text;
    controller.pasteGame();
    if (c.played) {
        EXPECT_EQ(playState.gameName, c.played);
        EXPECT_EQ(playState.history.size(), 1u);
        EXPECT_TRUE(frontEnd.statuses.empty());
    } else {
        EXPECT_EQ(playState.gameName, "Diagonal");
        EXPECT_EQ(historyCells(), afterRight);
        ASSERT_EQ(frontEnd.statuses.size(), 1u);
        EXPECT_EQ(frontEnd.statuses[0], "The clipboard holds no game line.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteTest,
    ::testing::Values(ClipboardCase{"OneLine", "300112222110037e5 Mine", "Mine"},
                      ClipboardCase{"BlanksAroundAndMoreLines", "\n  300112222110037e5 Mine\r\nsecond line\n", "Mine"},
                      ClipboardCase{"Empty", "", nullptr},
                      ClipboardCase{"PlainText", "hello, this is no game", nullptr},
                      ClipboardCase{"AGameOnTheSecondLineOnly", "hello\n300112222110037e5 Mine", nullptr},
                      ClipboardCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), nullptr},
                      ClipboardCase{"TenMegabytes", std::string(10'000'000, 'x'), nullptr},
                      ClipboardCase{"TenMegabytesAfterAGame", "300112222110037e5 Long\n" + std::string(10'000'000, 'x'),
                                    "Long"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- New random game.

TEST_F(PlayHelpTest, ANewRandomGameOfTheChosenSizeStartsAtOnce)
{
    buildLevelList();
    controller.playGame(diagonal);
    frontEnd.clock = 4000;
    frontEnd.randomGame = RandomGameRequest{7, Difficulty::Easy, 12345};
    controller.newRandomGame();
    EXPECT_EQ(playState.boardSize, 7);
    EXPECT_EQ(playState.startTime, 4000);
    EXPECT_TRUE(playState.playing);
    EXPECT_GT(controller.shortestFromStart(), 0) << "a game that can be won";
    EXPECT_EQ(playState.gameKey.size(), 37u);
    EXPECT_FALSE(controller.nextGameEnabled()) << "not in the list";
    // The same seed, the same game; Copy game shares it as a line of its own.
    const std::string first = controller.gameLine();
    controller.newRandomGame();
    EXPECT_EQ(controller.gameLine(), first);
    controller.copyGame();
    EXPECT_EQ(parseGameLine(frontEnd.clipboard)->name, playState.gameName);
}

TEST_F(PlayHelpTest, ACancelledNewRandomGameChangesNothing)
{
    controller.playGame(diagonal);
    controller.newRandomGame();
    EXPECT_EQ(playState.gameName, "Diagonal");
}

}  // namespace
