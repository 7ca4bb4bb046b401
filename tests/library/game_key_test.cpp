/*
 * Checks that a game's key is its game line without the name: the size, twelve position digits and
 * the passage digits, in lower case. The line tests parse a text, build the key from the resulting
 * Game and compare it with the expected text, so they exercise the parser as well. The tests on
 * built-in levels use the global gameList, which they free and rebuild first and free again at the
 * end.
 */
#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "library/game_key.h"
#include "library/game_line.h"

namespace {

struct KeyCase {
    std::string line;
    std::string key;
};

class GameKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GameKeyTest, IsTheLineWithoutItsNameInLowerCase)
{
    const auto game = parseGameLine(GetParam().line);
    ASSERT_TRUE(game);
    EXPECT_EQ(buildGameKey(*game), GetParam().key);
    EXPECT_TRUE(hasGameKey(*game, GetParam().key));
}

TEST(GameKey, IsHeldOnlyByTheGameWhoseKeyItIsWhole)
{
    const auto game = parseGameLine("3001122221100fbe5 Open field");
    ASSERT_TRUE(game);
    // Empty, one digit short, one digit too many, a changed passage digit, a changed position
    // digit and upper case: the match is exact, including letter case.
    for (const char* other : {"", "3001122221100fbe", "3001122221100fbe50", "3001122221100fbe4",
                              "3101122221100fbe5", "3001122221100FBE5"})
        EXPECT_FALSE(hasGameKey(*game, other)) << other;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GameKeyTest,
    ::testing::Values(KeyCase{"3001122221100fbe5 Open field", "3001122221100fbe5"},
                      KeyCase{"3001122221100FBE5 Other name", "3001122221100fbe5"},
                      KeyCase{"5012341234012AAAAAAAAAA00 five", "5012341234012aaaaaaaaaa00"},
                      KeyCase{"7000000000000" + std::string(21, '8') + "000", "7000000000000" + std::string(21, '8') + "000"}),
    [](const auto& testInfo) { return "line" + std::to_string(testInfo.index); });

TEST(GameKey, HasTheLengthOfItsBoardSize)
{
    // The length is 1 size digit, 12 position digits and N * N / 2 passage digits, so N = 5 gives
    // 1 + 12 + 12 = 25.
    for (auto [n, length] : {std::pair{3, 17u}, {5, 25u}, {7, 37u}}) {
        Game game(n);
        EXPECT_EQ(buildGameKey(game).size(), length);
    }
}

TEST(GameKey, ABuiltInLevelIsKeyedAsListedWhateverVariantIsPlayed)
{
    freeGameList();
    buildLevelList();
    const Game& level1 = *gameList[0];
    const std::string key = buildGameKey(level1);
    EXPECT_EQ(key.substr(0, 13), "3001122221100");
    // Layout 0x3CF as stored: cells 3 7 4 / 10 11 6 / 8 8 8 give digits (3,3) (0,2) (3,2) (0,0).
    EXPECT_EQ(key, "3001122221100f2e0");
    for (int r = 0; r < 4; ++r) {
        startLevelLayout(variantMask(level1.mask, r));
        EXPECT_EQ(buildGameKey(level1), key);
    }
    // The key read as a line gives the level's layout back.
    const auto fromKey = parseGameLine(key);
    ASSERT_TRUE(fromKey);
    EXPECT_EQ(fromKey->board, level1.board);
    // level1 refers to a game held by the list, so this must follow its last use.
    freeGameList();
}

TEST(GameKey, EveryBuiltInLevelHasAKeyOfItsOwn)
{
    freeGameList();
    buildLevelList();
    std::set<std::string> keys;
    for (const auto& game : gameList)
        keys.insert(buildGameKey(*game));
    // The set drops repeats, so a smaller size means that two levels share a key.
    EXPECT_EQ(keys.size(), gameList.size());
    freeGameList();
}

}  // namespace
