// The worst hint on a 7 x 7 board: one shortest solution from the position on the board being
// played, as Hint asks solveFrom for it, where the search is as long as it can be. The maze has
// 109,830 of the 110,544 positions with three separate balls within reach of its start (the
// others cannot arise from any move), so no 7 x 7 search goes much further:
//   - to_farthest_goal: the slots stand where the balls are last of all reachable positions in
//     breadth-first order, so the search from the start finds the goal only after it has taken
//     every reachable position from its queue;
//   - no_way: all three slots on one cell, which no play reaches; the search walks the whole
//     reachable space and says there is no way to the goal.
// A hint must either cost less than a frame or run off the window's thread; these say which.

#include <benchmark/benchmark.h>

#include "bench/breadth_first_order.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/game_line.h"

namespace {

const char* const wideMaze = "7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze";

void playMazeWithGoal(const BallSet& goal)
{
    auto game = parseGameLine(wideMaze);
    for (const Ball& ball : goal) {
        game->goalX[ball.color] = ball.x;
        game->goalY[ball.color] = ball.y;
    }
    startGame(*game);
}

void reportSearch(benchmark::State& state, std::size_t searched)
{
    state.counters["states"] = static_cast<double>(searched);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(searched), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_HintToFarthestGoal(benchmark::State& state)
{
    auto game = parseGameLine(wideMaze);
    startGame(*game);
    // The goal the solver reaches last of all.
    BallSet farthest;
    decodeStateOf(7, breadthFirstOrder(playState.board, 7, playState.startBalls).back(), farthest);
    playMazeWithGoal(farthest);
    std::size_t searched = 0;
    std::size_t moves = 0;
    for (auto _ : state) {
        const auto solution = solveFrom(playState.liveBalls);
        if (!solution) {
            state.SkipWithError("the farthest position is not a goal that can be reached");
            break;
        }
        searched = solution->statesSearched;
        moves = solution->moves.size();
    }
    reportSearch(state, searched);
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["reachable"] = static_cast<double>(countReachable(playState.liveBalls));
}
BENCHMARK(BM_HintToFarthestGoal)->Name("hint_7x7/to_farthest_goal")->Unit(benchmark::kMillisecond);

void BM_HintNoWay(benchmark::State& state)
{
    auto game = parseGameLine(wideMaze);
    startGame(*game);  // its slots are all on (0, 0)
    for (auto _ : state) {
        const auto solution = solveFrom(playState.liveBalls);
        if (solution) {
            state.SkipWithError("the slots on one cell were reached");
            break;
        }
    }
    reportSearch(state, countReachable(playState.liveBalls));
}
BENCHMARK(BM_HintNoWay)->Name("hint_7x7/no_way")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
