#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/moves.h"
#include "core/state_code.h"
#include "core/step_table.h"
#include "library/game_line.h"

namespace {

struct StepBoard {
    const char* what;
    const char* line;  // null: the first built-in level as stored
};

const StepBoard stepBoards[] = {
    {"level 1", nullptr},
    {"open 3 x 3 field", "3001122221100fbe5 Open field"},
    {"3 x 3 walls only", "30011222211000000 Walls"},
    {"5 x 5 maze", "540310431443265a9ed6ab815 Five"},
    {"7 x 7 maze", "7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze"},
};

std::unique_ptr<Game> gameOf(const StepBoard& board)
{
    return board.line ? parseGameLine(board.line) : makeLevelGame(levelMasks[0]);
}

// Calls check(table, code, balls) for every code of every board, those with two or three balls
// on one cell among them; check returns false for a wrong position. The first five wrong ones of
// a board are told.
template <typename Check>
void expectEveryPosition(Check check)
{
    for (const StepBoard& board : stepBoards) {
        const std::unique_ptr<Game> game = gameOf(board);
        ASSERT_TRUE(game) << board.what;
        const int n = game->size;
        const StepTable table(game->board, n);
        int wrong = 0;
        for (StateCode code = 0; code < static_cast<StateCode>(stateCountOf(n)); ++code) {
            BallSet balls;
            decodeStateOf(n, code, balls);
            if (!check(*game, table, code, balls) && ++wrong <= 5)
                ADD_FAILURE() << board.what << ": code " << code;
        }
        EXPECT_EQ(wrong, 0) << board.what;
    }
}

// In every direction the table moves each ball where the rule moves it.
TEST(StepTable, StepsEveryPositionAsTheMoveRule)
{
    expectEveryPosition([](const Game& game, const StepTable& table, StateCode, const BallSet& balls) {
        const PackedPosition position = table.pack(balls);
        for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
            BallSet moved = balls;
            applyMoveOn(game.board, game.size, moved, d);
            if (table.step(position, d) != table.pack(moved))
                return false;
        }
        return true;
    });
}

TEST(StepTable, CodesAPositionAsEncodingDoes)
{
    expectEveryPosition([](const Game&, const StepTable& table, StateCode code, BallSet balls) {
        std::swap(balls[0], balls[2]);  // the order of the records means nothing
        return table.codeOf(table.pack(balls)) == code;
    });
}

}  // namespace
