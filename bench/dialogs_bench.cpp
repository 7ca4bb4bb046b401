// The path from a large game file to the first picture of the Select game dialog, step by step:
// reading the file into the game list, reading the best times of every game from the profile,
// and opening and painting the dialog. Each step runs on files of 1,000, 10,000 and 100,000
// lines; the reported complexity says how it grows. The first two must grow no faster than the
// file; the painting alone must not grow at all, since only the twelve cells shown are drawn.
// The counts of Select game's caption run on lists of up to a million games.
//
// The files and the profile are written by the benchmark into a temporary folder; the profile
// holds a best time for every game but the last, so the dialog offers all of them and opens on
// the last row.

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "bench/list_bench_main.h"
#include "bench/list_sample.h"
#include "core/levels.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/select_game_progress.h"
#include "library/best_times.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/solvability.h"
#include "platform/profile.h"
#include "tests/support/game_list.h"

namespace {

QTemporaryDir* scratch = nullptr;

struct Sample {
    std::string file;
    std::string profileFolder;
};

// The game file and the profile of n games, written once per run.
const Sample& sample(int n)
{
    static std::map<int, Sample> samples;
    auto found = samples.find(n);
    if (found != samples.end())
        return found->second;
    const std::string root = scratch->path().toStdString() + "/" + std::to_string(n);
    Sample s{root + "/games.tevrin", root + "/profile"};
    std::filesystem::create_directories(root);
    {
        std::ofstream file(s.file, std::ios::binary);
        for (int i = 0; i < n; ++i)
            file << sampleGameLine(i) << '\n';
    }
    // Written in one go rather than through profileWriteInt, which saves the file on every
    // value.
    freeGameList();
    useGameFile(s.file);
    QSettings profile(QString::fromStdString(s.profileFolder + "/Marloq/Tevrin.conf"), QSettings::IniFormat);
    profile.beginGroup(QStringLiteral("score"));
    for (int i = 0; i + 1 < n; ++i) {
        const QString key = QString::fromStdString(buildGameKey(*gameList[static_cast<std::size_t>(i)]));
        profile.setValue(key + QStringLiteral("s0"), 60 + i % 3600);
        profile.setValue(key + QStringLiteral("n0"), QStringLiteral("player"));
    }
    profile.endGroup();
    profile.sync();
    freeGameList();
    return samples.emplace(n, std::move(s)).first->second;
}

void fileReadBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Sample& s = sample(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(useGameFile(s.file));
    }
    if (gameList.size() != static_cast<std::size_t>(n))
        state.SkipWithError("the file did not load whole");
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

// The first read after the profile was opened: the file is parsed, then every game looked up.
void bestTimesColdBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Sample& s = sample(n);
    freeGameList();
    useGameFile(s.file);
    for (auto _ : state) {
        state.PauseTiming();
        useProfileFile(s.profileFolder + "/Marloq/Tevrin.conf");
        state.ResumeTiming();
        readBestTimes();
    }
    if (gameList.back()->bestTime != 0 || gameList.front()->bestTime == 0)
        state.SkipWithError("the best times were not read");
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

// Every later New: the profile is open already.
void bestTimesWarmBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Sample& s = sample(n);
    freeGameList();
    useGameFile(s.file);
    useProfileFile(s.profileFolder + "/Marloq/Tevrin.conf");
    readBestTimes();
    for (auto _ : state)
        readBestTimes();
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

void prepareList(const Sample& s)
{
    freeGameList();
    useGameFile(s.file);
    useProfileFile(s.profileFolder + "/Marloq/Tevrin.conf");
    readBestTimes();
}

// Construction, the start (which looks for the first unsolved game) and the first picture.
void firstPictureBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    prepareList(sample(n));
    for (auto _ : state) {
        CSelectGameDlg dialog(gameList, scanVerdicts(), false);
        dialog.OnInitDialog();
        benchmark::DoNotOptimize(dialog.paintPicture().constBits());
    }
    state.SetComplexityN(n);
}

// The picture alone, as every scroll step repaints it: twelve thumbnails whatever the list.
void paintBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    prepareList(sample(n));
    CSelectGameDlg dialog(gameList, scanVerdicts(), false);
    dialog.OnInitDialog();
    if (dialog.selected() != n - 1)
        state.SkipWithError("the dialog did not open on the last game");
    for (auto _ : state)
        benchmark::DoNotOptimize(dialog.paintPicture().constBits());
    state.SetComplexityN(n);
}

// The caption's counts, walked once as the dialog opens: they must grow no faster than the
// list, a million games included, and cost little beside the opening itself.
void progressBenchmark(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Game>> games;
    games.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto game = std::make_unique<Game>(3);
        game->bestTime = i % 3 == 0 ? 0 : 60;
        game->bestOptimal = i % 5 == 0;
        games.push_back(std::move(game));
    }
    for (auto _ : state) {
        GameProgress progress = countProgress(games);
        benchmark::DoNotOptimize(progress);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
    state.SetComplexityN(static_cast<std::int64_t>(n));
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond); }

BENCHMARK(fileReadBenchmark)->Name("1_read_game_file")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(bestTimesColdBenchmark)->Name("2_read_best_times_first")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(bestTimesWarmBenchmark)->Name("2_read_best_times_again")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(firstPictureBenchmark)->Name("3_open_and_paint_dialog")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(paintBenchmark)->Name("3_paint_dialog_only")->Apply(sizes)->Complexity(benchmark::o1);
BENCHMARK(progressBenchmark)
    ->Name("4_count_progress")
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return runListBenchmarks(argc, argv, scratch); }
