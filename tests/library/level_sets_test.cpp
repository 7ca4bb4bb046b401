// Level sets: the title lines of a game file's top, the sets Level sets lists (the built-in
// levels, the shipped sets, the player's folder), and what the reading of each set gives its
// row: title, author, board size, the player's progress, or why it cannot be chosen.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/levels.h"
#include "library/best_moves.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/level_sets.h"
#include "library/shipped_level_sets.h"
#include "platform/data_folder.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

// The key's first digit is the board size, here 3 x 3, and what follows the blank is the game's
// name. Cases below use this line wherever a file needs one valid game, and tests look for the
// name "A".
const std::string a = "3001122221100fbe5 A";

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the rest is cut:
// "CRLF line ends" becomes "CRLFlineends". Two texts of one suite that differ in blanks or
// punctuation alone would give the same name, which GoogleTest rejects. The cast is needed because
// isalnum is undefined for a negative char.
std::string testName(std::string name)
{
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

// ---- The title lines.

struct HeaderCase {
    // Serves twice: cut down by testName it names the test, and whole it is the message of a
    // failed check.
    const char* what;
    std::string text;
    LevelSetHeader header;
};

class LevelSetHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// Title and author are compared one by one, so a failure tells which of the two is wrong. The text
// need not hold a game: several cases end right after the title lines.
TEST_P(LevelSetHeaderTest, TakesTheTitleLinesAboveTheFirstGame)
{
    const HeaderCase& c = GetParam();
    const LevelSetHeader header = readLevelSetHeader(c.text);
    EXPECT_EQ(header.title, c.header.title) << c.what;
    EXPECT_EQ(header.author, c.header.author) << c.what;
}

// 1,048,576 bytes, 16 times the 64 KB that are looked at for title lines.
const std::string longTitle(1 << 20, 't');

// The numbers: "# Title: " takes 9 bytes, so the first 65536 bytes hold 65527 of the long title,
// and the cut title is still taken. The comment of 70000 letters fills 70002 bytes with its # and
// line end, which puts the title after it out of reach. The text with a NUL is built with its
// length, 28 (two lines of 14 bytes), because a std::string made from a bare literal would end at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelSetHeaderTest,
    ::testing::Values(
        HeaderCase{"title and author", "# Title: Five by Five\n# Author: Ann Smith\n" + a + "\n", {"Five by Five", "Ann Smith"}},
        HeaderCase{"author before title", "# Author: Ann\n# Title: T\n" + a + "\n", {"T", "Ann"}},
        HeaderCase{"blanks around the words dropped", "#   Title: \t Deep  sets \t\n", {"Deep  sets", ""}},
        HeaderCase{"blank lines before and between", "\n \n# Title: T\n\n\t\n# Author: A\n" + a + "\n", {"T", "A"}},
        HeaderCase{"comments between", "# Made with the generator\n# Title: T\n# seed 42\n" + a, {"T", ""}},
        HeaderCase{"no title line", "# a comment\n" + a + "\n", {"", ""}},
        HeaderCase{"no line at all", "", {"", ""}},
        HeaderCase{"a title after a game line is a comment", a + "\n# Title: Late\n# Author: Late\n", {"", ""}},
        HeaderCase{"a title after a bad line is a comment", "junk\n# Title: Late\n", {"", ""}},
        HeaderCase{"a line that begins with a blank ends the top", " # Title: Indented\n", {"", ""}},
        HeaderCase{"no blank after the #", "#Title:Tight\n#Author:Bob\n", {"Tight", "Bob"}},
        HeaderCase{"the word in any case", "# TITLE: Upper\n# author: lower\n", {"Upper", "lower"}},
        HeaderCase{"a word that is no field", "# Titles: no\n# Title Page\n# Authored: no\n", {"", ""}},
        HeaderCase{"the first title counts", "# Title: One\n# Title: Two\n", {"One", ""}},
        HeaderCase{"an empty title leaves room for the next", "# Title:\n# Title:   \n# Title: Later\n", {"Later", ""}},
        HeaderCase{"CRLF line ends", "# Title: T\r\n# Author: A\r\n" + a + "\r\n", {"T", "A"}},
        HeaderCase{"a lone CR stays in the title", "# Title: T\rU\n", {"T\rU", ""}},
        HeaderCase{"a byte-order mark", "\xef\xbb\xbf# Title: Marked\n", {"Marked", ""}},
        HeaderCase{"half a byte-order mark ends the top", "\xef\xbb# Title: Marked\n", {"", ""}},
        HeaderCase{"NUL and 0xff bytes kept", std::string("# Title: a\0b\xff\n# Author: \xe9t\xe9\n", 28),
                   {std::string("a\0b\xff", 4), "\xe9t\xe9"}},
        HeaderCase{"a title of 1 MB: what the first 64 KB hold of it", "# Title: " + longTitle + "\n" + a,
                   {longTitle.substr(0, 65536 - 9), ""}},
        HeaderCase{"a title past the first 64 KB is not looked at", "#" + std::string(70000, 'c') + "\n# Title: Far\n",
                   {"", ""}}),
    [](const auto& row) { return testName(row.param.what); });

