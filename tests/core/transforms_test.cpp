#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/generator.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/transforms.h"
#include "tests/support/boards.h"

namespace {

// Both board invariants: every passage is paired, none leads off the board.
::testing::AssertionResult boardIsSound()
{
    const int n = playState.boardSize;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int b = playState.board[static_cast<std::size_t>(x + y * n)];
            auto at = [&](int cx, int cy) { return playState.board[static_cast<std::size_t>(cx + cy * n)]; };
            if ((x == n - 1 && (b & PassRight)) || (x == 0 && (b & PassLeft)) ||
                (y == n - 1 && (b & PassDown)) || (y == 0 && (b & PassUp)))
                return ::testing::AssertionFailure() << "passage off the board at " << x << "," << y;
            if (x < n - 1 && bool(b & PassRight) != bool(at(x + 1, y) & PassLeft))
                return ::testing::AssertionFailure() << "unpaired horizontal passage at " << x << "," << y;
            if (y < n - 1 && bool(b & PassDown) != bool(at(x, y + 1) & PassUp))
                return ::testing::AssertionFailure() << "unpaired vertical passage at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

struct TransformCase {
    const char* name;
    void (*transform)();
    const char* cells;
    const char* start;
    StateCode startCode;
    StateCode goalCode;
};

class Level1TransformTest : public ::testing::TestWithParam<TransformCase> {
protected:
    void SetUp() override { startLevelLayout(levelMasks[0]); }
};

TEST_P(Level1TransformTest, MapsBoardBallsAndCodes)
{
    const TransformCase& c = GetParam();
    c.transform();
    EXPECT_EQ(boardCells(), c.cells);
    EXPECT_EQ(cellsOf(playState.startBalls), c.start);
    EXPECT_EQ(cellsOf(playState.liveBalls), c.start);
    EXPECT_EQ(playState.startCode, c.startCode);
    EXPECT_EQ(playState.goalCode, c.goalCode);
    EXPECT_TRUE(boardIsSound());
}

INSTANTIATE_TEST_SUITE_P(
    Level1, Level1TransformTest,
    ::testing::Values(TransformCase{"XFlip", flipX, "2 2 2 10 11 12 9 13 4", "0,2 1,1 2,0", 204, 524},
                      TransformCase{"YFlip", flipY, "1 7 6 3 14 10 8 8 8", "2,0 1,1 0,2", 524, 204},
                      TransformCase{"Rotate", rotate, "1 5 6 1 7 14 1 12 8", "2,0 1,1 0,2", 524, 204}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A transform applied its order times gives back the game, on every board size in use.
struct CycleCase {
    const char* name;
    void (*transform)();
    int order;
};

class TransformCycleTest : public ::testing::TestWithParam<std::tuple<CycleCase, int>> {};

TEST_P(TransformCycleTest, RestoresEverything)
{
    const auto [cycle, n] = GetParam();
    // A lopsided board: open field with a few passages closed on one side only of the centre.
    playOpenBoard(n);
    playState.board[0] &= ~PassRight;
    playState.board[1] &= ~PassLeft;
    playState.board[static_cast<std::size_t>(n)] &= ~PassUp;
    playState.board[0] &= ~PassDown;
    playState.startBalls = ballsAt("0,0 1,0 2,1");
    playState.goalBalls = ballsAt("2,2 0,1 1,2");
    playState.liveBalls = ballsAt("1,1 0,2 2,0");
    const Board board = playState.board;
    const std::string cells[3] = {cellsOf(playState.startBalls), cellsOf(playState.goalBalls),
                                  cellsOf(playState.liveBalls)};
    for (int i = 0; i < cycle.order; ++i) {
        cycle.transform();
        EXPECT_TRUE(boardIsSound()) << "after step " << i + 1;
        if (i + 1 < cycle.order) {
            EXPECT_NE(playState.board, board) << "a step that changes nothing proves nothing";
        }
    }
    EXPECT_EQ(playState.board, board);
    EXPECT_EQ(cellsOf(playState.startBalls), cells[0]);
    EXPECT_EQ(cellsOf(playState.goalBalls), cells[1]);
    EXPECT_EQ(cellsOf(playState.liveBalls), cells[2]);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TransformCycleTest,
                         ::testing::Combine(::testing::Values(CycleCase{"XFlip", flipX, 2}, CycleCase{"YFlip", flipY, 2},
                                                              CycleCase{"Rotate", rotate, 4}),
                                            ::testing::Values(3, 5, 7)),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "N" +
                                    std::to_string(std::get<1>(testInfo.param));
                         });

TEST(Transforms, MovesCommuteWithTheTransform)
{
    // Under each transform a move on the transformed game is the image of the matching move.
    struct Mapping {
        void (*transform)();
        void (*balls)(BallSet&);
        MoveDirection image[5];  // by original direction
    };
    const Mapping mappings[] = {
        {flipX, flipBallsX, {0, MoveDown, MoveUp, MoveLeft, MoveRight}},
        {flipY, flipBallsY, {0, MoveUp, MoveDown, MoveRight, MoveLeft}},
        {rotate, rotateBalls, {0, MoveRight, MoveLeft, MoveUp, MoveDown}},
    };
    for (const Mapping& m : mappings) {
        for (int level = 0; level < 20; ++level) {
            for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
                startLevelLayout(levelMasks[level]);
                BallSet moved = playState.startBalls;
                applyMove(moved, d);
                m.balls(moved);
                m.transform();
                BallSet transformed = playState.startBalls;
                applyMove(transformed, m.image[d]);
                EXPECT_EQ(cellsOf(transformed), cellsOf(moved)) << "level " << level + 1 << " move " << int(d);
            }
        }
    }
}

TEST(Transforms, AWonPositionStaysWon)
{
    for (void (*transform)() : {flipX, flipY, rotate}) {
        startLevelLayout(levelMasks[2]);
        playState.liveBalls = playState.goalBalls;
        transform();
        BallSet live = playState.liveBalls;
        EXPECT_EQ(encodeState(live), playState.goalCode);
        BallSet start = playState.liveBalls = playState.startBalls;
        EXPECT_NE(encodeState(start), playState.goalCode);
    }
}

// ---- the eight forms of a game record

// Board, start and slots of a record as one text: two records are the same puzzle seen the
// same way exactly when their texts are equal.
std::string recordText(const Game& game)
{
    std::string text = std::to_string(game.size) + ":";
    for (std::uint8_t cell : game.board)
        text += std::to_string(cell) + " ";
    for (int c = 0; c < 3; ++c)
        text += std::to_string(game.startX[c]) + "," + std::to_string(game.startY[c]) + " " +
                std::to_string(game.goalX[c]) + "," + std::to_string(game.goalY[c]) + " ";
    return text;
}

// The game being played as the same text.
std::string playedText()
{
    std::string text = std::to_string(playState.boardSize) + ":";
    for (std::uint8_t cell : playState.board)
        text += std::to_string(cell) + " ";
    for (int c = 0; c < 3; ++c) {
        const Ball& start = ballOfColor(playState.startBalls, c);
        const Ball& goal = ballOfColor(playState.goalBalls, c);
        text += std::to_string(start.x) + "," + std::to_string(start.y) + " " + std::to_string(goal.x) + "," +
                std::to_string(goal.y) + " ";
    }
    return text;
}

// Games of every size with no symmetry of their own: the generator's boards, whose forms are
// then eight different records.
std::vector<std::unique_ptr<Game>> lopsidedGames()
{
    std::vector<std::unique_ptr<Game>> games;
    games.push_back(makeLevelGame(levelMasks[6]));
    games.back()->mask = 0;
    games.back()->startX[0] = 1;  // the diagonal start is symmetric under the transposition
    for (int size : {3, 5, 7}) {
        GameGenerator generator(size, 25);
        std::optional<GeneratedGame> made;
        while (!made)
            made = generator.tryBoard({4, 12});
        games.push_back(std::move(made->game));
    }
    return games;
}

TEST(GameForms, AreThePlayTransformsInTheirOrder)
{
    for (const std::unique_ptr<Game>& game : lopsidedGames()) {
        const std::vector<Game> forms = gameForms(*game);
        ASSERT_EQ(forms.size(), std::size_t{gameFormCount});
        startGame(*game);
        for (int k = 0; k < gameFormCount; ++k) {
            if (k == 4)
                flipX();
            EXPECT_EQ(recordText(forms[static_cast<std::size_t>(k)]), playedText()) << "form " << k << " of size " << int(game->size);
            EXPECT_EQ(forms[static_cast<std::size_t>(k)].mask, 0);
            rotate();
        }
    }
}

TEST(GameForms, OfALopsidedGameAreEightAndHoldYFlipAndTheGameItself)
{
    for (const std::unique_ptr<Game>& game : lopsidedGames()) {
        std::set<std::string> texts;
        for (const Game& form : gameForms(*game))
            texts.insert(recordText(form));
        EXPECT_EQ(texts.size(), std::size_t{gameFormCount}) << "size " << int(game->size);
        EXPECT_EQ(texts.count(recordText(*game)), 1u);
        startGame(*game);
        flipY();
        EXPECT_EQ(texts.count(playedText()), 1u) << "Y-flip of size " << int(game->size);
        // Each form has the same eight forms: the transforms are a group.
        for (const Game& form : gameForms(*game)) {
            std::set<std::string> again;
            for (const Game& formOfForm : gameForms(form))
                again.insert(recordText(formOfForm));
            EXPECT_EQ(again, texts);
        }
    }
}

// The built-in levels' own variants, made from their masks by the mirrors about the diagonals
// with the balls kept on the diagonal: the transposed one is a form of the level as listed; the
// mirror about the other diagonal also exchanges each start cell (c, c) with the slot
// (2 - c, 2 - c), so those variants are forms of the level with start and slots exchanged.
TEST(GameForms, HoldEveryVariantOfABuiltInLevel)
{
    for (int mask : levelMasks) {
        Game exchanged = *makeLevelGame(mask);
        for (int c = 0; c < 3; ++c) {
            std::swap(exchanged.startX[c], exchanged.goalX[c]);
            std::swap(exchanged.startY[c], exchanged.goalY[c]);
        }
        std::set<std::string> texts[2];
        for (const Game& form : gameForms(*makeLevelGame(mask)))
            texts[0].insert(recordText(form));
        for (const Game& form : gameForms(exchanged))
            texts[1].insert(recordText(form));
        for (int r = 0; r < 4; ++r) {
            Game variant = *makeLevelGame(variantMask(mask, r));
            variant.mask = 0;
            const int ofExchanged = (r & 2) ? 1 : 0;
            EXPECT_EQ(texts[ofExchanged].count(recordText(variant)), 1u) << "mask " << mask << " variant " << r;
            EXPECT_EQ(texts[1 - ofExchanged].count(recordText(variant)), 0u) << "mask " << mask << " variant " << r;
        }
    }
}
}  // namespace
