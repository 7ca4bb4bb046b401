/*
 * Checks how one line of text becomes a Game: a size digit, row and column pairs for three balls
 * and three slots, passage digits in hexadecimal, then the name. Valid lines are compared field by
 * field, and malformed ones must give no game. Later tests follow the parsed board further,
 * through buildGameKey and back through the parser, and into play, where its balls must stay on
 * the board.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/levels.h"
#include "core/play_state.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "tests/support/boards.h"

namespace {

// Joins the cells row by row into one text, so a failed comparison shows the whole board. For
// example, a closed 3 x 3 board gives nine zeros with blanks between them.
std::string cellsText(const Game& game)
{
    std::string text;
    for (std::size_t i = 0; i < game.board.size(); ++i)
        text += (i ? " " : "") + std::to_string(game.board[i]);
    return text;
}

TEST(GameLine, ReadsSizePositionsPassagesAndName)
{
    const auto game = parseGameLine("3001122221100fbe5 Open field");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->size, 3);
    EXPECT_EQ(game->mask, 0);
    EXPECT_EQ(game->bestTime, 0);
    EXPECT_EQ(game->bestName, "");
    EXPECT_EQ(game->name, "Open field");
    // Rows and columns of red, green, blue, then of the three slots.
    EXPECT_EQ((std::array{game->startY[0], game->startX[0], game->startY[1], game->startX[1],
                          game->startY[2], game->startX[2]}),
              (std::array<std::int8_t, 6>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ((std::array{game->goalY[0], game->goalX[0], game->goalY[1], game->goalX[1],
                          game->goalY[2], game->goalX[2]}),
              (std::array<std::int8_t, 6>{2, 2, 1, 1, 0, 0}));
    // Cells 0, 1, 3, 4 right and down, 2 and 5 down, 6 and 7 right, with their reverse halves.
    EXPECT_EQ(cellsText(*game), "3 7 6 11 15 14 9 13 12");
}

TEST(GameLine, UpperCaseDigitsGiveTheSameGame)
{
    const auto lower = parseGameLine("3001122221100fbe5 Open field");
    const auto upper = parseGameLine("3001122221100FBE5 Open field");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(upper->board, lower->board);
    EXPECT_EQ(upper->name, lower->name);
}

struct NameCase {
    const char* line;
    const char* name;
};

class GameLineNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(GameLineNameTest, TakesTheRestOfTheLineAfterBlanksAndTabs)
{
    const auto game = parseGameLine(GetParam().line);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->name, GetParam().name);
}

// The name starts where the counted digits end, so no blank is needed before it. Blanks and tabs
// are skipped only in front; those inside or at the end stay, and bytes above ASCII pass
// unchanged.
INSTANTIATE_TEST_SUITE_P(Names, GameLineNameTest,
                         ::testing::Values(NameCase{"3001122221100fbe5", ""},
                                           NameCase{"3001122221100fbe5   \tx  ", "x  "},
                                           NameCase{"3001122221100fbe5Tight", "Tight"},
                                           NameCase{"3001122221100fbe5 a\tb", "a\tb"},
                                           NameCase{"3001122221100fbe5 \xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}),
                         [](const auto& testInfo) { return "name" + std::to_string(testInfo.index); });

// Lines that are no game, and why.
struct RejectCase {
    const char* why;
    std::string line;
};

class GameLineRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(GameLineRejectTest, IsRejected) { EXPECT_FALSE(parseGameLine(GetParam().line)) << GetParam().why; }

// The slash is the character just before 0 in ASCII, so it would count as -1 if only the upper
// bound were checked. The NUL case passes its length of 18 because a string built from the bare
// literal would stop at the NUL and merely be too short.
INSTANTIATE_TEST_SUITE_P(
    Malformed, GameLineRejectTest,
    ::testing::Values(RejectCase{"empty", ""}, RejectCase{"size alone", "3"},
                      RejectCase{"size 4", "4001122221100fbe5"}, RejectCase{"size 9", "9001122221100fbe5"},
                      RejectCase{"leading blank", " 3001122221100fbe5"},
                      RejectCase{"one passage digit short", "3001122221100fbe"},
                      RejectCase{"coordinate equal to N", "3001122221103fbe5 A"},
                      RejectCase{"coordinate below 0", "3/01122221100fbe5"},
                      RejectCase{"letter as coordinate", "30011a2221100fbe5"},
                      RejectCase{"passage digit g", "3001122221100fbg5"},
                      RejectCase{"blank among passage digits", "3001122221100fb 5"},
                      RejectCase{"position line cut short", "30011222"},
                      RejectCase{"5 x 5 with eleven passage digits", "5001122334400" + std::string(11, '0')},
                      RejectCase{"coordinate 5 on 5 x 5", "5001122334405" + std::string(12, '0')},
                      RejectCase{"NUL ends the line early", std::string("3001122221100fb\0e5", 18)}),
    [](const auto& testInfo) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "size 4" becomes "size_4".
        // The cast is needed because isalnum is undefined for negative char values.
        for (char c : std::string(testInfo.param.why))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(GameLine, AcceptsEveryBoardSizeWithItsDigitCount)
{
    for (auto [n, digits] : {std::pair{3, 4}, {5, 12}, {7, 24}}) {
        // All positions are 0,0 here, so balls and slots that share a cell do not make a line
        // invalid.
        std::string line = std::to_string(n) + std::string(12, '0') + std::string(static_cast<std::size_t>(digits), '0');
        const auto game = parseGameLine(line);
        ASSERT_TRUE(game) << line;
        EXPECT_EQ(game->board.size(), static_cast<std::size_t>(n * n));
        for (std::uint8_t cell : game->board)
            EXPECT_EQ(cell, 0);
    }
    // Coordinates up to N - 1, here 4, are accepted; the reject cases hold the 5 that is one too
    // many.
    const auto fiveByFive = parseGameLine("5" + std::string("012341234012") + std::string(12, '0'));
    EXPECT_TRUE(fiveByFive);
}

TEST(GameLine, ReadsNoFurtherThanItsText)
{
    // The text ends inside the passage digits; the bytes behind it would make a valid line.
    const std::string storage = "3001122221100fbe5 behind";
    // A view has no NUL at its end, so the parser must stop at the view's length. 16 characters
    // lack the last passage digit; 17 are a whole game with an empty name.
    EXPECT_FALSE(parseGameLine(std::string_view(storage).substr(0, 16)));
    const auto whole = parseGameLine(std::string_view(storage).substr(0, 17));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name, "");
}

TEST(GameLine, PassagesOffTheBoardAreDropped)
{
    // Every passage digit f: the last column would open to the right, the last row downward.
    for (int n : {3, 5, 7}) {
        const std::string line = std::to_string(n) + std::string(12, '0') + std::string(static_cast<std::size_t>(n * n / 2), 'f');
        const auto game = parseGameLine(line);
        ASSERT_TRUE(game);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int cell = game->board[static_cast<std::size_t>(x + y * n)];
                EXPECT_EQ(bool(cell & PassRight), x < n - 1) << n << ": " << x << "," << y;
                EXPECT_EQ(bool(cell & PassDown), y < n - 1) << n << ": " << x << "," << y;
                EXPECT_EQ(bool(cell & PassLeft), x > 0) << n << ": " << x << "," << y;
                EXPECT_EQ(bool(cell & PassUp), y > 0) << n << ": " << x << "," << y;
            }
        // The key is built from the board as stored, so it no longer spells those bits.
        const std::string key = buildGameKey(*game);
        // For N = 3 the digits ffff come back as fbe5: cells 2 and 5 lose their right bit, cells 6
        // and 7 their down bit. Parsing that key must give the same board again, so the dropped
        // bits carried nothing the game keeps.
        EXPECT_NE(key, line.substr(0, key.size()));
        const auto again = parseGameLine(key);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->board, game->board);
    }
}

TEST(GameLine, TheParsedGamePlaysSafely)
{
    // The open field, started and moved in every direction, keeps its balls on the board.
    const auto game = parseGameLine("7001122221100" + std::string(24, 'f'));
    ASSERT_TRUE(game);
    startGame(*game);
    // The moves work on a copy of the balls that startGame placed.
    BallSet balls = playState.liveBalls;
    for (int i = 0; i < 40; ++i) {
        // Gives the directions 1, 4, 3, 2 in turn, so 40 moves try each of them ten times.
        applyMove(balls, static_cast<MoveDirection>(1 + (i * 7) % 4));
        for (const Ball& ball : balls) {
            ASSERT_GE(ball.x, 0);
            ASSERT_LT(ball.x, 7);
            ASSERT_GE(ball.y, 0);
            ASSERT_LT(ball.y, 7);
        }
    }
}

}  // namespace