// ---- The title a set is shown by.

struct TitleCase {
    const char* what;
    LevelSetHeader header;
    LevelSetKind kind;
    // Passed where a set's id goes: a path for a file, the shipped name for a shipped set, and
    // nothing for the built-in levels.
    const char* fileName;
    const char* title;
};

class LevelSetTitleTest : public ::testing::TestWithParam<TitleCase> {};

// A title line comes first. Without one, the built-in levels have their fixed name whatever the
// file name, and other sets get the last part of the path without its ".tevrin".
TEST_P(LevelSetTitleTest, IsItsTitleLineElseItsFileName)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(levelSetTitle(c.header, c.kind, c.fileName), c.title) << c.what;
}

// One ".tevrin" is cut, and no other extension: "/l/a.tevrin.tevrin" gives "a.tevrin", while
// "/l/a.txt" keeps its ".txt". An author without a title does not count as a title.
INSTANTIATE_TEST_SUITE_P(
    Sets, LevelSetTitleTest,
    ::testing::Values(
        TitleCase{"a title line", {"Deep", "Ann"}, LevelSetKind::File, "/home/p/levels/deep.tevrin", "Deep"},
        TitleCase{"a path without title", {"", "Ann"}, LevelSetKind::File, "/home/p/levels/my set.tevrin", "my set"},
        TitleCase{"a name without extension", {}, LevelSetKind::File, "mine", "mine"},
        TitleCase{"only the last extension goes", {}, LevelSetKind::File, "/l/a.tevrin.tevrin", "a.tevrin"},
        TitleCase{"another extension stays", {}, LevelSetKind::File, "/l/a.txt", "a.txt"},
        TitleCase{"a shipped set without title", {}, LevelSetKind::Shipped, "seven-by-seven.tevrin", "seven-by-seven"},
        TitleCase{"the built-in levels", {}, LevelSetKind::BuiltIn, "", "Built-in levels"},
        TitleCase{"the built-in levels' name wins over a file name", {}, LevelSetKind::BuiltIn, "x.tevrin", "Built-in levels"}),
    [](const auto& row) { return testName(row.param.what); });

// ---- The listing and the reading of files in a folder.

class LevelSetFolderTest : public TempProfileTest {
protected:
    void SetUp() override
    {
        TempProfileTest::SetUp();
        // Without a valid folder its path is empty, and write() would aim at the root of the file
        // system.
        ASSERT_TRUE(folder_.isValid());
    }
    std::string folder() const { return folder_.path().toStdString(); }
    // Binary mode keeps CR, NUL and high bytes as the case gives them. The stream is a temporary
    // that closes at the end of its statement, so the bytes are in the file before the path is
    // returned. A file of the same name is replaced.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Builds the entry the listing is expected to give for this path: the id is the whole path,
    // the name is the file name without its last extension.
    static LevelSetEntry fileEntry(const std::string& path)
    {
        const std::string name = std::filesystem::path(path).stem().string();
        return {LevelSetKind::File, path, name};
    }
    // The entries that every listing starts with.
    static std::vector<LevelSetEntry> builtInAndShipped()
    {
        // The name stays empty for built-in and shipped sets. Whole entries are compared, so a
        // listing that filled it in would fail.
        std::vector<LevelSetEntry> entries{{LevelSetKind::BuiltIn, "", ""}};
        for (const ShippedLevelSet& set : shippedLevelSets())
            entries.push_back({LevelSetKind::Shipped, std::string(set.id), ""});
        return entries;
    }

private:
    // Removes the folder with all that a test put in it, pipes and links included, when the
    // fixture goes.
    QTemporaryDir folder_;
};

