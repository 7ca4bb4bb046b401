/*
 * Checks the per-game tally of ended plays, kept in the profile's "played" section under the
 * game's key plus a suffix: "s" for the number of plays, "t" for their total seconds. Each test
 * writes through countEndedPlay or straight into the profile, then reads back through
 * readPlayCounts or, for a whole list, readPlayCountsOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/levels.h"
#include "library/game_key.h"
#include "library/play_counts.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

const std::string key = "3001122221100fbe5";

class PlayCountsTest : public TempProfileTest {
protected:
    void TearDown() override
    {
        // The game list is global, so a list built by one test would otherwise still be there for
        // the next.
        freeGameList();
        TempProfileTest::TearDown();
    }
};

}  // namespace

TEST_F(PlayCountsTest, EndedPlaysAddUp)
{
    EXPECT_EQ(readPlayCounts(key).started, 0);
    EXPECT_EQ(readPlayCounts(key).seconds, 0);
    ASSERT_TRUE(countEndedPlay(key, 75).ok());
    // More seconds than a 32-bit int holds, so a total narrowed on the way in or out would show.
    ASSERT_TRUE(countEndedPlay(key, 3'000'000'000).ok());
    const PlayCounts counts = readPlayCounts(key);
    EXPECT_EQ(counts.started, 2);
    EXPECT_EQ(counts.seconds, 3'000'000'075);
    EXPECT_EQ(profileReadString("played", key + "t", ""), "3000000075");
    EXPECT_EQ(readPlayCounts("5001122221100f0e4aaaaaaaa").started, 0);
}

TEST_F(PlayCountsTest, ACountInsideASaveJoinsIt)
{
    ASSERT_TRUE(profileWrite([] {
        profileSetInt("score", key + "s0", 75);
        std::ignore = countEndedPlay(key, 75);
    }).ok());
    EXPECT_EQ(readPlayCounts(key).started, 1);
    EXPECT_EQ(profileReadInt("score", key + "s0", 0), 75);
}

TEST_F(PlayCountsTest, GarbageNegativeOrHugeCountsReadAsNone)
{
    // 2147483648 is one past the largest int: refused as a number of plays, yet valid as seconds.
    const std::vector<std::string> bad = {"", "abc", "-5", "12abc", "1.5", "0x10", "99999999999999999999",
                                          "2147483648", "100000000001"};
    for (const std::string& value : bad) {
        SCOPED_TRACE(value);
        // Overwrites what the previous round's counted play left, so each value is tried alone.
        ASSERT_TRUE(profileWriteString("played", key + "s", value).ok());
        ASSERT_TRUE(profileWriteString("played", key + "t", value).ok());
        const PlayCounts counts = readPlayCounts(key);
        EXPECT_EQ(counts.started, 0);
        // Seconds are held in 64 bits: beyond int, only a count past the sane bound is refused.
        EXPECT_EQ(counts.seconds, value == "2147483648" ? 2147483648 : 0);
        // A play counted over garbage starts again from nothing.
        ASSERT_TRUE(countEndedPlay(key, 10).ok());
        EXPECT_EQ(readPlayCounts(key).started, 1);
    }
    // Spaces around a number are accepted, unlike the trailing letters of "12abc".
    ASSERT_TRUE(profileWriteString("played", key + "s", " 7 ").ok());
    EXPECT_EQ(readPlayCounts(key).started, 7);
}

TEST_F(PlayCountsTest, AListSumsItsGamesOnceEach)
{
    buildLevelList();
    const std::string level1 = buildGameKey(*gameList[0]);
    const std::string level2 = buildGameKey(*gameList[1]);
    // The list holds Level 1 twice: its counts go in once.
    gameList.push_back(makeLevelGame(levelMasks[0]));
    ASSERT_TRUE(countEndedPlay(level1, 10).ok());
    ASSERT_TRUE(countEndedPlay(level1, 20).ok());
    ASSERT_TRUE(countEndedPlay(level2, 5).ok());
    ASSERT_TRUE(countEndedPlay("5001122221100f0e4aaaaaaaa", 1000).ok());
    // An entry that merely begins with a listed game's key must not be summed.
    ASSERT_TRUE(profileWriteString("played", level2 + "x", "1000").ok());
    const PlayCounts sum = readPlayCountsOf(gameList);
    // 2 + 1 plays and 10 + 20 + 5 seconds; counting Level 1 twice would give 5 and 65.
    EXPECT_EQ(sum.started, 3);
    EXPECT_EQ(sum.seconds, 35);
}
