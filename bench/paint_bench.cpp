// What one paint of the game view costs: the picture of a paint whose scene is cached (the
// cached pixels copied and the name and clock drawn over them, as the clock's second and every
// expose paint) against the same paint with the 3D scene rendered afresh, as a paint during a
// move does. The view is the game's own, on Level 1, off-screen, with a profile of its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/game_view.h"
#include "tests/app/window_test_access.h"

namespace {

CGameView* view = nullptr;
double cachedNs = 0;
double renderedNs = 0;

void BM_PaintCached(benchmark::State& state)
{
    view->paintPicture(1);
    const long renders = GameViewTestAccess::sceneRenders(*view);
    for (auto _ : state)
        benchmark::DoNotOptimize(view->paintPicture(1).constBits());
    if (GameViewTestAccess::sceneRenders(*view) != renders)
        state.SkipWithError("a cached paint rendered the scene");
}
BENCHMARK(BM_PaintCached)->Unit(benchmark::kMicrosecond);

void BM_PaintRendered(benchmark::State& state)
{
    for (auto _ : state) {
        GameViewTestAccess::forgetCachedScene(*view);
        benchmark::DoNotOptimize(view->paintPicture(1).constBits());
    }
}
BENCHMARK(BM_PaintRendered)->Unit(benchmark::kMicrosecond);

// Keeps the wall time per iteration of the two paints for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime() * 1e3;  // the unit is microseconds
            if (run.benchmark_name() == "BM_PaintCached")
                cachedNs = ns;
            else if (run.benchmark_name() == "BM_PaintRendered")
                renderedNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profileHome;
    qputenv("XDG_CONFIG_HOME", profileHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    auto gameView = std::make_unique<CGameView>("3001122221100f2e0 Level 1");
    if (!gameView->create()) {
        std::fprintf(stderr, "no OpenGL context\n");
        return 1;
    }
    view = gameView.get();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (cachedNs > 0 && renderedNs > 0)
        std::printf("cached paint %.1f us, paint with a whole render %.1f us: ratio %.3f (goal at most 0.1)\n",
                    cachedNs / 1e3, renderedNs / 1e3, cachedNs / renderedNs);
    gameView.reset();
    benchmark::Shutdown();
    return 0;
}