TEST_F(LevelSetFolderTest, ListsTheBuiltInLevelsTheShippedSetsThenTheFolderSGameFilesByName)
{
    // Only "a", "b", "C" and "a b" of these belong in the list. Names that begin with a dot are
    // left out, the extension must be in small letters and come last, and "tevrin" without a dot
    // is no extension.
    for (const char* name : {"b.tevrin", "a.tevrin", "C.tevrin", "a b.tevrin", ".hidden.tevrin", ".tevrin", "notes.txt",
                             "x.tevrin.bak", "x.TEVRIN", "tevrin"})
        write(name, a + "\n");
    // The right extension is not enough: a folder and a pipe named like game files must be left
    // out.
    std::filesystem::create_directory(folder() + "/folder.tevrin");
    ASSERT_EQ(::mkfifo((folder() + "/pipe.tevrin").c_str(), 0600), 0);
    // A link counts as what it leads to but is listed under its own name: this one is a game file,
    // the two after it lead to nothing and to a folder.
    std::filesystem::create_symlink(folder() + "/a.tevrin", folder() + "/link.tevrin");
    std::filesystem::create_symlink(folder() + "/missing.tevrin", folder() + "/broken.tevrin");
    std::filesystem::create_symlink(folder() + "/folder.tevrin", folder() + "/to folder.tevrin");

    std::vector<LevelSetEntry> expected = builtInAndShipped();
    // Sorted by the bytes of the names: capitals first.
    for (const char* name : {"C", "a", "a b", "b", "link"})
        expected.push_back({LevelSetKind::File, folder() + "/" + name + ".tevrin", name});
    // "a" before "a b" shows that the names are compared without their extension. As whole file
    // names, "a b.tevrin" would come first, since a blank (0x20) sorts before a dot (0x2e).
    EXPECT_EQ(listLevelSets(folder()), expected);
}

TEST_F(LevelSetFolderTest, AFolderMissingOrNoFolderAddsNothing)
{
    const std::string file = write("file", a + "\n");
    // Three paths that cannot be listed: one that does not exist, one that is a plain file, and an
    // empty one. None is an error; the fixed entries still come.
    for (const std::string& path : {folder() + "/missing", file, std::string()})
        EXPECT_EQ(listLevelSets(path), builtInAndShipped()) << path;
}

// Whatever ships, each set is in the list, in its order, right after the built-in levels.
TEST_F(LevelSetFolderTest, EveryShippedSetIsListed)
{
    write("mine.tevrin", a + "\n");
    const std::vector<LevelSetEntry> entries = listLevelSets(folder());
    const auto shipped = shippedLevelSets();
    // The 2 are the built-in levels in front and mine.tevrin at the end. This must stop the test
    // when wrong, because the loop indexes entries by the number of shipped sets.
    ASSERT_EQ(entries.size(), shipped.size() + 2);
    EXPECT_EQ(entries.front().kind, LevelSetKind::BuiltIn);
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_EQ(entries[i + 1].kind, LevelSetKind::Shipped);
        EXPECT_EQ(entries[i + 1].id, shipped[i].id);
        // Compares addresses, so the lookup must give the very element of the shipped table and no
        // copy. Two sets with one id would fail here, as a lookup by that id can give only one of
        // them.
        EXPECT_EQ(findShippedLevelSet(shipped[i].id), &shipped[i]);
    }
    EXPECT_EQ(entries.back(), fileEntry(folder() + "/mine.tevrin"));
}

TEST_F(LevelSetFolderTest, ThePlayersFolderIsInTheDataFolder)
{
    EXPECT_EQ(playersLevelsFolder(), TempProfileTest::dataFolderPath() + "/levels");
    // The leading :: is needed: inside the fixture the plain name finds the member that
    // TempProfileTest brings, not the game's own function.
    EXPECT_EQ(playersLevelsFolder(), ::dataFolderPath() + "/levels");
}

