// Speed of the breadth-first solver and of the primitives it runs on every step.
#include <benchmark/benchmark.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "library/game_line.h"

namespace {

// A 7 x 7 open field with the balls on the top row and a goal no play can reach (two slots on
// one cell), so the search walks every position reachable from the start.
void playSevenBySevenField()
{
    const auto game = parseGameLine("7000102000000" + std::string(24, 'f'));
    startGame(*game);
}

void BM_SolveWholeSevenBySeven(benchmark::State& state)
{
    playSevenBySevenField();
    std::size_t searched = 0;
    for (auto _ : state) {
        const auto solution = solveGame();
        benchmark::DoNotOptimize(solution);
        searched = countReachable(playState.startBalls);
    }
    state.counters["states"] = static_cast<double>(searched);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(searched) * 2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SolveWholeSevenBySeven)->Unit(benchmark::kMillisecond);

void BM_SolveLevel20(benchmark::State& state)
{
    startLevelLayout(levelMasks[19]);
    for (auto _ : state)
        benchmark::DoNotOptimize(solveGame());
}
BENCHMARK(BM_SolveLevel20)->Unit(benchmark::kMicrosecond);

void BM_EncodeState(benchmark::State& state)
{
    playSevenBySevenField();
    BallSet balls = playState.liveBalls;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeState(balls));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeState);

void BM_ApplyMove(benchmark::State& state)
{
    playSevenBySevenField();
    BallSet balls = playState.liveBalls;
    MoveDirection move = MoveDown;
    for (auto _ : state) {
        applyMove(balls, move);
        move = static_cast<MoveDirection>(move % 4 + 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyMove);

}  // namespace

BENCHMARK_MAIN();
