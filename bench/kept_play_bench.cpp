// The record of the play in progress at the largest history of a 7 x 7 game without a position
// twice in it (110,544 positions, tests/library/kept_play_sample.h): writing its text and
// reading it back with every check, against the baseline of the same run, a plain copy of the
// same positions (a std::vector<StateCode> copy, what any hand-over of the history costs at
// the least). Copy, write and read alternate round by round so that all three see the same
// machine; the figures are the medians of the rounds, and the ratios are each median over the
// copy's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "library/kept_play.h"
#include "tests/library/kept_play_sample.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void keptPlayAgainstCopyBenchmark(benchmark::State& state)
{
    const KeptPlay play = kept_play_sample::longPlay();
    const std::string record = writeKeptPlay(play);
    std::vector<double> copies;
    std::vector<double> writes;
    std::vector<double> reads;
    for (auto _ : state) {
        auto start = Clock::now();
        std::vector<StateCode> copy = play.history.positions;
        benchmark::DoNotOptimize(copy.data());
        copies.push_back(secondsSince(start));

        start = Clock::now();
        std::string text = writeKeptPlay(play);
        benchmark::DoNotOptimize(text.data());
        writes.push_back(secondsSince(start));

        KeptPlay read;
        start = Clock::now();
        const Outcome outcome = readKeptPlay(record, read);
        reads.push_back(secondsSince(start));
        if (!outcome.ok() || read.history.positions.size() != play.history.positions.size()) {
            state.SkipWithError("the record was not read back");
            break;
        }
    }
    if (reads.empty())
        return;
    state.counters["positions"] = static_cast<double>(play.history.positions.size());
    state.counters["record_MB"] = static_cast<double>(record.size()) / (1 << 20);
    state.counters["copy_ms"] = 1e3 * medianOf(copies);
    state.counters["write_ms"] = 1e3 * medianOf(writes);
    state.counters["read_ms"] = 1e3 * medianOf(reads);
    state.counters["write_x_copy"] = medianOf(writes) / medianOf(copies);
    state.counters["read_x_copy"] = medianOf(reads) / medianOf(copies);
}
BENCHMARK(keptPlayAgainstCopyBenchmark)->Name("kept_play_7x7_110544_positions")->Iterations(101)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
