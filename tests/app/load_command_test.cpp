#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/author_tools.h"

#include "core/levels.h"
#include "core/play_state.h"
#include "library/game_file.h"
#include "library/game_line.h"
#include "tests/app/play_fixture.h"

namespace {

const std::string a = "3001122221100fbe5 A";
const std::string b = "5001122334400" + std::string(12, '0') + " B";

// Game > Load through the game chooser, the file picked and the messages counted by the fake
// front end; New's Select game is cancelled, so a load that reaches it shows up as one choice.
class LoadCommandTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        chooser.startFirstGame("");
    }

    std::string write(const std::string& bytes) { return writeFile(bytes); }

    // Runs Load on a path as if the player had picked it; counts the messages and the New runs.
    void load(std::optional<std::string> path)
    {
        frontEnd.chosenFile = std::move(path);
        const std::size_t messages = frontEnd.badFiles.size();
        const int choices = frontEnd.gameChoices;
        chooser.load();
        badFileMessages += static_cast<int>(frontEnd.badFiles.size() - messages);
        newRuns += frontEnd.gameChoices - choices;
    }

    static std::string names()
    {
        std::string text;
        for (const auto& game : gameList)
            text += (text.empty() ? "" : "|") + game->name;
        return text;
    }

    int badFileMessages = 0;
    int newRuns = 0;
};

const std::string builtIn = [] {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += (i > 1 ? "|Level " : "Level ") + std::to_string(i);
    return text;
}();

struct LoadCase {
    const char* what;
    std::string bytes;
    std::string names;  // the game list afterwards, '|' between games
    int badFile;
    int newRuns;
    const char* why = "";  // what "Bad file!" says after the file's name
};

class LoadFileTest : public LoadCommandTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFileTest, ReplacesTheListAndRunsNewOrSaysBadFile)
{
    const LoadCase& c = GetParam();
    const std::string path = write(c.bytes);
    load(path);
    EXPECT_EQ(names(), c.names) << c.what;
    EXPECT_EQ(badFileMessages, c.badFile) << c.what;
    EXPECT_EQ(newRuns, c.newRuns) << c.what;
    if (c.badFile) {
        ASSERT_FALSE(frontEnd.badFiles.empty()) << c.what;
        EXPECT_EQ(frontEnd.badFiles.back(), (FakeFrontEnd::BadFile{path, c.why})) << c.what;
    }
}

// The first 990 characters of a long line are one line; the reading goes on behind them.
const std::string longFirst = "3001122221100fbe5 " + std::string(990 - 18, 'n');
const std::string longSecond = "5001122334400" + std::string(12, '0') + " " + std::string(1200 - 990 - 26, 'm');

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFileTest,
    ::testing::Values(
        LoadCase{"two games", a + "\n" + b + "\n", "A|B", 0, 1},
        LoadCase{"a blank before the first line", " " + a + "\n" + b + "\n", "B", 0, 1},
        LoadCase{"a blank before a later line", a + "\n " + b + "\n", "A|B", 0, 1},
        LoadCase{"blank lines between games", "\n\n" + a + "\n\n \n\t\n" + b + "\n\n", "A|B", 0, 1},
        LoadCase{"all lines bad", "junk\n4001122221100fbe5 X\n3001\n", builtIn, 1, 0, "no game in it"},
        LoadCase{"an empty file", "", builtIn, 1, 0, "no line in it"},
        LoadCase{"blank lines only", "\n \n\t\n", builtIn, 1, 0, "no line in it"},
        LoadCase{"one good line among bad ones", "junk\n" + a + "\nmore junk\n", "A", 0, 1},
        LoadCase{"a line of 1,200 characters", longFirst + longSecond + "\n", std::string(990 - 18, 'n') + "|" + std::string(1200 - 990 - 26, 'm'), 0, 1},
        LoadCase{"CRLF line ends", a + "\r\n" + b + "\r\n", "A|B", 0, 1},
        LoadCase{"NUL bytes end a line's text", std::string("3001122221100fbe5 A\0B\n", 22) + b + "\n", "A|B", 0, 1},
        LoadCase{"NUL bytes inside the digits", std::string("300112\0\0\0\n", 10) + b, "B", 0, 1}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

TEST_F(LoadCommandTest, WhatCannotBeReadChangesNothing)
{
    load(write(a + "\n"));
    ASSERT_EQ(names(), "A");
    std::vector<std::string> paths{folder(), folder() + "/missing.tevrin", std::string(), "/dev/zero"};
    // Root reads a file without permissions anyway.
    if (::geteuid() != 0) {
        paths.push_back(writeFile(b + "\n", "unreadable.tevrin"));
        std::filesystem::permissions(paths.back(), std::filesystem::perms::none);
    }
    for (const std::string& path : paths) {
        badFileMessages = newRuns = 0;
        load(path);
        EXPECT_EQ(names(), "A") << path;
        EXPECT_EQ(badFileMessages, 0) << path;
        EXPECT_EQ(newRuns, 0) << path;
    }
}

// A sparse file: its size costs neither disk nor time.
TEST_F(LoadCommandTest, AFileOverTheLimitChangesNothingAndSaysBadFileWithItsSize)
{
    load(write(a + "\n"));
    play(*parseGameLine(b));
    const std::string huge = writeFile(a + "\n", "huge.tevrin");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(maxGameFileBytes + 1)), 0);
    const FakeFrontEnd::BadFile told{huge, "cannot be read: too large: 256.1 MB, more than the 256 MB a game file may hold"};
    badFileMessages = newRuns = 0;
    load(huge);
    EXPECT_EQ(names(), "A");
    EXPECT_EQ(newRuns, 0);
    ASSERT_EQ(badFileMessages, 1) << "told after Load's dialog too";
    EXPECT_EQ(frontEnd.badFiles.back(), told);
    for (bool thenChoose : {true, false}) {
        chooser.loadFile(huge, thenChoose);
        ASSERT_FALSE(frontEnd.badFiles.empty());
        EXPECT_EQ(frontEnd.badFiles.back(), told);
    }
    EXPECT_EQ(frontEnd.badFiles.size(), 3u);
    EXPECT_EQ(names(), "A");
    EXPECT_EQ(playState.gameName, "B");
}

