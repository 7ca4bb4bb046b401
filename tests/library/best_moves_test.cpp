/*
 * Checks how the three fewest move counts of a game key are read from the profile, how a new count
 * is placed among them and how the table is written back. The profile tests put raw text or a
 * changed table into a temporary profile, call useProfileFile again and then read, so what they
 * compare has gone through the file. A count of 0 stands for an empty place and a table's shortest
 * of 0 for none known, while a caller of readMovesTable says "none known" with -1. The last suite
 * judges tables in memory only.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "library/best_moves.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

const std::string key = "3001122221100fbe5";

class BestMovesTest : public TempProfileTest {
protected:
    // The profile's text as a hand or another copy left it, read afresh.
    void writeProfile(const std::string& text)
    {
        // QFile creates the file but not its directory, so without this the open below fails on a
        // fresh profile path.
        QDir().mkpath(QFileInfo(QString::fromStdString(profileFilePath())).absolutePath());
        QFile file(QString::fromStdString(profileFilePath()));
        // In a helper a failed ASSERT returns from the helper only: the test goes on, marked as
        // failed, with whatever profile was there before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        // The text must be on disk before useProfileFile runs; bytes still in QFile's buffer would
        // not be seen by the reads that follow.
        file.close();
        useProfileFile(profileFilePath());
    }
};

// ---- Reading: what a stored table reads as.

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits or underscores.
    const char* what;
    const char* moves[3];  // K + "m" + r as the file holds it; null: no line
    const char* names[3];  // K + "n" + r; null: no line
    const char* stored;    // K + "p"; null: no line
    // This goes to readMovesTable as an argument, apart from the "p" line; where both exist the
    // argument wins, as the case with 9 given and 13 stored shows.
    int shortest;          // what the caller knows, -1: nothing
    std::array<int, 3> expected;
    std::array<const char*, 3> expectedNames;
    int expectedShortest;
};

class MovesReadingTest : public BestMovesTest, public ::testing::WithParamInterface<ReadCase> {};

// Each case writes its lines as raw text and compares the whole table. Counts that are no number,
// below 1, above 1,000,000 or below the shortest become 0, and the rest move up in rising order.
// For "30", "10", "20" the result is 10, 20, 30 with the names b, c, a: a name travels with its
// count.
TEST_P(MovesReadingTest, ImpossibleCountsReadAsEmptyPlacesAndTheRestInOrder)
{
    const ReadCase& c = GetParam();
    std::string text = "[moves]\n";
    for (int r = 0; r < 3; ++r) {
        // A null pointer leaves the line out altogether, which is a different input from a line
        // holding "0" or "abc".
        if (c.moves[r])
            text += key + "m" + std::to_string(r) + "=" + c.moves[r] + "\n";
        if (c.names[r])
            text += key + "n" + std::to_string(r) + "=" + c.names[r] + "\n";
    }
    if (c.stored)
        text += key + "p=" + c.stored + "\n";
    // The best times of the same key never count as moves.
    text += "[score]\n" + key + "s0=7\n" + key + "n0=times\n";
    writeProfile(text);

    const MovesTable table = readMovesTable(key, c.shortest);
    EXPECT_EQ(table.moves, c.expected);
    // The names of dropped counts are compared too. They keep their stored order behind the kept
    // ones: in "Huge" only the third count, 1000000, is valid, so the names read c, a, b. A
    // missing name reads as three dots.
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(table.names[r], c.expectedNames[r]) << "place " << r;
    EXPECT_EQ(table.shortest, c.expectedShortest);
}

// The shortest decides which counts are possible. With 12 given, the stored 9 is dropped and 12
// itself stays, giving 12, 14, 0. A stored shortest of -3 or 2000000 counts as none, so there the
// 9 is kept and the table's shortest is 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, MovesReadingTest,
    ::testing::Values(
        ReadCase{"Nothing", {}, {}, nullptr, -1, {0, 0, 0}, {"...", "...", "..."}, 0},
        ReadCase{"Plain", {"14", "15", "20"}, {"a", "b", "c"}, "14", -1, {14, 15, 20}, {"a", "b", "c"}, 14},
        ReadCase{"Garbage", {"abc", "15", "1.5"}, {"a", "b", "c"}, nullptr, -1, {15, 0, 0}, {"b", "a", "c"}, 0},
        ReadCase{"Zero", {"0", "16", nullptr}, {"a", "b", nullptr}, nullptr, -1, {16, 0, 0}, {"b", "a", "..."}, 0},
        ReadCase{"Negative", {"-5", "17", "18"}, {"a", "b", "c"}, nullptr, -1, {17, 18, 0}, {"b", "c", "a"}, 0},
        ReadCase{"Huge", {"1000001", "99999999999", "1000000"}, {"a", "b", "c"}, nullptr, -1, {1'000'000, 0, 0},
                 {"c", "a", "b"}, 0},
        ReadCase{"BelowTheShortestGiven", {"9", "12", "14"}, {"a", "b", "c"}, nullptr, 12, {12, 14, 0},
                 {"b", "c", "a"}, 12},
        ReadCase{"BelowTheStoredShortest", {"9", "12", "14"}, {"a", "b", "c"}, "12", -1, {12, 14, 0},
                 {"b", "c", "a"}, 12},
        ReadCase{"TheShortestGivenBeforeTheStoredOne", {"9", "12", "14"}, {"a", "b", "c"}, "13", 9, {9, 12, 14},
                 {"a", "b", "c"}, 9},
        ReadCase{"AGarbageShortestIsNone", {"9", "12", nullptr}, {"a", "b", nullptr}, "-3", -1, {9, 12, 0},
                 {"a", "b", "..."}, 0},
        ReadCase{"AHugeShortestIsNone", {"9", nullptr, nullptr}, {"a", nullptr, nullptr}, "2000000", -1,
                 {9, 0, 0}, {"a", "...", "..."}, 0},
        ReadCase{"OutOfOrder", {"30", "10", "20"}, {"a", "b", "c"}, nullptr, -1, {10, 20, 30}, {"b", "c", "a"}, 0},
        ReadCase{"TiesKeepTheirOrder", {"20", "10", "20"}, {"a", "b", "c"}, nullptr, -1, {10, 20, 20},
                 {"b", "a", "c"}, 0},
        ReadCase{"MissingNames", {"10", "11", nullptr}, {nullptr, "b", nullptr}, nullptr, -1, {10, 11, 0},
                 {"...", "b", "..."}, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// ---- Placing a new count.

struct PlaceCase {
    const char* what;
    std::array<int, 3> stored;
    int shortest;
    int moves;
    // The index the new count takes, or -1 when it is refused or not among the three; the table
    // must then be as before.
    int place;
    std::array<int, 3> after;
    std::array<const char*, 3> names;
};

class PlaceMovesTest : public BestMovesTest, public ::testing::WithParamInterface<PlaceCase> {};

// Places one count in a table held in memory, compares the shifted result, then sends it through
// the profile. With 10, 15, 0 stored, a 12 takes place 1 and the 15 moves to place 2 together with
// its name "b".
TEST_P(PlaceMovesTest, PlacesShiftsAndWritesWhatReadsBack)
{
    const PlaceCase& c = GetParam();
    MovesTable table;
    table.moves = c.stored;
    table.names = {"a", "b", "c"};
    table.shortest = c.shortest;
    const int place = placeNewMoves(table, c.moves);
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(table.moves, c.after);
    // Names are compared at taken places only. The table starts with a, b, c even where its counts
    // are 0, so the names behind empty places say nothing; the "" entries in the cases are
    // fillers.
    for (std::size_t r = 0; r < 3; ++r)
        if (table.moves[r] != 0) {
            EXPECT_EQ(table.names[r], c.names[r]) << "place " << r;
        }
    // A refused count leaves nothing to write, so the round trip below is for placed counts only.
    if (place < 0)
        return;
    // The last argument is 0 even where the new count went to place 1, and the reading below must
    // still give back all three places.
    ASSERT_TRUE(writeMovesTable(key, table, 0).ok());
    useProfileFile(profileFilePath());
    // No shortest is given here, so the one compared below can only come from what writeMovesTable
    // stored.
    const MovesTable read = readMovesTable(key);
    EXPECT_EQ(read.moves, c.after);
    EXPECT_EQ(read.shortest, c.shortest);
}

// The bounds on both sides: a 12 equal to the first place goes behind it, but a 12 equal to the
// third place gets -1. A 7 is refused when the shortest is 8, while a 3 is accepted when the
// shortest is 0, since there is then no lower bound beyond 1.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceMovesTest,
    ::testing::Values(PlaceCase{"IntoAnEmptyTable", {0, 0, 0}, 10, 12, 0, {12, 0, 0}, {"...", "", ""}},
                      PlaceCase{"First", {14, 15, 16}, 10, 12, 0, {12, 14, 15}, {"...", "a", "b"}},
                      PlaceCase{"Between", {10, 15, 0}, 10, 12, 1, {10, 12, 15}, {"a", "...", "b"}},
                      PlaceCase{"ATieGoesAfterTheEarlier", {12, 15, 16}, 10, 12, 1, {12, 12, 15}, {"a", "...", "b"}},
                      PlaceCase{"ATieOfTheLastPlaceIsNotAmongThem", {10, 11, 12}, 10, 12, -1, {10, 11, 12},
                                {"a", "b", "c"}},
                      PlaceCase{"MoreThanAll", {10, 11, 12}, 10, 20, -1, {10, 11, 12}, {"a", "b", "c"}},
                      PlaceCase{"NoMoves", {10, 0, 0}, 0, 0, -1, {10, 0, 0}, {"a", "", ""}},
                      PlaceCase{"Negative", {10, 0, 0}, 0, -4, -1, {10, 0, 0}, {"a", "", ""}},
                      PlaceCase{"BelowTheShortest", {10, 0, 0}, 8, 7, -1, {10, 0, 0}, {"a", "", ""}},
                      PlaceCase{"OverTheMost", {10, 0, 0}, 0, maxStoredMoves + 1, -1, {10, 0, 0}, {"a", "", ""}},
                      PlaceCase{"NoShortestKnown", {10, 0, 0}, 0, 3, 0, {3, 10, 0}, {"...", "a", ""}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// Only m2=5 is a possible count, so the table reads 5, 0, 0, and placing a 4 makes it 4, 5, 0.
TEST_F(BestMovesTest, WritingMarksEmptyPlacesThatAHandEditFilledAndLeavesTheTimesAlone)
{
    writeProfile("[moves]\n" + key + "m0=x\n" + key + "m1=-2\n" + key + "m2=5\n" + "[score]\n" + key + "s0=40\n");
    MovesTable table = readMovesTable(key, 4);
    ASSERT_EQ(table.moves, (std::array{5, 0, 0}));
    ASSERT_EQ(placeNewMoves(table, 4), 0);
    ASSERT_TRUE(writeMovesTable(key, table, 0).ok());
    useProfileFile(profileFilePath());
    EXPECT_EQ(readMovesTable(key).moves, (std::array{4, 5, 0}));
    // The file held 5 in m2 before the write. Were that line left alone, the next reading would
    // find 4, 5 and 5 and count one solve twice. The default of -1 tells a stored 0 from a missing
    // line.
    EXPECT_EQ(profileReadInt("moves", key + "m2", -1), 0) << "the hand's -2 moved up must read empty";
    EXPECT_EQ(profileReadInt("moves", key + "p", -1), 4);
    EXPECT_EQ(profileReadString("score", key + "s0", ""), "40");
}

// ---- Whether place 0 is a solve no solution can beat.

struct OptimalCase {
    const char* what;
    std::array<int, 3> moves;
    int shortest;
    bool optimal;
};

class OptimalTableTest : public ::testing::TestWithParam<OptimalCase> {};

// Equality of place 0 and the shortest is not enough: an empty table with no shortest has 0 in
// both and must give false. A later place at the shortest, as in 15, 14, 0 with 14, does not count
// either.
TEST_P(OptimalTableTest, IsPlaceZeroAtTheShortest)
{
    const OptimalCase& c = GetParam();
    MovesTable table;
    table.moves = c.moves;
    table.shortest = c.shortest;
    EXPECT_EQ(optimalTable(table), c.optimal);
}

INSTANTIATE_TEST_SUITE_P(Tables, OptimalTableTest,
                         ::testing::Values(OptimalCase{"AtTheShortest", {14, 15, 0}, 14, true},
                                           OptimalCase{"AboveIt", {15, 16, 0}, 14, false},
                                           OptimalCase{"OnlyALaterPlaceAtIt", {15, 14, 0}, 14, false},
                                           OptimalCase{"NoShortestStored", {14, 0, 0}, 0, false},
                                           OptimalCase{"EmptyTable", {0, 0, 0}, 0, false},
                                           OptimalCase{"EmptyTableWithAShortest", {0, 0, 0}, 14, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace
