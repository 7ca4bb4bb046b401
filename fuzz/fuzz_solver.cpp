// Any bytes as a small game, searched by the solver and by a straightforward search of the move
// rule (tests/core/rule_search.h: applyMoveOn on each decoded position). They must agree:
//  - the step table moves every ball of every position on the way where applyMoveOn moves it;
//  - both find a route or neither does, and then the same route, taking as many positions from
//    their queues; the route, replayed with the rule, ends on the goal, and every move of it
//    changes the position;
//  - both count the same reachable positions.
//
// Bytes, read by FuzzedDataProvider, which takes integers from the end of the input: the board
// size (3 or 5; a 7 x 7 search by the rule is too slow for a fuzzer's pace), the six cells of
// the start and the goal (red, green, blue; they may share cells, as a game file can make them),
// the right and down passage of every cell (off-board ones dropped, every passage then paired),
// and then up to 8 moves from the start to the position searched from, as Hint searches.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "core/board.h"
#include "core/moves.h"
#include "core/record_search.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "core/step_table.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_passages.h"
#include "tests/core/rule_search.h"

namespace {

constexpr int maxMovesToTheSearch = 8;

void placeAt(int cell, int n, std::int8_t& x, std::int8_t& y)
{
    x = static_cast<std::int8_t>(cell % n);
    y = static_cast<std::int8_t>(cell / n);
}

StateCode codeOf(int n, BallSet balls) { return encodeStateOf(n, balls); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int n = input.ConsumeBool() ? 5 : 3;
    Game game(n);
    for (int c = 0; c < 3; ++c)
        placeAt(input.ConsumeIntegralInRange(0, n * n - 1), n, game.startX[c], game.startY[c]);
    for (int c = 0; c < 3; ++c)
        placeAt(input.ConsumeIntegralInRange(0, n * n - 1), n, game.goalX[c], game.goalY[c]);
    openFuzzedPassages(input, game);

    const StepTable table(game.board, n);
    BallSet from = startBallsOf(game);
    for (int i = 0; i < maxMovesToTheSearch && input.remaining_bytes() > 0; ++i) {
        const auto move = static_cast<MoveDirection>(input.ConsumeIntegralInRange(1, 4));
        const PackedPosition stepped = table.step(table.pack(from), move);
        applyMoveOn(game.board, n, from, move);
        FUZZ_CHECK(stepped == table.pack(from));
        FUZZ_CHECK(table.codeOf(stepped) == codeOf(n, from));
    }

    const SearchBoard board{game.board, n, goalBallsOf(game)};
    const StateCode goal = codeOf(n, board.goal);
    const RuleSearch rule = searchByTheRule(game.board, n, from, goal);
    const std::optional<Solution> solution = solveOn(board, from);
    FUZZ_CHECK(solution.has_value() == rule.found);
    if (solution) {
        FUZZ_CHECK(solution->moves == rule.moves);
        FUZZ_CHECK(solution->statesSearched == rule.taken);
        BallSet balls = from;
        for (MoveDirection move : solution->moves) {
            const StateCode before = codeOf(n, balls);
            applyMoveOn(game.board, n, balls, move);
            FUZZ_CHECK(codeOf(n, balls) != before);
        }
        FUZZ_CHECK(codeOf(n, balls) == goal);
    }
    // A search that finds no route has walked every position it reaches.
    const std::size_t reachable = rule.found ? searchByTheRule(game.board, n, from, noRuleTarget).taken : rule.taken;
    FUZZ_CHECK(countReachableOn(board, from) == reachable);
    return 0;
}
