/*
 * Checks the best times of a game: the three places read as a table, place 0 as the game list
 * shows it, the placing and writing of a new time, and the fewest moves that the list reads
 * alongside. Data goes from the profile's [score] and [moves] sections through readBestTable or
 * readBestTimes into a table or into the games of the global gameList. As that list is shared by
 * the tests, those using it empty it before filling it and again at the end. Tests that write the
 * file themselves must finish writing before they call useProfileFile, and only then read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <thread>

#include "core/levels.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

const std::string key = "3001122221100fbe5";

// Adds two helpers to the temporary profile, one that writes through the profile's own functions
// and one that looks into the file without them.
class BestTimesTest : public TempProfileTest {
protected:
    // Writes one place directly, with no ordering and no shifting, so a test can set up any state
    // it likes. Seconds go under the key with "s" and the place, the name under "n" and the place.
    void store(int place, int seconds, const std::string& name)
    {
        ASSERT_TRUE(profileWriteInt("score", key + "s" + std::to_string(place), seconds).ok());
        ASSERT_TRUE(profileWriteString("score", key + "n" + std::to_string(place), name).ok());
    }
    // Tells whether a line exists at all. Reading through readBestTable could not tell, since a
    // missing time and a stored 0 both read as 0.
    bool stored(const std::string& value)
    {
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        return file.contains(QString::fromStdString("score/" + key + value));
    }
};

// With nothing in the profile both ways of reading must agree on the empty values, 0 and three
// dots: the list filled by readBestTimes and the table from readBestTable.
TEST_F(BestTimesTest, AnUnsolvedGameReadsAsZeroAndDots)
{
    freeGameList();
    buildLevelList();
    readBestTimes();
    for (const auto& game : gameList) {
        EXPECT_EQ(game->bestTime, 0);
        EXPECT_EQ(game->bestName, "...");
    }
    const BestTable table = readBestTable(key);
    EXPECT_EQ(table.times, (std::array{0, 0, 0}));
    EXPECT_EQ(table.names, (std::array<std::string, 3>{"...", "...", "..."}));
    freeGameList();
}

// Only the second game has records. Its place 1 of 80 seconds is there to show that the list takes
// place 0, the 75, and the first game must stay at 0.
TEST_F(BestTimesTest, ReadsPlaceZeroIntoEveryGameOfTheList)
{
    freeGameList();
    buildLevelList();
    const std::string level2 = buildGameKey(*gameList[1]);
    ASSERT_TRUE(profileWriteInt("score", level2 + "s0", 75).ok());
    ASSERT_TRUE(profileWriteString("score", level2 + "n0", "abc").ok());
    ASSERT_TRUE(profileWriteInt("score", level2 + "s1", 80).ok());
    readBestTimes();
    EXPECT_EQ(gameList[0]->bestTime, 0);
    EXPECT_EQ(gameList[1]->bestTime, 75);
    EXPECT_EQ(gameList[1]->bestName, "abc");
    freeGameList();
}

// The two lines differ in name and in the case of their hex digits, yet both must find the time
// stored under the lower-case key: records belong to the layout, not to the line's text.
TEST_F(BestTimesTest, GamesOfOneLayoutShareTheirRecords)
{
    freeGameList();
    gameList.push_back(parseGameLine("3001122221100fbe5 Open field"));
    gameList.push_back(parseGameLine("3001122221100FBE5 Same layout"));
    store(0, 42, "kim");
    readBestTimes();
    EXPECT_EQ(gameList[0]->bestTime, 42);
    EXPECT_EQ(gameList[1]->bestTime, 42);
    freeGameList();
}

// Placing a new time among stored ones, and what gets written back.
struct PlaceCase {
    // Holds blanks, which a test name may not, so this suite names its cases by index and shows
    // this text in the failure messages.
    const char* what;
    std::array<int, 3> stored;
    int t;
    // The expected result of placeNewTime, -1 when the time is not among the best three.
    int place;
    std::array<int, 3> after;
    // Follows from the place and the times after it: writing starts at the new place and ends at
    // the first empty one. For 40 before a single 65 that is places 0 and 1, not 2.
    std::array<bool, 3> rewritten;  // whether place r was written
};

class PlaceTimeTest : public BestTimesTest, public ::testing::WithParamInterface<PlaceCase> {};

// Runs a new time through reading, placing and writing. To see which places were written, each
// stored name is first overwritten with a marker; after writeBestTable a place that still has the
// marker was not touched.
TEST_P(PlaceTimeTest, PlacesShiftsAndWritesFromThePlaceOn)
{
    const PlaceCase& c = GetParam();
    const std::string names[3] = {"ann", "bob", "cy"};
    // An empty place is left out of the profile instead of being stored as 0, as it is in a game
    // with fewer than three wins.
    for (int r = 0; r < 3; ++r)
        if (c.stored[r] != 0)
            store(r, c.stored[r], names[r]);

    BestTable table = readBestTable(key);
    EXPECT_EQ(placeNewTime(table, c.t), c.place) << c.what;
    EXPECT_EQ(table.times, c.after) << c.what;
    // The new place has no player's name yet. The caller fills it in between placeNewTime and
    // writeBestTable, as this test does further down.
    if (c.place >= 0) {
        EXPECT_EQ(table.names[c.place], "...");
    }

    // Mark what is stored now, write back, and see which places changed.
    for (int r = 0; r < 3; ++r)
        ASSERT_TRUE(profileWriteString("score", key + "n" + std::to_string(r), "untouched").ok());
    // A place of -1 would index before the array, hence the max. In that case the table is not
    // written, so the changed name has no effect.
    table.names[std::max(c.place, 0)] = "new";
    // The place is handed on as the start of the writing, so the places before it, which did not
    // change, keep their lines.
    if (c.place >= 0) {
        ASSERT_TRUE(writeBestTable(key, table, c.place).ok());
    }
    const BestTable back = readBestTable(key);
    for (int r = 0; r < 3; ++r) {
        // A rewritten place carries "new" or the name that was shifted into it, and neither equals
        // the marker.
        EXPECT_EQ(back.names[r] != "untouched", c.rewritten[r]) << c.what << ", place " << r;
        if (c.rewritten[r]) {
            EXPECT_EQ(back.times[r], c.after[r]) << c.what << ", place " << r;
        }
    }
}

// For a 90 among 65, 90, 120 the tie goes behind the stored 90, to place 2, and the 120 drops out;
// only place 2 is written. A time of 0 goes in front in memory, giving 0, 65, 90, but writing
// starts at that 0, takes it for an empty place and stops, so the profile keeps its old values.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTimeTest,
    ::testing::Values(
        PlaceCase{"a tie goes after the stored time", {65, 90, 120}, 90, 2, {65, 90, 90}, {false, false, true}},
        PlaceCase{"worse than three stored", {65, 90, 120}, 121, -1, {65, 90, 120}, {false, false, false}},
        PlaceCase{"best with one stored", {65, 0, 0}, 40, 0, {40, 65, 0}, {true, true, false}},
        PlaceCase{"first win", {0, 0, 0}, 83, 0, {83, 0, 0}, {true, false, false}},
        PlaceCase{"tie with the first place", {83, 0, 0}, 83, 1, {83, 83, 0}, {false, true, false}},
        PlaceCase{"middle place drops the third", {10, 20, 30}, 15, 1, {10, 15, 20}, {false, true, true}},
        PlaceCase{"a time of 0 is placed first but never stored", {65, 90, 0}, 0, 0, {0, 65, 90},
                  {false, false, false}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// One stored time and a better one give 40, 65, 0. Places 0 and 1 are written and place 2 gets
// neither a time nor a name line, checked in the file itself because the table would show 0 either
// way.
TEST_F(BestTimesTest, WritingStopsAtTheFirstEmptyPlace)
{
    store(0, 65, "ann");
    BestTable table = readBestTable(key);
    ASSERT_EQ(placeNewTime(table, 40), 0);
    ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    EXPECT_TRUE(stored("s1"));
    EXPECT_FALSE(stored("s2")) << "place 2 stays missing";
    EXPECT_FALSE(stored("n2"));
    const BestTable back = readBestTable(key);
    EXPECT_EQ(back.times, (std::array{40, 65, 0}));
    EXPECT_EQ(back.names[1], "ann");
}

// The key has 37 characters, 13 in front and 24 zeros for the layout, and "s0" or "n0" adds two.
// The longest names come from this size, so nothing on the way to the file may cut them.
TEST_F(BestTimesTest, ValueNamesOfASevenBySevenGameHave39Characters)
{
    const auto game = parseGameLine("7001122221100" + std::string(24, '0'));
    ASSERT_TRUE(game);
    const std::string sevenKey = buildGameKey(*game);
    BestTable table;
    ASSERT_EQ(placeNewTime(table, 12), 0);
    ASSERT_TRUE(writeBestTable(sevenKey, table, 0).ok());
    QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
    file.beginGroup("score");
    const QStringList keys = file.childKeys();
    // One time and one name: the two empty places behind the first must add no keys.
    ASSERT_EQ(keys.size(), 2);
    for (const QString& name : keys)
        EXPECT_EQ(name.size(), 39) << name.toStdString();
}

// What a hand-edited or damaged profile may hold, and what it reads as.
struct BadValueCase {
    const char* text;  // as written in the file
    int time;
};

// Each case puts one text in place 0 and reads it through the table. Only the time is compared.
class BadProfileValueTest : public BestTimesTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadProfileValueTest, ANonNumberReadsAsEmpty)
{
    {
        // The inner block matters: QSettings writes its pending changes when it is destroyed,
        // which must happen before useProfileFile turns to the file.
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        file.setValue(QString::fromStdString("score/" + key + "s0"), QString::fromUtf8(GetParam().text));
    }
    useProfileFile(profileFilePath());
    EXPECT_EQ(readBestTable(key).times[0], GetParam().time) << GetParam().text;
}

// The whole text has to be a number: "12abc" reads as 0, not 12. Blanks around it are allowed, so
// " 42 " reads as 42, and 99999999999 does not fit an int, so it is empty and not cut to some
// other value.
INSTANTIATE_TEST_SUITE_P(Values, BadProfileValueTest,
                         ::testing::Values(BadValueCase{"abc", 0}, BadValueCase{"", 0}, BadValueCase{"12abc", 0},
                                           BadValueCase{"99999999999", 0}, BadValueCase{"1.5", 0},
                                           BadValueCase{"77", 77}, BadValueCase{" 42 ", 42},
                                           // No win takes 0 seconds or less: such a place is empty.
                                           BadValueCase{"0", 0}, BadValueCase{"-1", 0}, BadValueCase{"-3", 0}));

// 2147483647 is the largest int and must not double as a mark for an empty place. Stored in place
// 2 behind an unreadable place 0 and a missing place 1, it moves up to place 0 with its name.
TEST_F(BestTimesTest, TheLargestTimeAFileCanHoldIsATimeAfterAnEmptyPlaceToo)
{
    {
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        file.setValue(QString::fromStdString("score/" + key + "s0"), "x");
        file.setValue(QString::fromStdString("score/" + key + "s2"), 2147483647);
        file.setValue(QString::fromStdString("score/" + key + "n2"), "Max");
    }
    useProfileFile(profileFilePath());
    BestTable table = readBestTable(key);
    EXPECT_EQ(table.times, (std::array<int, 3>{2147483647, 0, 0}));
    EXPECT_EQ(table.names[0], "Max");
    // A 30 goes in front and shifts the large time to place 1. Code that took the largest int for
    // "empty" would lose it here.
    EXPECT_EQ(placeNewTime(table, 30), 0);
    EXPECT_EQ(table.times, (std::array<int, 3>{30, 2147483647, 0})) << "the next win keeps it";
}

// Reading does two things to this table: it drops the -1 and sorts the rest, as 90 stands before
// 60 in the file. The result is 60, 90, 0 with each name beside its own time.
TEST_F(BestTimesTest, AnImpossibleTimeLeavesItsPlaceEmptyAndTheRestInOrder)
{
    // A hand-edited table: -1 first (which would stay first for ever), then two real times.
    {
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        file.setValue(QString::fromStdString("score/" + key + "s0"), -1);
        file.setValue(QString::fromStdString("score/" + key + "n0"), "cheat");
        file.setValue(QString::fromStdString("score/" + key + "s1"), 90);
        file.setValue(QString::fromStdString("score/" + key + "n1"), "b");
        file.setValue(QString::fromStdString("score/" + key + "s2"), 60);
        file.setValue(QString::fromStdString("score/" + key + "n2"), "a");
    }
    useProfileFile(profileFilePath());
    BestTable table = readBestTable(key);
    EXPECT_EQ(table.times, (std::array<int, 3>{60, 90, 0}));
    EXPECT_EQ(table.names[0], "a");
    EXPECT_EQ(table.names[1], "b");
    // Placing compares with the sorted times, so 75 lands between 60 and 90. In the stored order,
    // with -1 still first, it would have no right place.
    EXPECT_EQ(placeNewTime(table, 75), 1);
    EXPECT_EQ(table.times, (std::array<int, 3>{60, 75, 90}));
}

// Sends each name to the file and back through both readers. The list and the table must decode a
// name alike, or a player would see two spellings of it.
TEST_F(BestTimesTest, NamesOfAnyCharactersComeBackUnchanged)
{
    // These are the characters an INI file gives a meaning to, such as the equals sign, semicolon,
    // comma, quotes, "#" and a leading "@", plus outer blanks and UTF-8 beyond ASCII. The empty
    // name must come back empty and not as the three dots of a missing one.
    const std::string names[] = {"a=b;c", "x/y\\z", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd", "\xe5\xa4\xaa\xe9\x83\x8e",
                                 "  padded  ", "comma, list", "@Variant(x)", "\"quoted\"", "#hash", ""};
    for (const std::string& name : names) {
        // A fresh table each round: the 5 then lands in place 0, and the write replaces the name
        // of the round before.
        BestTable table;
        placeNewTime(table, 5);
        table.names[0] = name;
        ASSERT_TRUE(writeBestTable(key, table, 0).ok());
        useProfileFile(profileFilePath());  // read from the file
        EXPECT_EQ(readBestTable(key).names[0], name);
        freeGameList();
        gameList.push_back(parseGameLine(key + " Game"));
        readBestTimes();
        EXPECT_EQ(gameList[0]->bestName, name);
        EXPECT_EQ(gameList[0]->bestTime, 5);
    }
    freeGameList();
}

// Place 0 as the list reads it, from the file's own lines: the same rules as a table's reading.
struct ListValueCase {
    const char* what;
    const char* time;  // the line's value after "=", as the file holds it; null: no line
    const char* name;
    int bestTime;
    const char* bestName;
};

// The list must turn raw text into values by the rules of the table. The cases therefore state the
// text after the equals sign as it stands in the file, quotes and escapes included.
class ListReadingTest : public BestTimesTest, public ::testing::WithParamInterface<ListValueCase> {};

TEST_P(ListReadingTest, ReadsPlaceZeroAsTheTableDoes)
{
    const ListValueCase& c = GetParam();
    // A section before [score] makes sure the reading finds the right section and does not take
    // the file's first lines for times.
    std::string text = "[game]\nmarks=true\n[score]\n";
    // Another game's values around this one's, so that the lines of the key are found by key.
    text += "2" + key.substr(1) + "s0=11\n";
    // In the order of the names, as the game writes them.
    if (c.name)
        text += key + "n0=" + c.name + "\n";
    // Place 1 surrounds the lines under test with near misses. If the name or time of place 0 is
    // missing, "second" or 5000 must not be taken instead.
    text += key + "n1=second\n";
    if (c.time)
        text += key + "s0=" + c.time + "\n";
    // 5000 is above each valid time in the cases, so a valid place 0 is also the first place after
    // the table has sorted.
    text += key + "s1=5000\n";
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(profileFilePath())).absolutePath());
        // Written as bytes and not through QSettings, which would quote or escape the values and
        // so change the very text under test. The file closes at the end of the block, before the
        // profile is opened again.
        QFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    useProfileFile(profileFilePath());
    freeGameList();
    gameList.push_back(parseGameLine(key + " A"));
    // This key differs from the stored one only in its last four digits, so a match on a part of
    // the key would show up as a time here.
    gameList.push_back(parseGameLine("3001122221100f2e0 Unstored"));
    readBestTimes();
    EXPECT_EQ(gameList[0]->bestTime, c.bestTime);
    EXPECT_EQ(gameList[0]->bestName, c.bestName);
    EXPECT_EQ(gameList[1]->bestTime, 0);
    EXPECT_EQ(gameList[1]->bestName, "...");
    // The table orders its places, which the list does not: compare where place 0 stays first.
    if (c.bestTime != 0) {
        // Without the condition above, a bad place 0 would break the comparison: the table moves
        // the 5000 of place 1 to the front, while the list shows 0.
        EXPECT_EQ(readBestTable(key).times[0], c.bestTime);
        EXPECT_EQ(readBestTable(key).names[0], c.bestName);
    }
    freeGameList();
}

// Time and name are judged apart: "-5" gives 0 but its name still shows. Blanks around plain text
// are trimmed and those inside quotes stay, so " x " reads as x while the quoted name keeps its
// padding. A name of @Invalid() reads as no name, three dots, but @Variant(x) comes back as
// written.
INSTANTIATE_TEST_SUITE_P(
    Values, ListReadingTest,
    ::testing::Values(ListValueCase{"Plain", "75", "abc", 75, "abc"},
                      ListValueCase{"NameWithBlank", "75", "a b", 75, "a b"},
                      ListValueCase{"LeadingZeros", "007", "x", 7, "x"},
                      ListValueCase{"BlanksAround", " 42 ", " x ", 42, "x"},
                      ListValueCase{"Quoted", "\"60\"", "\" padded \"", 60, " padded "},
                      ListValueCase{"Negative", "-5", "cheat", 0, "cheat"},
                      ListValueCase{"Zero", "0", "z", 0, "z"},
                      ListValueCase{"NoNumber", "abc", "n", 0, "n"},
                      ListValueCase{"TooLarge", "99999999999", "n", 0, "n"},
                      ListValueCase{"Fraction", "1.5", "n", 0, "n"},
                      ListValueCase{"AList", "1,2", "a,b", 0, "a,b"},
                      ListValueCase{"Empty", "", "", 0, ""},
                      ListValueCase{"TypedTime", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)", "t", 0, "t"},
                      ListValueCase{"TypedName", "30", "@Variant(x)", 30, "@Variant(x)"},
                      ListValueCase{"InvalidName", "30", "@Invalid()", 30, "..."},
                      ListValueCase{"Utf8Name", "30", "Jos\xc3\xa9", 30, "Jos\xc3\xa9"},
                      ListValueCase{"NoTime", nullptr, "only a name", 0, "only a name"},
                      ListValueCase{"NoName", "30", nullptr, 30, "..."},
                      ListValueCase{"Nothing", nullptr, nullptr, 0, "..."}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace

namespace {

// A file's list has its times read off the window's thread before it becomes the game list.
TEST_F(BestTimesTest, AListNotYetTheGameListIsReadWithoutTouchingTheGameList)
{
    store(0, 42, "Ada");
    freeGameList();
    buildLevelList();
    // Makes the game list's own reading current, so that a true from refreshBestTimes further down
    // could only be caused by the reading of the other list.
    readBestTimes();
    GameList file;
    file.push_back(parseGameLine(key + " From a file"));
    const BestTimesReading reading = readBestTimesOf(file);
    EXPECT_EQ(file[0]->bestTime, 42);
    EXPECT_EQ(file[0]->bestName, "Ada");
    EXPECT_FALSE(refreshBestTimes()) << "reading another list made the game list's reading stale";

    // The list is moved in first and its reading adopted second, so the reading describes what
    // gameList holds by then. The moved games keep the times they were given before.
    freeGameList();
    gameList = std::move(file);
    adoptBestTimesReading(reading);
    EXPECT_FALSE(refreshBestTimes()) << "the adopted reading was read again";
    EXPECT_EQ(gameList[0]->bestTime, 42);
    freeGameList();
}

// The reading holds the profile's lock only while it copies the section: a save on the window's
// thread meanwhile neither waits for the whole reading nor tears what it reads.
TEST_F(BestTimesTest, AReadingOnAnotherThreadAndSavesMeanwhileAgree)
{
    store(0, 42, "Ada");
    GameList file;
    for (int i = 0; i < 2000; ++i)
        file.push_back(parseGameLine(key + " Copy " + std::to_string(i)));
    // The lambda holds the list by reference. Until the join the list belongs to the reader, and
    // this thread must neither read nor change it.
    std::thread reader([&file] {
        for (int round = 0; round < 20; ++round)
            readBestTimesOf(file);
    });
    // A failed ASSERT in store returns from store alone, so the join is still reached; a thread
    // destroyed while joinable would end the whole program.
    for (int i = 0; i < 20; ++i)
        store(1, 50 + i, "Bo");
    reader.join();
    for (const auto& game : file) {
        // ASSERT and not EXPECT: one wrong game is enough, and the other copies would repeat the
        // same message.
        ASSERT_EQ(game->bestTime, 42);
        ASSERT_EQ(game->bestName, "Ada");
    }
    // The last save is 50 + 19 = 69, and no save may be lost to a reading that ran at the same
    // time.
    EXPECT_EQ(readBestTable(key).times, (std::array{42, 69, 0}));
}

}  // namespace

namespace {

// Place 0 of the fewest moves as the list reads it: the same rules as readMovesTable's, and the
// times' reading untouched by the section beside it.
struct ListMovesCase {
    const char* what;
    const char* moves;     // K + "m0"; null: no line
    const char* shortest;  // K + "p"; null: no line
    int bestMoves;
    bool bestOptimal;
};

// Writes both sections for one key and reads them in one go, checking the count, the mark for an
// optimal solve and that the times come out unchanged.
class ListMovesReadingTest : public BestTimesTest, public ::testing::WithParamInterface<ListMovesCase> {};

TEST_P(ListMovesReadingTest, ReadsPlaceZeroOfTheMovesAndWhetherItIsOptimal)
{
    const ListMovesCase& c = GetParam();
    // Another layout with 3 moves and a shortest of 3. Taken by mistake, it would show as a count
    // of 3 marked optimal, which no case expects.
    const std::string other = "2" + key.substr(1);
    std::string text = "[moves]\n" + other + "m0=3\n" + other + "p=3\n";
    if (c.moves)
        text += key + "m0=" + c.moves + "\n";
    // Place 1 holds 40, which must not step in when place 0 is empty. "Ann" has the same value
    // name as "Bo" in [score], so a reading that mixed up the sections would show the wrong name.
    text += key + "m1=40\n" + key + "n0=Ann\n";
    if (c.shortest)
        text += key + "p=" + c.shortest + "\n";
    text += "[score]\n" + key + "n0=Bo\n" + key + "s0=75\n";
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(profileFilePath())).absolutePath());
        QFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    useProfileFile(profileFilePath());
    freeGameList();
    gameList.push_back(parseGameLine(key + " A"));
    gameList.push_back(parseGameLine("3001122221100f2e0 Unstored"));
    gameList.push_back(parseGameLine(key + " Same layout"));
    readBestTimes();
    // Both games of the layout are checked, the first and the last, with a game of another key
    // between them that must stay empty.
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_EQ(gameList[i]->bestMoves, c.bestMoves) << i;
        EXPECT_EQ(gameList[i]->bestOptimal, c.bestOptimal) << i;
        EXPECT_EQ(gameList[i]->bestTime, 75) << "the times read as without the moves";
        EXPECT_EQ(gameList[i]->bestName, "Bo");
    }
    EXPECT_EQ(gameList[1]->bestMoves, 0);
    EXPECT_FALSE(gameList[1]->bestOptimal);
    // Where place 0 stays first (below place 1's 40), the table agrees.
    if (c.bestMoves != 0 && c.bestMoves <= 40) {
        const MovesTable table = readMovesTable(key);
        EXPECT_EQ(table.moves[0], c.bestMoves);
        EXPECT_EQ(optimalTable(table), c.bestOptimal);
    }
    freeGameList();
}

// With a shortest of 14, a 14 is optimal, a 15 is kept but not optimal, and a 13 is impossible and
// reads as 0. If the shortest is missing or unreadable the 14 still counts, but nothing proves it
// optimal.
INSTANTIATE_TEST_SUITE_P(
    Values, ListMovesReadingTest,
    ::testing::Values(ListMovesCase{"Optimal", "14", "14", 14, true},
                      ListMovesCase{"AboveTheShortest", "15", "14", 15, false},
                      ListMovesCase{"NoShortestStored", "14", nullptr, 14, false},
                      ListMovesCase{"BelowTheShortest", "13", "14", 0, false},
                      ListMovesCase{"Garbage", "abc", "14", 0, false},
                      ListMovesCase{"Zero", "0", nullptr, 0, false},
                      ListMovesCase{"Negative", "-5", nullptr, 0, false},
                      ListMovesCase{"Huge", "1000001", nullptr, 0, false},
                      ListMovesCase{"TheMostAPlaceHolds", "1000000", nullptr, 1'000'000, false},
                      ListMovesCase{"AGarbageShortest", "14", "x", 14, false},
                      ListMovesCase{"NoMoves", nullptr, "14", 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// The values are set by hand as if left from an earlier reading. Reading must reset the games that
// have no moves in the profile, not just fill in those that have some.
TEST_F(BestTimesTest, AReadingClearsMovesThatTheProfileNoLongerHolds)
{
    freeGameList();
    gameList.push_back(parseGameLine(key + " A"));
    gameList[0]->bestMoves = 9;
    gameList[0]->bestOptimal = true;
    readBestTimes();
    EXPECT_EQ(gameList[0]->bestMoves, 0);
    EXPECT_FALSE(gameList[0]->bestOptimal);
    freeGameList();
}

// keepStoredMoves brings the list up to date from a table alone: the test stores no moves in the
// profile. Both games of the key change, the one between them does not.
TEST_F(BestTimesTest, AStoredTableOfMovesUpdatesEveryGameOfItsKey)
{
    freeGameList();
    gameList.push_back(parseGameLine(key + " A"));
    gameList.push_back(parseGameLine("3001122221100f2e0 Other"));
    gameList.push_back(parseGameLine(key + " Same layout"));
    readBestTimes();
    MovesTable table;
    // Set before placing, as placeNewMoves refuses counts below the shortest. A 12 equals it and
    // is accepted, which also makes the solve optimal.
    table.shortest = 12;
    placeNewMoves(table, 12);
    keepStoredMoves(key, table);
    EXPECT_EQ(gameList[0]->bestMoves, 12);
    EXPECT_TRUE(gameList[0]->bestOptimal);
    EXPECT_EQ(gameList[2]->bestMoves, 12);
    EXPECT_TRUE(gameList[2]->bestOptimal);
    EXPECT_EQ(gameList[1]->bestMoves, 0);
    EXPECT_EQ(gameList[0]->bestTime, 0) << "the times stay as read";

    // The same count against a lower shortest: 12 is no longer the best possible, so the mark must
    // be taken back and not only ever set.
    table.shortest = 11;
    keepStoredMoves(key, table);
    EXPECT_EQ(gameList[0]->bestMoves, 12);
    EXPECT_FALSE(gameList[0]->bestOptimal);
    freeGameList();
}

}  // namespace
