// The generator and the checker of the level authors' tools: new lines per second for each size
// at its default minimum and at a high one, the farthest distances of fresh boards that the
// difficulty ranges come from, and --check's pieces per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/generator.h"
#include "library/game_key.h"
#include "library/level_check.h"

namespace {

// Lines as --generate makes them: at least `minimum` moves, each key once.
std::vector<std::string> generateLines(int size, int minimum, std::size_t count, std::uint64_t seed)
{
    GameGenerator generator(size, seed);
    std::unordered_set<std::string> keys;
    std::vector<std::string> lines;
    while (lines.size() < count) {
        const auto generated = generator.tryBoard({minimum, longestShortestSolution(size)});
        if (!generated)
            continue;
        const std::string key = buildGameKey(*generated->game);
        if (keys.insert(key).second)
            lines.push_back(key + " Random #" + std::to_string(lines.size() + 1));
    }
    return lines;
}

// Arguments: size, minimum moves (0: the size's default).
void BM_Generate(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const int minimum = state.range(1) ? static_cast<int>(state.range(1)) : defaultMinimumMoves(size);
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(generateLines(size, minimum, 1, seed++));
    state.counters["min moves"] = minimum;
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The high minimums are the upper 1 % of the farthest distance on fresh boards.
BENCHMARK(BM_Generate)
    ->Args({3, 0})->Args({3, 36})
    ->Args({5, 0})->Args({5, 47})
    ->Args({7, 0})->Args({7, 64})
    ->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The distance from a random start to the farthest position on fresh boards, as quartiles: the
// figures behind difficultyRange and defaultMinimumMoves, on fewer boards than they were
// measured on. Arguments: size, boards.
void BM_FarthestDistance(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const auto boards = static_cast<std::size_t>(state.range(1));
    std::vector<int> farthest;
    for (auto _ : state) {
        farthest.clear();
        GameGenerator generator(size, 2024);
        while (farthest.size() < boards)
            // Any length from 1: the first fresh board that allows a move, unchanged.
            if (const auto generated = generator.tryBoard({1, 254}))
                farthest.push_back(generated->moves);
    }
    std::sort(farthest.begin(), farthest.end());
    auto quantile = [&farthest](double q) { return farthest[static_cast<std::size_t>(q * static_cast<double>(farthest.size() - 1))]; };
    state.counters["p25"] = quantile(0.25);
    state.counters["p50"] = quantile(0.50);
    state.counters["p75"] = quantile(0.75);
    state.counters["p99"] = quantile(0.99);
    state.counters["max"] = farthest.back();
}
BENCHMARK(BM_FarthestDistance)->Args({3, 20000})->Args({5, 4000})->Args({7, 400})->Unit(benchmark::kSecond)->Iterations(1);

std::string writeFile(const std::string& name, const std::vector<std::string>& lines, std::size_t total)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream file(path, std::ios::binary);
    for (std::size_t i = 0; i < total; ++i)
        file << lines[i % lines.size()] << '\n';
    return path;
}

// --check of a file of `total` lines made of `distinct` generated games of one size, at the
// size's default minimum; when distinct < total the later lines repeat the keys, which are
// read and looked up but not solved again. Arguments: size, distinct games, lines.
void BM_CheckFile(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const auto distinct = static_cast<std::size_t>(state.range(1));
    const auto total = static_cast<std::size_t>(state.range(2));
    const std::string path = writeFile("tevrin_check_bench_" + std::to_string(size) + "_" + std::to_string(distinct) + ".tevrin",
                                       generateLines(size, defaultMinimumMoves(size), distinct, 7), total);
    std::size_t solvable = 0;
    for (auto _ : state) {
        solvable = 0;
        checkGameFile(path, [&solvable](const PieceCheck& check) {
            solvable += check.verdict == GameVerdict::Solvable ? 1 : 0;
        });
    }
    std::filesystem::remove(path);
    if (solvable != total)
        state.SkipWithError("a generated line did not check as solvable");
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckFile)
    ->Args({3, 100'000, 100'000})
    ->Args({5, 1'000, 1'000})
    ->Args({7, 100, 100})
    ->Args({7, 100, 100'000})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
