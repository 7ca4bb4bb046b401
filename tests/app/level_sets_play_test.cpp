// Level sets, the daily game and Copy result as the list's owner and the play's owner take
// them: no window, the fixture's fake front end answers.
#include <QDir>
#include <algorithm>
#include <QString>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/levels.h"
#include "core/play_state.h"
#include "library/daily_game.h"
#include "library/game_key.h"
#include "library/level_sets.h"
#include "library/shipped_level_sets.h"
#include "platform/data_folder.h"
#include "tests/app/play_fixture.h"

namespace {

// The fake front end gets its answers before a command runs, since one call of chooser.levelSets()
// goes through the choice of set, the reading and Select game.
class LevelSetsPlayTest : public PlayTest {
protected:
    void TearDown() override
    {
        // The data folder is set through a free function and outlasts the fixture, so a test that
        // points it at its own folder must not leave it so for the next.
        useDataFolder("");
        PlayTest::TearDown();
    }

    // Level sets answers with the set that `matches`, or cancels when none does.
    void chooseSetWhere(std::function<bool(const LevelSetEntry&)> matches)
    {
        // Captured by value: the function runs later, inside chooser.levelSets(), when this call
        // and its parameter are gone.
        frontEnd.chosenLevelSet = [matches](const std::vector<LevelSetEntry>& sets) -> std::optional<std::size_t> {
            // The answer is an index into the sets offered, and the first match wins.
            for (std::size_t i = 0; i < sets.size(); ++i)
                if (matches(sets[i]))
                    return i;
            return std::nullopt;
        };
    }
    void chooseShipped(const std::string& id)
    {
        // The kind is compared too, as a set read from a player's file also has an id, its path.
        chooseSetWhere([id](const LevelSetEntry& set) { return set.kind == LevelSetKind::Shipped && set.id == id; });
    }
};

TEST_F(LevelSetsPlayTest, AChosenSetBecomesTheListAndSelectGameOpensOnIt)
{
    chooser.startFirstGame("");
    EXPECT_EQ(chooser.placeText(), "Built-in levels \u00b7 1 of 20");
    chooseShipped("seven-by-seven");
    // Counted from 0, so 3 is the fourth game, shown as "4 of 30" below.
    frontEnd.chosenGame = 3;
    chooser.levelSets();
    ASSERT_FALSE(frontEnd.works.empty());
    EXPECT_EQ(frontEnd.works.back(), WorkKind::ReadingGames) << "the set read as a file is";
    // Searched for in the whole record, since the reading of the chosen set comes last in it.
    EXPECT_TRUE(std::find(frontEnd.works.begin(), frontEnd.works.end(), WorkKind::ListingLevelSets) != frontEnd.works.end())
        << "the folder listed off the window's thread";
    ASSERT_EQ(frontEnd.levelSetChoices.size(), 1u);
    EXPECT_EQ(frontEnd.levelSetChoices[0].current, std::optional<std::size_t>(0)) << "the built-in levels, the list's own";
    ASSERT_EQ(gameList.size(), 30u);
    EXPECT_EQ(frontEnd.gameChoices, 1) << "Select game opened on the set";
    EXPECT_EQ(playState.boardSize, 7);
    EXPECT_EQ(chooser.listSet(), (LevelSetEntry{LevelSetKind::Shipped, "seven-by-seven", {}}));
    EXPECT_EQ(chooser.listTitle(), "Seven by Seven");
    EXPECT_EQ(chooser.placeText(), "Seven by Seven \u00b7 4 of 30");

    // Level sets again: the set in play is the one selected.
    frontEnd.chosenLevelSet = {};
    // With no function to choose a set the fake cancels, but it still records what was offered and
    // which set was current.
    chooser.levelSets();
    ASSERT_EQ(frontEnd.levelSetChoices.size(), 2u);
    const auto& again = frontEnd.levelSetChoices[1];
    ASSERT_TRUE(again.current);
    EXPECT_EQ(again.sets[*again.current].id, "seven-by-seven");
    EXPECT_EQ(gameList.size(), 30u) << "a cancelled choice changes nothing";
}

TEST_F(LevelSetsPlayTest, AfterAWinInASetNextGameTakesTheNextGameOfTheSet)
{
    chooser.startFirstGame("");
    chooseShipped("five-by-five-first-steps");
    frontEnd.chosenGame = 0;
    chooser.levelSets();
    ASSERT_EQ(gameList.size(), 30u);
    controller.startClock();
    // A win stores the time last read from the clock, so the 30 seconds must pass and be read
    // before the last move.
    frontEnd.clock += 30;
    controller.readClock();  // a win of no second stores no time
    playToTheGoal();
    ASSERT_TRUE(controller.won());
    ASSERT_TRUE(chooser.nextGameEnabled());
    ASSERT_FALSE(frontEnd.statuses.empty());
    // The win itself announces the following game, before nextGame() is called.
    EXPECT_EQ(frontEnd.statuses.back(), "Next game: " + gameList[1]->name);
    chooser.nextGame();
    // listIndex() counts from 0 and placeText() from 1: index 1 is "2 of 30".
    EXPECT_EQ(chooser.listIndex(), 1);
    EXPECT_EQ(playState.gameName, gameList[1]->name);
    EXPECT_EQ(chooser.placeText(), chooser.listTitle() + " \u00b7 2 of 30");
}

TEST_F(LevelSetsPlayTest, APlayersOwnFileIsListedAndTitledByItsTitleLine)
{
    // Must come before levelSets(), which lists the files in the "levels" folder below the data
    // folder.
    useDataFolder(folder());
    const std::string levels = folder() + "/levels";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(levels)));
    // Two heading lines and one game line: the list of one game below shows that the headings are
    // not taken for games.
    std::ofstream(levels + "/mine.tevrin") << "# Title: My own corridors\n# Author: Ann\n300112222110037e5 Mine 1\n";
    chooser.startFirstGame("");
    chooseSetWhere([&](const LevelSetEntry& set) { return set.kind == LevelSetKind::File; });
    frontEnd.chosenGame = 0;
    chooser.levelSets();
    ASSERT_EQ(gameList.size(), 1u);
    EXPECT_EQ(chooser.listSet().id, levels + "/mine.tevrin");
    EXPECT_EQ(chooser.listTitle(), "My own corridors");
    EXPECT_EQ(chooser.placeText(), "My own corridors \u00b7 1 of 1");
    // The file came from the list of sets, so no file dialog was opened for it.
    EXPECT_TRUE(frontEnd.fileDialogFolders.empty());
}

