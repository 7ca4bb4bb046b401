// --check in the process (runCheck) on one file of generated 7 x 7 lines, at one job against
// the default of -j, one job per CPU the program may run on; the ratio of the two wall times
// is printed at the end beside the ideal, the number of jobs.
//
// The file is made in the set-up: lines as --generate writes them (the size's default minimum,
// each key once), from one generator per CPU with seeds of their own so that making them takes
// seconds rather than minutes; the lines differ from those of one --seed, but a check costs the
// same. Each line is judged by a whole search from its start, the cost --check pays per game.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "app/author_tools.h"
#include "core/generator.h"
#include "library/game_key.h"

namespace {

// Enough lines that each of 16 jobs judges some sixty, few enough that one job checks them in
// a few seconds once a 7 x 7 search takes a few milliseconds.
constexpr std::size_t lineCount = 1000;
constexpr int boardSize = 7;

struct MadeGame {
    std::string key;
    int moves = 0;
};

std::vector<std::string> generateLines(std::size_t count, unsigned threads)
{
    std::vector<std::vector<MadeGame>> made(threads);
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&made, t, count, threads] {
                GameGenerator generator(boardSize, 2026 + t);
                const MoveRange wanted{defaultMinimumMoves(boardSize), longestShortestSolution(boardSize)};
                while (made[t].size() * threads < count)
                    if (const auto generated = generator.tryBoard(wanted))
                        made[t].push_back({buildGameKey(*generated->game), generated->moves});
            });
    }
    // The generators' lines taken in turn, as --generate names them.
    std::unordered_set<std::string> keys;
    std::vector<std::string> lines;
    // Each generator made at least its share: a key two of them drew leaves the file short of
    // `count` by that one line.
    for (std::size_t i = 0; i < made[0].size() && lines.size() < count; ++i)
        for (unsigned t = 0; t < threads && lines.size() < count; ++t)
            if (i < made[t].size() && keys.insert(made[t][i].key).second)
                lines.push_back(made[t][i].key + " Random 7 \u00d7 7 #" + std::to_string(lines.size() + 1) + " (" +
                                std::to_string(made[t][i].moves) + " moves)");
    return lines;
}

std::string checkedFile;
std::size_t checkedLines = 0;
double secondsAtOneJob = 0;
double secondsAtAllJobs = 0;

void checkAt(benchmark::State& state, unsigned jobs)
{
    int exitCode = -1;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        exitCode = runCheck({checkedFile}, jobs, out, err);
        benchmark::DoNotOptimize(out.str().size());
    }
    if (exitCode != toolSucceeded)
        state.SkipWithError("a generated line did not check as a solvable game of its own");
    state.counters["jobs"] = jobs;
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(checkedLines), benchmark::Counter::kIsIterationInvariantRate);
}

// Keeps the wall time of the two checks for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto jobs = run.counters.find("jobs");
            if (run.error_occurred || jobs == run.counters.end())
                continue;
            const double seconds = run.GetAdjustedRealTime() / 1e3;  // the unit is milliseconds
            (jobs->second.value == 1 ? secondsAtOneJob : secondsAtAllJobs) = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const unsigned jobs = defaultJobs();
    checkedFile = (std::filesystem::temp_directory_path() /
                   ("tevrin_check_bench_" + std::to_string(::getpid()) + ".tevrin"))
                      .string();
    {
        std::ofstream file(checkedFile, std::ios::binary);
        const std::vector<std::string> lines = generateLines(lineCount, jobs);
        for (const std::string& line : lines)
            file << line << '\n';
        checkedLines = lines.size();
    }
    for (const unsigned run : {1u, jobs})
        benchmark::RegisterBenchmark(
            ("BM_Check/" + std::to_string(checkedLines) + "_lines/jobs:" + std::to_string(run)).c_str(),
            [run](benchmark::State& state) { checkAt(state, run); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove(checkedFile);
    if (secondsAtOneJob > 0 && secondsAtAllJobs > 0)
        std::printf("--check of %zu %d x %d lines: %.2f s at 1 job, %.2f s at %u jobs: %.2f times as fast (at most %u)\n",
                    checkedLines, boardSize, boardSize, secondsAtOneJob, secondsAtAllJobs, jobs,
                    secondsAtOneJob / secondsAtAllJobs, jobs);
    benchmark::Shutdown();
    return 0;
}