// One source of the reasons: what "Bad file!" says after a file's name is what --check says.
TEST_F(LoadCommandTest, BadFileGivesTheReasonThatCheckGives)
{
    const std::string huge = writeFile("", "huge.tevrin");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(maxGameFileBytes + 1)), 0);
    const std::vector<std::string> paths{folder(), folder() + "/missing.tevrin", writeFile("", "empty.tevrin"),
                                         writeFile("junk\n", "junk.tevrin"), huge};
    for (const std::string& path : paths) {
        chooser.loadFile(path, false);
        ASSERT_FALSE(frontEnd.badFiles.empty()) << path;
        std::ostringstream out;
        std::ostringstream err;
        std::ignore = runCheck({path}, 1, out, err);
        // The file's own line, after those of its pieces.
        std::string fileLine;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(path + ": "))
                fileLine = line.substr(0, line.find(" (Load would say"));
        EXPECT_EQ(path + ": " + frontEnd.badFiles.back().why, fileLine);
    }
}

TEST_F(LoadCommandTest, ACancelledDialogChangesNothing)
{
    load(std::nullopt);
    EXPECT_EQ(names(), builtIn);
    EXPECT_EQ(badFileMessages + newRuns, 0);
}

TEST_F(LoadCommandTest, TheGameInPlayGoesOnThroughALoad)
{
    auto played = parseGameLine("7001122334455" + std::string(24, 'f') + " Played");
    frontEnd.clock = 4242;
    controller.startNewGame(*played);
    const std::vector<std::uint8_t> board = playState.board;
    load(write(a + "\n"));
    load(write("nothing\n"));
    EXPECT_EQ(playState.boardSize, 7);
    EXPECT_EQ(playState.board, board);
    EXPECT_EQ(playState.gameName, "Played");
    EXPECT_TRUE(playState.playing);
    EXPECT_EQ(playState.startTime, 4242);
}

TEST_F(LoadCommandTest, NewOpensOnTheLoadedGamesAndStartsTheChoice)
{
    frontEnd.chosenGame = 1;
    load(write(b + "\n" + a + "\n"));
    EXPECT_EQ(names(), "B|A");
    EXPECT_EQ(newRuns, 1);
    EXPECT_EQ(playState.gameName, "A");
    EXPECT_EQ(playState.boardSize, 3);
}

// A file from outside the menu: dropped on the window (then Select game) or named on the
// command line (then its first unsolved game that can be won, at once). "Won" is Level 1's
// layout; B has no passage at all and cannot be won.
const std::string won = "3001122221100f2e0 Won";
struct OutsideFileCase {
    const char* name;
    std::string bytes;  // written to the file; "folder" makes the path a folder, "missing" none
    bool thenChoose;
    const char* played;  // the game in play afterwards
    int badFile;
    int choices;
    const char* why = "";  // what "Bad file!" says after the file's name
};

class OutsideFileTest : public LoadCommandTest, public ::testing::WithParamInterface<OutsideFileCase> {};

TEST_P(OutsideFileTest, IsLoadedAsLoadLoadsIt)
{
    const OutsideFileCase& c = GetParam();
    play(*parseGameLine(a));  // "A" is being played
    std::string path;
    if (c.bytes == "folder")
        path = folder();
    else if (c.bytes == "missing")
        path = folder() + "/missing.tevrin";
    else
        path = write(c.bytes);
    chooser.loadFile(path, c.thenChoose);
    EXPECT_EQ(playState.gameName, c.played);
    EXPECT_EQ(frontEnd.badFiles.size(), static_cast<std::size_t>(c.badFile));
    if (c.badFile) {
        ASSERT_FALSE(frontEnd.badFiles.empty());
        EXPECT_EQ(frontEnd.badFiles.back(), (FakeFrontEnd::BadFile{path, c.why}));
    }
    EXPECT_EQ(frontEnd.gameChoices, c.choices);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OutsideFileTest,
    ::testing::Values(OutsideFileCase{"DroppedOpensSelectGame", b + "\n" + won + "\n", true, "A", 0, 1},
                      OutsideFileCase{"NamedPassesOverAGameWithoutSolution", b + "\n" + won + "\n", false, "Won", 0, 0},
                      OutsideFileCase{"NamedStartsTheFirstUnsolved", won + "\n" + b + "\n", false, "Won", 0, 0},
                      OutsideFileCase{"AFolder", "folder", true, "A", 1, 0, "cannot be read: a folder"},
                      OutsideFileCase{"AMissingFile", "missing", false, "A", 1, 0, "cannot be read: no such file"},
                      OutsideFileCase{"NoGameInIt", "junk\nmore junk\n", true, "A", 1, 0, "no game in it"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

namespace {

// A read off the window's thread that the player cancels (Esc, another command) before it ends:
// whatever it found is dropped, the list and the game in play stay as they were.
struct CancelCase {
    const char* name;
    bool thenChoose;
};

class CancelledReadTest : public LoadCommandTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledReadTest, LeavesTheListAndThePlayAsTheyWere)
{
    play(*parseGameLine(a));
    frontEnd.holdWork = true;
    chooser.loadFile(write(b + "\n" + won + "\n"), GetParam().thenChoose);
    ASSERT_TRUE(frontEnd.working()) << "the file was read on the window's thread";
    EXPECT_EQ(names(), builtIn) << "the list changed before the reading ended";
    frontEnd.cancelWork();
    frontEnd.finishHeldWork();
    EXPECT_EQ(names(), builtIn);
    EXPECT_EQ(playState.gameName, "A");
    EXPECT_EQ(frontEnd.gameChoices, 0);
    EXPECT_TRUE(frontEnd.badFiles.empty());
}

INSTANTIATE_TEST_SUITE_P(Reads, CancelledReadTest,
                         ::testing::Values(CancelCase{"Dropped", true}, CancelCase{"Named", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LoadCommandTest, AReadThatEndsReplacesTheListAndTheOldOneIsFreedElsewhere)
{
    frontEnd.holdWork = true;
    frontEnd.chosenGame = 1;
    load(write(b + "\n" + a + "\n"));
    EXPECT_EQ(names(), builtIn);
    frontEnd.finishHeldWork();
    EXPECT_EQ(names(), "B|A");
    EXPECT_EQ(playState.gameName, "A");
    EXPECT_EQ(frontEnd.discarded, 20u) << "the built-in levels were not handed over to be freed";
}

TEST_F(LoadCommandTest, ATimeStoredWhileAFileIsReadIsInTheNewList)
{
    // The game being won is also the file's first game: the reading read its times before the
    // win stored one.
    frontEnd.holdWork = true;
    frontEnd.chosenGame = std::nullopt;
    controller.startNewGame(*parseGameLine(won));
    load(write(won + "\n" + a + "\n"));
    // The time of the win is the one the picture showed last.
    frontEnd.clock += 30;
    controller.readClock();
    playToTheGoal();
    tickUntilQuiet();
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    ASSERT_NE(frontEnd.reports[0].seconds, 0);
    frontEnd.finishHeldWork();

    ASSERT_EQ(names(), "Won|A");
    EXPECT_NE(gameList[0]->bestTime, 0) << "the new list lost the time won while it was read";
}

}  // namespace
