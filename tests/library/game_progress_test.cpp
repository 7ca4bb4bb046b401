// How far a list has come: the one count that Select game's caption and Level sets' rows show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/game_line.h"
#include "library/game_progress.h"

namespace {

struct ProgressCase {
    const char* what;
    // One letter a game: '.' not solved, 't' a time alone (won before moves were kept),
    // 's' a time and fewest moves, '*' a time and the fewest possible moves.
    const char* records;
    std::size_t solved, optimal, withMoves;
};

class GameProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(GameProgressTest, CountsTheWholeListByItsRecords)
{
    const ProgressCase& c = GetParam();
    std::vector<std::unique_ptr<Game>> games;
    for (const char* record = c.records; *record; ++record) {
        auto game = parseGameLine("3001122221100fbe5 Game " + std::to_string(games.size()));
        ASSERT_TRUE(game);
        game->bestTime = *record == '.' ? 0 : 60;
        game->bestMoves = *record == 's' ? 9 : *record == '*' ? 4 : 0;
        game->bestOptimal = *record == '*';
        games.push_back(std::move(game));
    }
    const GameProgress progress = countProgress(games);
    EXPECT_EQ(progress.games, games.size()) << c.what;
    EXPECT_EQ(progress.solved, c.solved) << c.what;
    EXPECT_EQ(progress.optimal, c.optimal) << c.what;
    EXPECT_EQ(progress.withMoves, c.withMoves) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GameProgressTest,
    ::testing::Values(ProgressCase{"empty", "", 0, 0, 0},
                      ProgressCase{"fresh", "....", 0, 0, 0},
                      ProgressCase{"times alone", "tt.t", 3, 0, 0},
                      ProgressCase{"moves, none optimal", "s.ss", 3, 0, 3},
                      ProgressCase{"a mix, unsolved ones between", "*.st.*", 4, 2, 3},
                      ProgressCase{"all optimal", "***", 3, 3, 3}));

}  // namespace
