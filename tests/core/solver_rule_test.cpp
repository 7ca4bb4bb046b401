// The solver against a straightforward search of the move rule (rule_search.h) on a fixed set
// of boards: the same answer, the same route, as many positions taken, and a route that the
// rule, replayed move by move, takes to the goal.
#include <gtest/gtest.h>

#include "core/levels.h"
#include "core/moves.h"
#include "core/record_search.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/game_line.h"
#include "tests/core/rule_search.h"

namespace {

StateCode codeOf(int n, BallSet balls) { return encodeStateOf(n, balls); }

void expectAsTheRuleFinds(const Game& game, const BallSet& from)
{
    const int n = game.size;
    const SearchBoard board{game.board, n, goalBallsOf(game)};
    const StateCode goal = codeOf(n, board.goal);
    const RuleSearch rule = searchByTheRule(game.board, n, from, goal);
    const std::optional<Solution> solution = solveOn(board, from);
    ASSERT_EQ(solution.has_value(), rule.found) << "from " << codeOf(n, from);
    if (!rule.found) {
        EXPECT_EQ(countReachableOn(board, from), rule.taken) << "from " << codeOf(n, from);
        return;
    }
    EXPECT_EQ(solution->moves.size(), rule.moves.size()) << "from " << codeOf(n, from);
    EXPECT_EQ(solution->moves, rule.moves) << "from " << codeOf(n, from);
    EXPECT_EQ(solution->statesSearched, rule.taken) << "from " << codeOf(n, from);
    BallSet balls = from;
    for (MoveDirection move : solution->moves)
        applyMoveOn(game.board, n, balls, move);
    EXPECT_EQ(codeOf(n, balls), goal) << "from " << codeOf(n, from);
}

// From the start, as --check and the scan search, and from two positions a play passes through,
// as Hint searches; and every position the start reaches counted alike.
void expectAsTheRuleFindsOn(const Game& game)
{
    BallSet balls = startBallsOf(game);
    EXPECT_EQ(countReachableOn({game.board, game.size, goalBallsOf(game)}, balls),
              searchByTheRule(game.board, game.size, balls, noRuleTarget).taken);
    expectAsTheRuleFinds(game, balls);
    for (MoveDirection move : {MoveUp, MoveLeft, MoveDown, MoveRight, MoveDown}) {
        applyMoveOn(game.board, game.size, balls, move);
        if (move == MoveLeft || move == MoveDown)
            expectAsTheRuleFinds(game, balls);
    }
}

// The same for the game of each line.
void expectEachLineAsTheRuleFinds(std::initializer_list<const char*> lines)
{
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::unique_ptr<Game> game = parseGameLine(line);
        ASSERT_TRUE(game);
        expectAsTheRuleFindsOn(*game);
    }
}

TEST(SolverAgainstTheRule, EveryBuiltInLevelInEveryVariant)
{
    for (std::size_t level = 0; level < levelMasks.size(); ++level)
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE("level " + std::to_string(level + 1) + ", variant " + std::to_string(variant));
            expectAsTheRuleFindsOn(*makeLevelGame(variantMask(levelMasks[level], variant)));
        }
}

// Lines of --generate.
TEST(SolverAgainstTheRule, GeneratedFiveAndSevenBoards)
{
    expectEachLineAsTheRuleFinds({
        "5423202204243b59f45a9d455 Random 5 x 5 #1",
        "5032041310300a9b2cddb1255 Random 5 x 5 #2",
        "540310431443265a9ed6ab815 Random 5 x 5 #3",
        "5044440210424d5b56d639a11 Random 5 x 5 #4",
        "7161424632005ac5abdc5af3caa9db8d0a544 Random 7 x 7 #1",
        "7161310310040dabb2586f738c6c7b2b0e514 Random 7 x 7 #2",
        "75010355556119c5ba7eafd3c8e2ccb698455 Random 7 x 7 #3",
    });
}

// Only a game file starts two balls on one cell; the rule parts them at the first open move.
TEST(SolverAgainstTheRule, BallsThatShareACell)
{
    expectEachLineAsTheRuleFinds({
        "3000022221100fbe5 Red and green on one cell",
        "3002200221100fbe5 Red and blue on one cell",
        "3001111221100fbe5 Green and blue on one cell",
        "3111111221100fbe5 All three on the middle cell",
        "5424202204243b59f45a9d455 Five, red and green on one cell",
    });
}

// Slots on one cell, or a board without a passage: no route, and every reachable position
// walked.
TEST(SolverAgainstTheRule, GoalsNoPlayReaches)
{
    for (const char* line : {
             "3001122000000fbe5 Open field, slots on one cell",
             "30011222211000000 No passage",
             "5423202000000b59f45a9d455 Five, slots on one cell",
             "7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze, slots on one cell",
         }) {
        SCOPED_TRACE(line);
        const std::unique_ptr<Game> game = parseGameLine(line);
        ASSERT_TRUE(game);
        EXPECT_FALSE(solveRecord(*game));
        expectAsTheRuleFindsOn(*game);
    }
}

}  // namespace
