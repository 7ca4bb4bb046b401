// Long game lists end to end: Load of 1,000 to 1,000,000 game lines with their best times and
// the Select game dialog's first picture, per game; Game > New on 1,000,000 games after the
// first New; and the memory a loaded game costs. The files and profiles (see list_sample.h: n
// games, n values) live in a temporary folder; nothing reaches the user's own profile.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <malloc.h>

#include "app/game_chooser.h"
#include "app/play_controller.h"
#include "core/play_state.h"
#include "bench/list_bench_main.h"
#include "bench/list_sample.h"
#include "core/levels.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/select_game_dialog.h"
#include "library/best_times.h"
#include "library/game_file.h"
#include "library/solvability.h"
#include "platform/profile.h"
#include "tests/app/fake_front_end.h"
#include "tests/support/game_list.h"

namespace {

QTemporaryDir* scratch = nullptr;

const ListSample& sample(int n) { return listSample(scratch->path().toStdString(), n); }

// The sample's list loaded on its profile, as the steps after the file's reading start from.
void loadSample(const ListSample& s)
{
    useProfileFile(s.profile);
    freeGameList();
    useGameFile(s.file);
}

// Load as the controller runs it (file, then best times), then the dialog opened and painted.
void loadToFirstPicture(const ListSample& s)
{
    useGameFile(s.file);
    readBestTimes();
    CSelectGameDlg dialog(gameList, scanVerdicts(), false);
    dialog.OnInitDialog();
    benchmark::DoNotOptimize(dialog.paintPicture().constBits());
}

void perGame(benchmark::State& state, int n)
{
    state.counters["per_game"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(n);
}

void loadAndFirstPictureBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    useProfileFile(s.profile);
    for (auto _ : state) {
        state.PauseTiming();
        freeGameList();
        state.ResumeTiming();
        loadToFirstPicture(s);
    }
    if (gameList.size() != static_cast<std::size_t>(n) || gameList[0]->bestTime == 0 || gameList[1]->bestTime != 0)
        state.SkipWithError("the list or its best times were not read");
    perGame(state, n);
}

// The steps of the above one by one.
void loadOnlyBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    for (auto _ : state) {
        state.PauseTiming();
        freeGameList();
        state.ResumeTiming();
        useGameFile(s.file);
    }
    perGame(state, n);
}

void bestTimesOnlyBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    loadSample(sample(n));
    for (auto _ : state)
        readBestTimes();
    perGame(state, n);
}

void dialogOnlyBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    loadSample(sample(n));
    readBestTimes();
    for (auto _ : state) {
        CSelectGameDlg dialog(gameList, scanVerdicts(), false);
        dialog.OnInitDialog();
        benchmark::DoNotOptimize(dialog.paintPicture().constBits());
    }
    state.SetComplexityN(n);
}

// A front end whose Select game is the real dialog, opened and painted once off-screen; the
// player then takes the game it opened on.
class DialogFrontEnd : public FakeFrontEnd {
public:
    explicit DialogFrontEnd(std::string profile) : profile_(std::move(profile)) {}
    std::optional<std::size_t> chooseGame(const GameList&, const GameVerdicts&) override
    {
        CSelectGameDlg dialog(gameList, scanVerdicts(), false);
        dialog.OnInitDialog();
        benchmark::DoNotOptimize(dialog.paintPicture().constBits());
        ++gameChoices;
        return static_cast<std::size_t>(dialog.selected());
    }
    std::string profileFile() override { return profile_; }

private:
    std::string profile_;
};

// Every New after the first, as the player makes them: the profile unchanged since.
void newGameBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    DialogFrontEnd frontEnd(s.profile);
    {
        PlayController controller(frontEnd);
        GameChooser chooser(controller, frontEnd);
        // The Load that makes the list runs the first New.
        chooser.loadFile(s.file, true);
        for (auto _ : state)
            chooser.newGame();
    }
    if (frontEnd.gameChoices < 2 || playState.gameName != "Game 1")
        state.SkipWithError("New did not choose the first unsolved game");
    state.SetComplexityN(n);
}

// Heap bytes held by the list per game after Load, counted by the allocator (mallinfo2's bytes
// in use), the best times read.
void memoryPerGameBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    useProfileFile(s.profile);
    double perGameBytes = 0;
    for (auto _ : state) {
        freeGameList();
        gameList.shrink_to_fit();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        useGameFile(s.file);
        readBestTimes();
        const std::size_t after = mallinfo2().uordblks;
        perGameBytes = static_cast<double>(after - before) / n;
    }
    state.counters["bytes_per_game"] = perGameBytes;
    state.counters["sizeof_Game"] = static_cast<double>(sizeof(Game));
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(loadAndFirstPictureBenchmark)->Name("load_best_times_first_picture")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(loadOnlyBenchmark)->Name("step_load_file")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(bestTimesOnlyBenchmark)->Name("step_read_best_times")->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(dialogOnlyBenchmark)->Name("step_open_and_paint_dialog")->Apply(sizes)->Complexity(benchmark::o1);
BENCHMARK(newGameBenchmark)->Name("new_game_after_the_first")->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryPerGameBenchmark)->Name("memory_per_loaded_game")->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runListBenchmarks(argc, argv, scratch); }