TEST_F(LevelSetFolderTest, TheBuiltInLevelsAreReadAsBuiltWithoutTouchingTheGameList)
{
    // Empties the shared list first, so that the reference holds nothing but what buildLevelList
    // puts there.
    freeGameList();
    buildLevelList();
    std::vector<std::string> built;
    for (const auto& level : gameList)
        built.push_back(buildGameKey(*level) + " " + level->name + " " + std::to_string(level->mask));
    freeGameList();
    // One game that is no built-in level stands in the shared list during the reading. If the
    // reading built its levels there, the size, the name or the version checked below would
    // change.
    gameList.push_back(parseGameLine(a));
    const std::uint64_t version = gameListVersion();

    // Filled beforehand to show that the reading clears it: the built-in levels have no title
    // lines, and words left from another set must not stay.
    LevelSetHeader header{"left", "over"};
    const GameFileResult read = readLevelSet({LevelSetKind::BuiltIn, "", ""}, header);
    EXPECT_EQ(read.status, GameFileStatus::Loaded);
    std::vector<std::string> levels;
    for (const auto& level : read.games)
        levels.push_back(buildGameKey(*level) + " " + level->name + " " + std::to_string(level->mask));
    EXPECT_EQ(levels, built);
    EXPECT_EQ(header, LevelSetHeader{});
    ASSERT_EQ(gameList.size(), 1u);
    EXPECT_EQ(gameList.front()->name, "A");
    EXPECT_EQ(gameListVersion(), version);
    // The list is shared by the whole program, so the game put in above is taken out again for the
    // tests that follow.
    freeGameList();
}

TEST_F(LevelSetFolderTest, AFileIsReadAsLoadReadsItWithItsTitleLines)
{
    // A 5 x 5 key is 25 characters: the size, 12 digits, and here 12 zeros. fiveByFive makes keys
    // of the same length.
    const std::string b = "5001122334400" + std::string(12, '0') + " B";
    // The junk line between the games is skipped: the file still counts as loaded, with both games
    // in the order of their lines.
    const std::string path = write("set.tevrin", "# Title: Mine\n# Author: Ann\n" + a + "\njunk\n" + b + "\n");
    LevelSetHeader header;
    const GameFileResult read = readLevelSet(fileEntry(path), header);
    EXPECT_EQ(header, (LevelSetHeader{"Mine", "Ann"}));
    ASSERT_EQ(read.status, GameFileStatus::Loaded);
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.games[0]->name, "A");
    EXPECT_EQ(read.games[1]->name, "B");
}

TEST_F(LevelSetFolderTest, AShippedSetThatIsNoLongerShippedCannotBeRead)
{
    LevelSetHeader header;
    const GameFileResult read = readLevelSet({LevelSetKind::Shipped, "no-such-set", ""}, header);
    EXPECT_EQ(read.status, GameFileStatus::NotRead);
    EXPECT_EQ(read.why, "cannot be read: no set of that name ships with the game");
    const LevelSetSummary summary = summarizeLevelSet({LevelSetKind::Shipped, "no-such-set", ""});
    EXPECT_FALSE(summary.usable);
    // With no header to read, the title falls back to the id, so the row still has a name to show
    // beside the reason.
    EXPECT_EQ(summary.title, "no-such-set");
}

// ---- The figures of a set's row.

// A game whose key differs from every other one of the tests: 5 x 5 boards by the passages of
// their first cells.
std::string fiveByFive(int n, const std::string& name)
{
    static const char digits[] = "0123456789abcdef";
    // The low digit of n comes first: 1 gives "10" and 20 gives "41". Keys differ for n from 0 to
    // 255; above that n / 16 runs past the sixteen digits. The name is not part of the key, so
    // lines with the same n share their records.
    return "5001122334400" + std::string(1, digits[n % 16]) + std::string(1, digits[n / 16]) + std::string(10, '0') + " " + name;
}

// The key is built from the parsed game, not cut from the line. A failed ASSERT leaves only this
// helper; the test is marked as failed but goes on.
void storeTime(const std::string& line, int seconds)
{
    const std::string key = buildGameKey(*parseGameLine(line));
    ASSERT_TRUE(profileWriteInt("score", key + "s0", seconds).ok());
    ASSERT_TRUE(profileWriteString("score", key + "n0", "ann").ok());
}

// The fewest moves of place 0 and the proven shortest solution stored with them.
void storeMoves(const std::string& line, int moves, int shortest)
{
    // Places 1 and 2 are left unfilled, with 0 moves and the name "...".
    MovesTable table;
    table.moves = {moves, 0, 0};
    table.names = {"ann", "...", "..."};
    table.shortest = shortest;
    ASSERT_TRUE(writeMovesTable(buildGameKey(*parseGameLine(line)), table, 0).ok());
}