TEST_F(LevelSetsPlayTest, ChoosingTheBuiltInLevelsBringsThemBack)
{
    chooser.startFirstGame("");
    chooseShipped("five-by-five-deep");
    // No game is picked in this test, and the list is still replaced by the set's 30.
    chooser.levelSets();
    ASSERT_EQ(gameList.size(), 30u);
    chooseSetWhere([](const LevelSetEntry& set) { return set.kind == LevelSetKind::BuiltIn; });
    chooser.levelSets();
    EXPECT_EQ(gameList.size(), 20u);
    EXPECT_EQ(chooser.listSet().kind, LevelSetKind::BuiltIn);
    EXPECT_EQ(chooser.listTitle(), "Built-in levels");
}

// ---- The daily game and its result.

TEST_F(LevelSetsPlayTest, TheDailyGameIsTodaysStartedAtOnceAndNotInTheList)
{
    chooser.startFirstGame("");
    frontEnd.clock = 1797694360;  // 2026-12-19T15:32:40Z
    chooser.dailyGame();
    // The date is local: at this instant a zone nine hours ahead of UTC already has the 20th. The
    // expected values are therefore worked out from the clock and not written down.
    const CalendarDate today = localDateAt(frontEnd.clock);
    EXPECT_EQ(playState.gameName, dailyGameName(today));
    EXPECT_EQ(playState.boardSize, dailyGameSize(today));
    // Building the game again from the same date must give the same key, so the daily game depends
    // on nothing but its date.
    EXPECT_EQ(chooser.gameLine(), buildGameKey(*makeDailyGame(today)) + " " + dailyGameName(today));
    EXPECT_FALSE(chooser.nextGameEnabled()) << "not in the list";
    EXPECT_EQ(chooser.placeText(), "") << "in no place of the list";
}

// The first three flags set up the play and the last is the outcome expected of Copy result.
struct ResultCase {
    const char* what;
    bool daily;
    bool helped;
    bool won;
    bool copied;
};

class CopyResultTest : public LevelSetsPlayTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(CopyResultTest, OnlyADailyGamesOwnWinIsShared)
{
    const ResultCase& c = GetParam();
    chooser.startFirstGame("");
    frontEnd.clock = 1797694360;
    // Otherwise the game that startFirstGame() began stays in play, one from the list.
    if (c.daily)
        chooser.dailyGame();
    controller.startClock();
    // The hint comes before the winning moves, so the win counts as helped.
    if (c.helped)
        controller.showHint();
    if (c.won) {
        frontEnd.clock += 75;
        controller.readClock();  // as the paint reads it: the time a win stores is the one shown
        playToTheGoal();
        ticks(1);
        ASSERT_TRUE(controller.won());
    }
    // A known text in the clipboard tells a copy that was refused from one that wrote something.
    frontEnd.clipboard = "before";
    EXPECT_EQ(controller.copyResultEnabled(), c.copied);
    // Called even where the command is disabled: the controller itself must refuse, not just the
    // menu.
    controller.copyResult();
    if (!c.copied) {
        EXPECT_EQ(frontEnd.clipboard, "before");
        return;
    }
    // Taken from the time the game was started, as the clock has since moved on by 75 seconds.
    const CalendarDate today = localDateAt(1797694360);
    EXPECT_EQ(frontEnd.clipboard, dailyShareLine(today, playState.boardSize, controller.history().moveCount(),
                                                 controller.shortestFromStart(), 75));
    // The first blank must stand at position 6, right behind the six letters of the name.
    EXPECT_EQ(frontEnd.clipboard.find(' '), std::string("Tevrin").size()) << "one line, the game's name first";
    EXPECT_EQ(frontEnd.clipboard.find('\n'), std::string::npos);
}

// The first case meets all three conditions, and each of the others breaks just one: not won,
// helped by a hint, not the daily game. The names become parts of test names, so they hold letters
// only.
INSTANTIATE_TEST_SUITE_P(Cases, CopyResultTest,
                         ::testing::Values(ResultCase{"DailyWon", true, false, true, true},
                                           ResultCase{"DailyNotWonYet", true, false, false, false},
                                           ResultCase{"DailyWonWithAHint", true, true, true, false},
                                           ResultCase{"ALevelWon", false, false, true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace
