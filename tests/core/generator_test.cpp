/*
 * Checks the random game maker and the figures it works from. A generator is built from a board
 * size and a seed, and tryBoard may hand back a game with the length of its shortest solution,
 * which the tests hold against solveRecord, a separate search. Games are compared through their
 * spelled text, so a repeated seed, a run on other threads and a fixed expected line all come down
 * to comparing strings. The last tests check that the difficulty ranges adjoin without gaps and
 * that generateRandomGame keeps to them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "core/generator.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/record_search.h"
#include "tests/support/boards.h"

namespace {

// The game as its line would spell it without the name: size, rows and columns, then the
// passage bits of every cell but the last, two bits each. Tests compare games by it.
std::string spelled(const Game& game)
{
    std::string text = std::to_string(game.size);
    // The row comes before the column: a ball at x 0, y 1 is written 10.
    for (int c = 0; c < 3; ++c)
        text += std::to_string(game.startY[c]) + std::to_string(game.startX[c]);
    for (int c = 0; c < 3; ++c)
        text += std::to_string(game.goalY[c]) + std::to_string(game.goalX[c]);
    // Two cells share one hex digit: low bits 1 and 3 give 1 * 4 + 3 = 7. Those bits are right and
    // down; the left and up halves follow from the neighbours. An odd size has an odd number of
    // cells, so the step of two leaves out the last one, which can open neither right nor down.
    for (std::size_t i = 0; i + 1 < game.board.size(); i += 2)
        text += "0123456789abcdef"[(game.board[i] & 3) * 4 + (game.board[i + 1] & 3)];
    return text;
}

// True when no two of the three positions coincide. Sharing a column or a row is fine, as both
// coordinates must match to fail. All three pairs are compared, because the first position
// differing from the other two says nothing about those two.
bool separate(const std::int8_t (&xs)[3], const std::int8_t (&ys)[3])
{
    return !(xs[0] == xs[1] && ys[0] == ys[1]) && !(xs[0] == xs[2] && ys[0] == ys[2]) &&
           !(xs[1] == xs[2] && ys[1] == ys[2]);
}

// Both board invariants of board.h: every passage paired with its reverse half, none off the
// board.
bool boardKeepsItsInvariants(const Game& game)
{
    const int n = game.size;
    auto cell = [&](int x, int y) { return game.board[static_cast<std::size_t>(x + y * n)]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int bits = cell(x, y);
            // The edge test must come before the neighbour's lookup: at x = n - 1 the index of x +
            // 1 is the first cell of the next row, or one past the end of the board in the last
            // row.
            if ((bits & PassRight) != 0 && (x == n - 1 || !(cell(x + 1, y) & PassLeft)))
                return false;
            if ((bits & PassLeft) != 0 && (x == 0 || !(cell(x - 1, y) & PassRight)))
                return false;
            if ((bits & PassDown) != 0 && (y == n - 1 || !(cell(x, y + 1) & PassUp)))
                return false;
            if ((bits & PassUp) != 0 && (y == 0 || !(cell(x, y - 1) & PassDown)))
                return false;
            // The passages fill the low four bits, so this catches a stray higher bit that the
            // pairing checks above would let through.
            if (bits & ~0x0F)
                return false;
        }
    return true;
}

struct SizeCase {
    int size;
    // Bounds on the length of the shortest solution, both ends included.
    MoveRange wanted;
};

class GeneratorSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GeneratorSizeTest, MakesWellFormedGamesWhoseLengthTheSolverConfirms)
{
    const SizeCase& param = GetParam();
    GameGenerator generator(param.size, 20240611);
    int made = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // A single attempt may come back empty. The count of games made, checked after the loop,
        // keeps the test from passing when nothing was examined.
        std::optional<GeneratedGame> generated = generator.tryBoard(param.wanted);
        if (!generated)
            continue;
        ++made;
        const Game& game = *generated->game;
        EXPECT_EQ(game.size, param.size);
        // Ends the test on a wrong cell count, since the checks below index size * size cells
        // without looking at the length.
        ASSERT_EQ(game.board.size(), static_cast<std::size_t>(param.size * param.size));
        EXPECT_TRUE(boardKeepsItsInvariants(game)) << spelled(game);
        EXPECT_TRUE(separate(game.startX, game.startY)) << spelled(game);
        EXPECT_TRUE(separate(game.goalX, game.goalY)) << spelled(game);
        EXPECT_GE(generated->moves, param.wanted.least);
        EXPECT_LE(generated->moves, param.wanted.most);
        // The core's solver searches toward the goal on its own; the generator searched from
        // the start outward and picked the goal.
        const std::optional<Solution> solution = solveRecord(game);
        ASSERT_TRUE(solution) << spelled(game);
        EXPECT_EQ(static_cast<int>(solution->moves.size()), generated->moves) << spelled(game);
    }
    EXPECT_GE(made, 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorSizeTest,
                         ::testing::Values(SizeCase{3, {1, 254}}, SizeCase{3, {20, 25}}, SizeCase{5, {1, 254}},
                                           SizeCase{5, {30, 32}}, SizeCase{7, {1, 254}}, SizeCase{7, {45, 47}},
                                           SizeCase{7, {1, 12}}),
                         [](const auto& row) {
                             // Test names must be unique and hold just letters, digits and
                             // underscores, so size and both bounds go in, as in size3_20to25.
                             return "size" + std::to_string(row.param.size) + "_" +
                                    std::to_string(row.param.wanted.least) + "to" +
                                    std::to_string(row.param.wanted.most);
                         });

// Three games in a row are joined into one text, so the comparison also covers the state a
// generator is left in after its first game. For the other seed, one differing game among the
// three is enough.
TEST(Generator, TheSameSeedGivesTheSameGamesAndAnotherSeedOthers)
{
    for (int size : {3, 5, 7}) {
        GameGenerator first(size, 77);
        GameGenerator again(size, 77);
        GameGenerator other(size, 78);
        std::string a, b, c;
        for (int i = 0; i < 3; ++i) {
            auto x = first.tryBoard({1, 254});
            auto y = again.tryBoard({1, 254});
            auto z = other.tryBoard({1, 254});
            ASSERT_TRUE(x && y && z);
            a += spelled(*x->game) + " ";
            b += spelled(*y->game) + " ";
            c += spelled(*z->game) + " ";
        }
        EXPECT_EQ(a, b) << size;
        EXPECT_NE(a, c) << size;
    }
}

// The first game of seed 1, as every build on every platform must make it: a seed written in a
// level file or a bug report gives the same games everywhere. A change here changes every
// seed's games.
TEST(Generator, TheSequenceOfASeedIsFixed)
{
    // The first line reads as size 3, starts at row and column 00, 11 and 10, goals at 22, 11 and
    // 20, then 7b85 for the first eight cells.
    const std::pair<int, const char*> expected[] = {
        {3, "30011102211207b85"},
        {5, "5422001010410bf21a6f3ce11"},
        {7, "7415450121504b34b9762ff1d2a6f92fb4445"},
    };
    for (auto [size, line] : expected) {
        GameGenerator generator(size, 1);
        const auto generated = generator.tryBoard({1, 254});
        ASSERT_TRUE(generated);
        EXPECT_EQ(spelled(*generated->game), line) << size;
    }
}

TEST(Generator, ALengthNoBoardReachesGivesNothing)
{
    // A 3 x 3 game never needs more than 40 moves (every board with every start was searched).
    GameGenerator generator(3, 5);
    // The range begins one above the longest possible length, so an empty result is the one right
    // answer; a game of 40 moves or fewer would break the promise of the range.
    EXPECT_FALSE(generator.tryBoard({41, 60}));
}

TEST(Generator, DrawnLengthsStayInTheirRangeAndCoverIt)
{
    GameGenerator generator(5, 9);
    std::set<int> seen;
    // Both ends belong to the range, so the five values 10 to 14 must all turn up. The seed is
    // fixed, which makes the 400 draws the same on each run.
    for (int i = 0; i < 400; ++i) {
        const int length = generator.drawLength({10, 14});
        EXPECT_GE(length, 10);
        EXPECT_LE(length, 14);
        seen.insert(length);
    }
    EXPECT_EQ(seen.size(), 5u);
    // A range of a single length leaves nothing to choose and must still be accepted.
    EXPECT_EQ(generator.drawLength({8, 8}), 8);
}

TEST(Generator, LeavesTheGameBeingPlayedAsItWas)
{
    startLevelLayout(levelMasks[6]);
    applyMove(playState.liveBalls, MoveRight);
    // A full copy of the global play state, taken after a move so that a game under way is
    // compared. The generator then works on size 7 while the play is on size 3, so borrowing the
    // played board would show in its size and cells.
    const PlayState before = playState;
    GameGenerator generator(7, 3);
    ASSERT_TRUE(generator.tryBoard({1, 254}));
    EXPECT_EQ(playState.boardSize, before.boardSize);
    EXPECT_EQ(playState.board, before.board);
    EXPECT_EQ(cellsOf(playState.goalBalls), cellsOf(before.goalBalls));
    EXPECT_EQ(cellsOf(playState.startBalls), cellsOf(before.startBalls));
    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(before.liveBalls));
    EXPECT_EQ(playState.goalCode, before.goalCode);
}

TEST(Generator, RandomGamesOnSeveralThreadsAtOnceAreThoseOfOne)
{
    // The window may make its game on a worker thread while the play goes on.
    std::vector<std::string> alone;
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        alone.push_back(spelled(*generateRandomGame(5, Difficulty::Hard, seed)));
    std::vector<std::string> together(alone.size());
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand, so no lock is needed. The
    // index is captured by value because the loop goes on changing it, and i + 1 repeats the seeds
    // 1 to 4 used above.
    for (std::size_t i = 0; i < alone.size(); ++i)
        threads.emplace_back([&together, i] { together[i] = spelled(*generateRandomGame(5, Difficulty::Hard, i + 1)); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(together, alone);
}

struct FigureCase {
    int size;
    int longest;
    int defaultMinimum;
};

class SizeFigureTest : public ::testing::TestWithParam<FigureCase> {};

// Each range must begin one move after the easier one ends, so a length never belongs to two
// difficulties and none between them is left out. The hardest range may not go past the longest
// shortest solution of the size.
TEST_P(SizeFigureTest, DifficultiesFollowEachOtherWithinTheLongest)
{
    const FigureCase& param = GetParam();
    EXPECT_TRUE(isGameSize(param.size));
    EXPECT_EQ(longestShortestSolution(param.size), param.longest);
    EXPECT_EQ(defaultMinimumMoves(param.size), param.defaultMinimum);
    const MoveRange easy = difficultyRange(param.size, Difficulty::Easy);
    const MoveRange medium = difficultyRange(param.size, Difficulty::Medium);
    const MoveRange hard = difficultyRange(param.size, Difficulty::Hard);
    EXPECT_GE(easy.least, 1);
    EXPECT_LE(easy.least, easy.most);
    EXPECT_EQ(medium.least, easy.most + 1);
    EXPECT_LE(medium.least, medium.most);
    EXPECT_EQ(hard.least, medium.most + 1);
    EXPECT_LE(hard.least, hard.most);
    EXPECT_LE(hard.most, param.longest);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeFigureTest,
                         ::testing::Values(FigureCase{3, 40, 17}, FigureCase{5, 141, 29}, FigureCase{7, 201, 41}),
                         [](const auto& row) { return "size" + std::to_string(row.param.size); });

TEST(Generator, OnlyTheGameSizesHaveFigures)
{
    // Even sizes, sizes beyond both ends and a negative one must be turned down without a crash:
    // the length figure is 0 and the random game is null.
    for (int size : {0, 1, 2, 4, 6, 8, 9, -3}) {
        EXPECT_FALSE(isGameSize(size)) << size;
        EXPECT_EQ(longestShortestSolution(size), 0) << size;
        EXPECT_EQ(generateRandomGame(size, Difficulty::Easy, 1), nullptr) << size;
    }
}

struct RandomGameCase {
    int size;
    Difficulty difficulty;
};

class RandomGameTest : public ::testing::TestWithParam<RandomGameCase> {};

TEST_P(RandomGameTest, IsSolvableWithinItsDifficultyAndNamedSo)
{
    const auto [size, difficulty] = GetParam();
    const MoveRange range = difficultyRange(size, difficulty);
    std::set<std::string> games;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const std::unique_ptr<Game> game = generateRandomGame(size, difficulty, seed);
        ASSERT_TRUE(game);
        const std::optional<Solution> solution = solveRecord(*game);
        ASSERT_TRUE(solution) << spelled(*game);
        const int moves = static_cast<int>(solution->moves.size());
        EXPECT_GE(moves, range.least) << spelled(*game);
        EXPECT_LE(moves, range.most) << spelled(*game);
        const std::string side = std::to_string(size);
        // The two escaped bytes are the multiplication sign in UTF-8. The move count in the name
        // must be the one the solver finds, not the bounds of the difficulty.
        EXPECT_EQ(game->name, "Random " + side + " \xc3\x97 " + side + ", " + difficultyName(difficulty) + " (" +
                                  std::to_string(moves) + " moves)");
        // Built-in levels carry their layout mask in this field; a random game must leave it 0.
        EXPECT_EQ(game->mask, 0);
        games.insert(spelled(*game));
        EXPECT_EQ(spelled(*generateRandomGame(size, difficulty, seed)), spelled(*game)) << "same seed, same game";
    }
    // A set drops duplicates, so three entries mean the three seeds gave three different games.
    EXPECT_EQ(games.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, RandomGameTest,
    ::testing::Values(RandomGameCase{3, Difficulty::Easy}, RandomGameCase{3, Difficulty::Medium},
                      RandomGameCase{3, Difficulty::Hard}, RandomGameCase{5, Difficulty::Easy},
                      RandomGameCase{5, Difficulty::Medium}, RandomGameCase{5, Difficulty::Hard},
                      RandomGameCase{7, Difficulty::Easy}, RandomGameCase{7, Difficulty::Medium},
                      RandomGameCase{7, Difficulty::Hard}),
    [](const auto& row) {
        return "size" + std::to_string(row.param.size) + "_" + difficultyName(row.param.difficulty);
    });

}  // namespace