TEST_F(LevelSetFolderTest, ASetSFiguresAreItsPlayersRecords)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i)
        lines.push_back(fiveByFive(i + 1, "Game " + std::to_string(i + 1)));
    std::string games;
    for (const std::string& line : lines)
        games += line + "\n";
    // Solved: 1 (optimal), 2 (moves above the shortest), 3 (optimal), 5 (a time from before
    // moves were kept); 4 has moves but no time, which no win leaves; 6 untouched.
    storeTime(lines[0], 60);
    storeMoves(lines[0], 14, 14);
    storeTime(lines[1], 75);
    storeMoves(lines[1], 20, 16);
    storeTime(lines[2], 90);
    storeMoves(lines[2], 9, 9);
    storeMoves(lines[3], 30, 12);
    storeTime(lines[4], 120);
    // Solved counts the games with a time: 1, 2, 3 and 5. Optimal counts the solved ones whose
    // fewest moves equal the shortest: 1 (14 and 14) and 3 (9 and 9), but not 2 (20 against 16).
    // withMoves counts 1 to 4, so game 4 is in it although it is not solved.
    LevelSetSummary expected;
    expected.usable = true;
    expected.title = "Five by Five";
    expected.author = "Ann";
    expected.size = 5;
    expected.games = 6;
    expected.solved = 4;
    expected.optimal = 2;
    expected.withMoves = 4;
    EXPECT_EQ(summarizeLevelSet(fileEntry(write("five.tevrin", "# Title: Five by Five\n# Author: Ann\n" + games))), expected);

    // The same games with a 3 x 3 among them: a mix, and a game more to solve.
    LevelSetSummary mixed = expected;
    // Size 0 stands for boards of more than one size. The added game has no records, so solved,
    // optimal and withMoves stay as they were.
    mixed.size = 0;
    mixed.games = 7;
    mixed.title = "five and three";
    // This file has no title lines: the author is empty and the title comes from the file name.
    mixed.author = "";
    EXPECT_EQ(summarizeLevelSet(fileEntry(write("five and three.tevrin", games + a + "\n"))), mixed);
}

TEST_F(LevelSetFolderTest, TheBuiltInLevelsFiguresAreTheirRecords)
{
    freeGameList();
    buildLevelList();
    // Levels count from 1 and the list from 0, so level 3 is at index 2. The keys are taken before
    // the list is freed, and the summary has to come by the levels without it.
    const std::string level3 = buildGameKey(*gameList[2]);
    const std::string level7 = buildGameKey(*gameList[6]);
    freeGameList();
    // A time without a player's name beside it is enough for a level to count as solved.
    ASSERT_TRUE(profileWriteInt("score", level3 + "s0", 40).ok());
    ASSERT_TRUE(profileWriteInt("score", level7 + "s0", 50).ok());
    MovesTable table;
    table.moves = {9, 0, 0};
    table.names = {"ann", "...", "..."};
    table.shortest = 9;
    ASSERT_TRUE(writeMovesTable(level7, table, 0).ok());
    LevelSetSummary expected;
    expected.usable = true;
    expected.title = "Built-in levels";
    expected.size = 3;
    expected.games = 20;
    expected.solved = 2;
    // Level 7 alone: its 9 moves equal the shortest. Level 3 has a time but no moves, so it adds
    // to solved only.
    expected.optimal = 1;
    expected.withMoves = 1;
    EXPECT_EQ(summarizeLevelSet({LevelSetKind::BuiltIn, "", ""}), expected);
    // The summary must not leave the levels it read in the shared list, which was empty before.
    EXPECT_TRUE(gameList.empty());
}

struct BadFileCase {
    const char* what;
    // Written to the file; "folder", "missing", "pipe", "huge" and "unreadable" make the path so.
    std::string bytes;
    const char* title;
    const char* why;
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second testing::Test
// beside the one the folder fixture already has.
class LevelSetBadFileTest : public LevelSetFolderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(LevelSetBadFileTest, CannotBeChosenAndSaysWhyAsBadFileSays)
{
    const BadFileCase& c = GetParam();
    const std::string path = folder() + "/bad.tevrin";
    if (c.bytes == "folder") {
        std::filesystem::create_directory(path);
    } else if (c.bytes == "pipe") {
        // Never opened: a reading that waited for a writer would never end.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (c.bytes == "huge") {
        // Sparse: its size costs neither disk nor time, unless it is read.
        write("bad.tevrin", "# Title: Huge\n" + a + "\n");
        // One byte over the limit. The message expected for it says 256.1 MB, so the size is
        // rounded up: rounded to the nearest tenth it would read the same as the limit it exceeds.
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(maxGameFileBytes + 1)), 0);
    } else if (c.bytes == "unreadable") {
        // Permissions do not hold root back: the file would be read and the set would be usable.
        if (::geteuid() == 0)
            GTEST_SKIP() << "root reads a file without permissions";
        write("bad.tevrin", "# Title: Locked\n" + a + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::none);
    } else if (c.bytes != "missing") {
        write("bad.tevrin", c.bytes);
    }
    const LevelSetSummary summary = summarizeLevelSet(fileEntry(path));
    EXPECT_FALSE(summary.usable) << c.what;
    EXPECT_EQ(summary.why, c.why) << c.what;
    EXPECT_EQ(summary.title, c.title) << c.what;
    // A set that cannot be chosen carries no figures. Size 0 also marks a usable set of mixed
    // boards, so usable has to be looked at before size.
    EXPECT_EQ(summary.games + summary.solved + summary.optimal + summary.size, 0) << c.what;
}

// "no line in it" is for files with nothing but blanks and line ends; once any other line is
// there, even a title alone, it is "no game in it". The title is still taken from a file without
// games. The game line of "Broken" is the 3 x 3 key with a 4 in front, which its digits do not
// fit. The binary text is given its length, 24, because of its NULs.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelSetBadFileTest,
    ::testing::Values(
        BadFileCase{"empty", "", "bad", "no line in it"},
        BadFileCase{"blank lines", "\n \r\n\t\n", "bad", "no line in it"},
        BadFileCase{"no game line", "# Title: Broken\njunk\n4001122221100fbe5 X\n", "Broken", "no game in it"},
        BadFileCase{"title lines alone", "# Title: Only a title\n# Author: Ann\n", "Only a title", "no game in it"},
        BadFileCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\xff\xff\xfe\x01", 24), "bad",
                    "no game in it"},
        BadFileCase{"missing", "missing", "bad", "cannot be read: no such file"},
        BadFileCase{"a folder", "folder", "bad", "cannot be read: a folder"},
        BadFileCase{"a pipe", "pipe", "bad", "cannot be read: a pipe, not a plain file"},
        // Refused by its size: its title is not read either.
        BadFileCase{"huge", "huge", "bad", "cannot be read: too large: 256.1 MB, more than the 256 MB a game file may hold"},
        BadFileCase{"unreadable", "unreadable", "bad", "cannot be read: permission denied"}),
    [](const auto& row) { return testName(row.param.what); });

TEST_F(LevelSetFolderTest, ACancelledReadingEndsUnusable)
{
    std::string text = "# Title: Long\n";
    for (int i = 0; i < 20000; ++i)
        text += fiveByFive(i % 200, "G" + std::to_string(i)) + "\n";
    // Gives the file a game with a record, so that solved being 0 after the cancelling means that
    // no figures were kept, not that there were none.
    storeTime(fiveByFive(1, "G1"), 60);
    const std::vector<LevelSetEntry> entries{fileEntry(write("long.tevrin", text)), {LevelSetKind::BuiltIn, "", ""}};
    for (const LevelSetEntry& entry : entries) {
        WorkProgress progress;
        // Cancelled before the reading begins, so the outcome does not hang on timing. The
        // built-in levels, which come from no file, must heed it too.
        progress.cancel();
        const LevelSetSummary summary = summarizeLevelSet(entry, &progress);
        EXPECT_FALSE(summary.usable) << entry.id;
        EXPECT_EQ(summary.why, "cancelled") << entry.id;
        EXPECT_EQ(summary.solved, 0) << entry.id;
        // Even a cancelled reading leaves the row a title to show.
        EXPECT_FALSE(summary.title.empty()) << entry.id;
    }
    // Not cancelled, the same reading reports its way to the end.
    WorkProgress progress;
    const LevelSetSummary summary = summarizeLevelSet(entries.front(), &progress);
    EXPECT_TRUE(summary.usable);
    EXPECT_EQ(summary.games, 20000);
    // Records go by key, and the keys repeat every 200 lines: G1, G201, G401 and so on share the
    // one stored time, which makes 20000 / 200 = 100 solved games.
    EXPECT_EQ(summary.solved, 100);
    EXPECT_EQ(progress.percent(), 100);
}

}  // namespace
