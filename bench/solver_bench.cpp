// Speed of the breadth-first solver and of the primitives it runs on every step.
#include <benchmark/benchmark.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "library/game_line.h"

namespace {

// A 7 x 7 maze from which 109,830 of the 110,544 positions with three separate balls can be
// reached (the few others cannot arise from any move), with all three slots on one cell, a goal
// no play can reach: the search walks the whole reachable space every time.
void playSevenBySevenMaze()
{
    const auto game = parseGameLine("7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze");
    startGame(*game);
}

void BM_SolveWholeSevenBySeven(benchmark::State& state)
{
    playSevenBySevenMaze();
    const std::size_t reachable = countReachable(playState.startBalls);
    for (auto _ : state) {
        const auto solution = solveGame();
        benchmark::DoNotOptimize(solution);
    }
    state.counters["states"] = static_cast<double>(reachable);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(reachable), benchmark::Counter::kIsIterationInvariantRate);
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
    playSevenBySevenMaze();
    BallSet balls = playState.liveBalls;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeState(balls));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeState);

void BM_ApplyMove(benchmark::State& state)
{
    playSevenBySevenMaze();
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
