// The game list and where the play stands in it: the first game of the run, New, Next game,
// the built-in levels, New random game, Copy and Paste. No window: the fixture's fake front end
// answers. Load and the files from outside have tests of their own (load_command_test.cpp).
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "app/play_transform.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "tests/app/play_fixture.h"

namespace {

using GameChooserTest = PlayTest;

// ---- A whole play, from New to the stored best time.

TEST_F(GameChooserTest, AWholePlayFromNewToTheStoredBestTime)
{
    chooser.startFirstGame("");
    frontEnd.clock = 5'000;
    frontEnd.chosenGame = 0;
    frontEnd.winnerName = "Ann";

    chooser.newGame();
    EXPECT_EQ(frontEnd.gameChoices, 1);
    EXPECT_EQ(frontEnd.repaints, 1);
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_EQ(playState.startTime, 5'000);
    EXPECT_EQ(controller.readClock(), 0);

    frontEnd.clock = 5'083;  // the painting's last reading before the winning move
    EXPECT_EQ(controller.readClock(), 83);
    playToTheGoal();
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
    chooser.newGame();
    EXPECT_EQ(gameList[0]->bestTime, 83);
    EXPECT_EQ(gameList[0]->bestName, "Ann");
    EXPECT_EQ(playState.gameName, "Level 1") << "a cancelled New goes on with the game";
}

TEST_F(GameChooserTest, NewStartsTheChosenGameWithAFreshClockAfterAWin)
{
    chooser.startFirstGame("");
    play(oneMoveDown);
    controller.startClock();
    move(MoveDown);
    ASSERT_FALSE(playState.playing);
    frontEnd.clock += 100;
    frontEnd.chosenGame = 4;

    chooser.newGame();

    EXPECT_EQ(playState.gameName, "Level 5");
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(playState.startTime, frontEnd.clock);
    EXPECT_EQ(controller.history().positions().size(), 1u);
}

TEST_F(GameChooserTest, NewReadsTheBestTimesBeforeTheChoice)
{
    // The list is new; only the profile knows of the 13 solved levels.
    for (int i = 0; i < 13; ++i) {
        BestTable table;
        placeNewTime(table, 60 + i);
        table.names[0] = "p" + std::to_string(i);
        ASSERT_TRUE(writeBestTable(levelKey(i), table, 0).ok());
    }
    play(diagonal);
    chooser.builtInLevels();
    EXPECT_EQ(frontEnd.firstUnsolvedAtChoice, 13);
    EXPECT_EQ(gameList[12]->bestTime, 72);
    EXPECT_EQ(gameList[12]->bestName, "p12");
}

TEST_F(GameChooserTest, NewDuringAMoveLetsTheMoveEndOnTheNewGamesBalls)
{
    loadGames({gameOf(openField3, "0,0 0,1 0,2", "2,0 2,1 2,2", "Column")});
    play(diagonal);
    controller.beginMove(MoveRight);
    ticks(4);
    frontEnd.chosenGame = 0;

    chooser.newGame();
    ASSERT_EQ(playState.gameName, "Column");
    EXPECT_EQ(playState.moveDirection, MoveRight) << "the move goes on";
    ticks(moveTicks - 4);

    EXPECT_EQ(historyCells(), "0,0 0,1 0,2 | 1,0 1,1 1,2");
    EXPECT_EQ(playState.moveDirection, MoveNone);
}

TEST_F(GameChooserTest, AChoiceOutsideTheListStartsNothing)
{
    chooser.startFirstGame("");
    play(diagonal);
    frontEnd.chosenGame = 20;
    frontEnd.repaints = 0;
    chooser.newGame();
    EXPECT_EQ(playState.gameName, "Diagonal");
    EXPECT_EQ(frontEnd.repaints, 0);
}

// ---- The first game of the run.

struct FirstGameCase {
    const char* name;
    std::string commandLine;
    int solvedLevels;  // levels 1 .. n have a stored time
    const char* played;
};

class FirstGameTest : public GameChooserTest, public ::testing::WithParamInterface<FirstGameCase> {};

TEST_P(FirstGameTest, IsTheCommandLineGameOrTheFirstUnsolvedLevel)
{
    const FirstGameCase& c = GetParam();
    for (int i = 0; i < c.solvedLevels; ++i) {
        BestTable table;
        placeNewTime(table, 30 + i);
        ASSERT_TRUE(writeBestTable(levelKey(i), table, 0).ok());
    }
    frontEnd.clock = 777;

    chooser.startFirstGame(c.commandLine);

    EXPECT_EQ(playState.gameName, c.played);
    EXPECT_EQ(controller.history().positions().size(), 1u);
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

// ---- Next game and the built-in levels.

TEST_F(GameChooserTest, NextGameFollowsSelectGamesRule)
{
    chooser.startFirstGame("");
    frontEnd.chosenGame = 0;
    chooser.newGame();
    EXPECT_FALSE(chooser.nextGameEnabled()) << "Level 2 is not offered before Level 1 is solved";
    controller.solve();
    tickUntilQuiet();
    // A helped win stores nothing, so Level 2 is still not offered.
    EXPECT_FALSE(chooser.nextGameEnabled());

    frontEnd.chosenGame = 0;
    chooser.newGame();
    frontEnd.clock += 30;
    controller.readClock();
    playToTheGoal();
    ASSERT_FALSE(playState.playing);
    EXPECT_TRUE(chooser.nextGameEnabled());
    ASSERT_FALSE(frontEnd.statuses.empty());
    EXPECT_EQ(frontEnd.statuses.back(), "Next game: Level 2");
    chooser.nextGame();
    EXPECT_EQ(playState.gameName, "Level 2");
    EXPECT_TRUE(playState.playing);
    EXPECT_FALSE(chooser.nextGameEnabled());
}

TEST_F(GameChooserTest, NextGameEndsWithTheList)
{
    solveEveryLevel();
    chooser.startFirstGame("");
    frontEnd.chosenGame = 18;
    chooser.newGame();
    EXPECT_TRUE(chooser.nextGameEnabled());
    chooser.nextGame();
    EXPECT_EQ(playState.gameName, "Level 20");
    EXPECT_FALSE(chooser.nextGameEnabled());
    chooser.nextGame();
    EXPECT_EQ(playState.gameName, "Level 20");
}

TEST_F(GameChooserTest, AGameNotFromTheListHasNoNextGame)
{
    chooser.startFirstGame("300112222110037e5 From the command line");
    EXPECT_FALSE(chooser.nextGameEnabled());
}

TEST_F(GameChooserTest, BuiltInLevelsComeBackAndSelectGameOpensOnThem)
{
    loadGames({*parseGameLine("300112222110037e5 Only")});
    ASSERT_EQ(gameList.size(), 1u);
    chooser.builtInLevels();
    EXPECT_EQ(gameList.size(), 20u);
    EXPECT_EQ(gameList[0]->name, "Level 1");
    EXPECT_EQ(frontEnd.gameChoices, 1);
}

// ---- Game lines on the clipboard.

// The board on screen, from its start: what a copied line must give back.
struct PlayedBoard {
    Board board;
    std::array<std::pair<int, int>, 3> starts, goals;  // by colour: column, row
    bool operator==(const PlayedBoard&) const = default;
};

PlayedBoard boardOnScreen()
{
    PlayedBoard shown{playState.board, {}, {}};
    for (int color = 0; color < 3; ++color) {
        shown.starts[color] = {ballOfColor(playState.startBalls, color).x, ballOfColor(playState.startBalls, color).y};
        shown.goals[color] = {ballOfColor(playState.goalBalls, color).x, ballOfColor(playState.goalBalls, color).y};
    }
    return shown;
}

struct CopyCase {
    const char* name;
    std::vector<PlayTransform> transforms;  // made after one move
};

class CopyGameTest : public GameChooserTest, public ::testing::WithParamInterface<CopyCase> {};

// A built-in level starts in one of its mirror images, and the Options menu mirrors and turns
// it further: the copied line is the board as the player sees it, and pasting it plays that
// board, while the best times of the play stay under the level's own key.
TEST_P(CopyGameTest, CopiesTheBoardAsPlayedAndPasteGivesItBack)
{
    chooser.startFirstGame("");
    frontEnd.chosenGame = 6;
    // Level 7 starts in a variant picked at random: several starts meet more than one.
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        chooser.newGame();
        const std::string key = playState.gameKey;
        move(MoveDown);
        for (const PlayTransform transform : GetParam().transforms)
            ASSERT_TRUE(controller.transform(transform));
        const PlayedBoard shown = boardOnScreen();
        const int shortest = controller.shortestFromStart();

        chooser.copyGame();
        EXPECT_EQ(playState.gameKey, key) << "the play's records stay under the level's key";
        const std::unique_ptr<Game> copied = parseGameLine(frontEnd.clipboard);
        ASSERT_TRUE(copied) << frontEnd.clipboard;
        EXPECT_EQ(copied->name, "Level 7");

        frontEnd.clock += 100;
        chooser.pasteGame();
        EXPECT_EQ(boardOnScreen(), shown) << frontEnd.clipboard;
        EXPECT_EQ(encodeState(playState.liveBalls), encodeState(playState.startBalls)) << "from the start";
        EXPECT_EQ(controller.shortestFromStart(), shortest);
        EXPECT_EQ(playState.startTime, frontEnd.clock) << "a new start, the clock from 00:00:00";
        EXPECT_EQ(controller.history().positions().size(), 1u);
        EXPECT_FALSE(chooser.nextGameEnabled()) << "a pasted game is not in the list";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, CopyGameTest,
    ::testing::Values(CopyCase{"AsStarted", {}}, CopyCase{"XFlipped", {PlayTransform::FlipX}},
                      CopyCase{"YFlipped", {PlayTransform::FlipY}}, CopyCase{"Turned", {PlayTransform::Rotate}},
                      CopyCase{"TurnedAndFlipped", {PlayTransform::Rotate, PlayTransform::FlipX}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct ClipboardCase {
    const char* name;
    std::string text;
    const char* played;           // the game's name afterwards; null: nothing changed
    std::size_t trailingXs = 0;   // that many x after the text, made in the test: a parameter
                                  // is copied into every process of the suite
};

class PasteTest : public GameChooserTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(PasteTest, PlaysTheFirstLineWhenItIsAGame)
{
    const ClipboardCase& c = GetParam();
    play(diagonal);
    move(MoveRight);
    frontEnd.statuses.clear();  // the diagonal's own: it has no solution
    frontEnd.clipboard = c.text + std::string(c.trailingXs, 'x');
    chooser.pasteGame();
    if (c.played) {
        EXPECT_EQ(playState.gameName, c.played);
        EXPECT_EQ(controller.history().positions().size(), 1u);
        EXPECT_EQ(std::count(frontEnd.statuses.begin(), frontEnd.statuses.end(), "The clipboard holds no game line."), 0);
    } else {
        EXPECT_EQ(playState.gameName, "Diagonal");
        EXPECT_EQ(historyCells(), "0,0 1,1 2,2 | 1,0 2,1 2,2");
        ASSERT_EQ(frontEnd.statuses.size(), 1u);
        EXPECT_EQ(frontEnd.statuses[0], "The clipboard holds no game line.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteTest,
    ::testing::Values(ClipboardCase{"OneLine", "300112222110037e5 Mine", "Mine"},
                      ClipboardCase{"BlanksBefore", "  \t300112222110037e5 Mine", "Mine"},
                      ClipboardCase{"BlanksAroundAndMoreLines", "\n  300112222110037e5 Mine\r\nsecond line\n", "Mine"},
                      ClipboardCase{"Empty", "", nullptr},
                      ClipboardCase{"PlainText", "hello, this is no game", nullptr},
                      ClipboardCase{"AGameOnTheSecondLineOnly", "hello\n300112222110037e5 Mine", nullptr},
                      ClipboardCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), nullptr},
                      ClipboardCase{"TenMegabytes", "", nullptr, 10'000'000},
                      ClipboardCase{"TenMegabytesAfterAGame", "300112222110037e5 Long\n", "Long", 10'000'000}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- New random game.

TEST_F(GameChooserTest, ANewRandomGameOfTheChosenSizeStartsAtOnce)
{
    chooser.startFirstGame("");
    play(diagonal);
    frontEnd.clock = 4000;
    frontEnd.randomGame = RandomGameRequest{7, Difficulty::Easy, 12345};
    chooser.newRandomGame();
    EXPECT_EQ(playState.boardSize, 7);
    EXPECT_EQ(playState.startTime, 4000);
    EXPECT_TRUE(playState.playing);
    EXPECT_GT(controller.shortestFromStart(), 0) << "a game that can be won";
    EXPECT_EQ(playState.gameKey.size(), 37u);
    EXPECT_FALSE(chooser.nextGameEnabled()) << "not in the list";
    // The same seed, the same game; Copy game shares it as a line of its own.
    const std::string first = chooser.gameLine();
    chooser.newRandomGame();
    EXPECT_EQ(chooser.gameLine(), first);
    chooser.copyGame();
    EXPECT_EQ(parseGameLine(frontEnd.clipboard)->name, playState.gameName);
}

TEST_F(GameChooserTest, ACancelledNewRandomGameChangesNothing)
{
    play(diagonal);
    chooser.newRandomGame();
    EXPECT_EQ(playState.gameName, "Diagonal");
}


}  // namespace
