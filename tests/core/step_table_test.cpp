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

// Every code of the board, those with two or three balls on one cell among them, in every
// direction: the table must move each ball where the rule moves it.
TEST(StepTable, StepsEveryPositionAsTheMoveRule)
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
            const PackedPosition position = table.pack(balls);
            for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
                BallSet moved = balls;
                applyMoveOn(game->board, n, moved, d);
                if (table.step(position, d) != table.pack(moved) && ++wrong <= 5)
                    ADD_FAILURE() << board.what << ": code " << code << ", move " << int(d);
            }
        }
        EXPECT_EQ(wrong, 0) << board.what;
    }
}

TEST(StepTable, CodesAPositionAsEncodingDoes)
{
    for (const StepBoard& board : stepBoards) {
        const std::unique_ptr<Game> game = gameOf(board);
        const int n = game->size;
        const StepTable table(game->board, n);
        int wrong = 0;
        for (StateCode code = 0; code < static_cast<StateCode>(stateCountOf(n)); ++code) {
            BallSet balls;
            decodeStateOf(n, code, balls);
            std::swap(balls[0], balls[2]);  // the order of the records means nothing
            if (table.codeOf(table.pack(balls)) != code && ++wrong <= 5)
                ADD_FAILURE() << board.what << ": code " << code;
        }
        EXPECT_EQ(wrong, 0) << board.what;
    }
}

}  // namespace
