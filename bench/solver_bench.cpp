// Speed of the breadth-first solver and of the primitives of a move, and the solver against a
// plain breadth-first search of the same rule (bench/plain_search.h) on the whole space of a
// 7 x 7, a 5 x 5 and a 3 x 3 board: the goal is at most 1.5 x the plain search on 7 x 7.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/plain_search.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/record_search.h"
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

// Boards whose three slots stand on one cell, a goal no play reaches, so that both searches go
// through every position the start reaches: of the positions with three separate balls, the
// wide maze reaches 109,830 of 110,544, the 5 x 5 one 12,096 of 13,800, the 3 x 3 one 402 of
// 504 (lines of --generate with their slots moved).
struct WholeSpace {
    int size;
    const char* line;
};
const WholeSpace wholeSpaces[] = {
    {7, "7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze"},
    {5, "5431133000000d5376ef29c11 Five maze"},
    {3, "312201000000069a5 Three maze"},
};

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Comparison {
    double solverSeconds = 0;
    double plainSeconds = 0;
};
std::map<int, Comparison> comparisons;  // by board size, the last run of each

template <typename Search>
double secondsOf(Search&& search)
{
    const auto start = std::chrono::steady_clock::now();
    search();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each round runs the solver and then the plain search on the same board, so that both see the
// same machine; the time reported is the solver's, and the medians of the rounds make the ratio.
void BM_SolverAgainstPlainSearch(benchmark::State& state)
{
    const WholeSpace& space =
        *std::find_if(std::begin(wholeSpaces), std::end(wholeSpaces), [&state](const WholeSpace& s) { return s.size == state.range(0); });
    const std::unique_ptr<Game> game = parseGameLine(space.line);
    const SearchBoard board{game->board, game->size, goalBallsOf(*game)};
    const BallSet start = startBallsOf(*game);
    plain::Search plainSearch(game->board, game->size);
    const std::size_t reachable = countReachableOn(board, start);
    if (plainSearch.run(start, board.goal).reached != reachable) {
        state.SkipWithError("the plain search reaches another number of positions");
        return;
    }
    std::vector<double> solver;
    std::vector<double> plainTimes;
    for (auto _ : state) {
        bool solved = false;
        solver.push_back(secondsOf([&] { solved = solveOn(board, start).has_value(); }));
        plain::Result result;
        plainTimes.push_back(secondsOf([&] { result = plainSearch.run(start, board.goal); }));
        state.SetIterationTime(solver.back());
        if (solved || result.distance >= 0) {
            state.SkipWithError("the slots on one cell were reached");
            return;
        }
    }
    Comparison& comparison = comparisons[space.size];
    comparison.solverSeconds = medianOf(solver);
    comparison.plainSeconds = medianOf(plainTimes);
    state.counters["states"] = static_cast<double>(reachable);
    state.counters["solver_ms"] = 1e3 * comparison.solverSeconds;
    state.counters["plain_ms"] = 1e3 * comparison.plainSeconds;
    state.counters["x_plain"] = comparison.solverSeconds / comparison.plainSeconds;
}
BENCHMARK(BM_SolverAgainstPlainSearch)
    ->ArgName("size")->Arg(7)->Arg(5)->Arg(3)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const WholeSpace& space : wholeSpaces) {
        const auto found = comparisons.find(space.size);
        if (found == comparisons.end())
            continue;
        const Comparison& c = found->second;
        std::printf("whole %d x %d space: solver %.3f ms, plain search %.3f ms: ratio %.2f%s\n", space.size,
                    space.size, c.solverSeconds * 1e3, c.plainSeconds * 1e3, c.solverSeconds / c.plainSeconds,
                    space.size == 7 ? " (goal at most 1.5)" : "");
    }
    return 0;
}
