// Cost of one frame of the 3D view against the floor under it: the same bracket and read-back
// with nothing drawn but the clear. The difference is what the board list and the three balls
// cost; the read-back into the picture is paid by every frame either way. Then the frame by
// board size, screen scale and marks: four times the pixels at a scale of 2, and the marks'
// few hundred quads on the balls and in the slots.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/board.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/renderer.h"
#include "tests/render/played_scene.h"

namespace {

bool sceneReady()
{
    static const bool ready = [] {
        if (const Outcome made = createSceneContext(); !made.ok()) {
            std::fprintf(stderr, "%s\n", made.why().c_str());
            return false;
        }
        startLevelLayout(levelMasks[0]);
        SceneBracket bracket;
        setupLights();
        return true;
    }();
    return ready;
}

void BM_WholeFrame(benchmark::State& state)
{
    if (!sceneReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const Scene scene = playedScene();
    renderSceneFrame(scene);  // the board list compiled before the clock starts
    for (auto _ : state)
        renderSceneFrame(scene);
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

// A whole frame in the middle of a move: the board tilted, one ball held at a wall.
void BM_WholeFrameDuringAMove(benchmark::State& state)
{
    if (!sceneReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    playState.moveDirection = MoveRight;
    playState.moveFrame = 4;
    playState.moveBlock[2] = 1;
    const Scene scene = playedScene();
    renderSceneFrame(scene);
    for (auto _ : state)
        renderSceneFrame(scene);
    playState.moveDirection = MoveNone;
    playState.moveFrame = 0;
    playState.moveBlock[2] = 0;
}
BENCHMARK(BM_WholeFrameDuringAMove)->Unit(benchmark::kMillisecond);

void BM_ClearAndReadBack(benchmark::State& state)
{
    if (!sceneReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        SceneBracket bracket;
        glClearColor(0, 0, 0.3f, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        readScenePixels();
    }
}
BENCHMARK(BM_ClearAndReadBack)->Unit(benchmark::kMillisecond);

// Level 1 for 3 x 3; for 7 x 7 every passage closed, the most walls a board of that size has
// (84), with the balls in three corners and their slots elsewhere.
void playBoardOfSize(int size)
{
    if (size == 3) {
        startLevelLayout(levelMasks[0]);
        return;
    }
    playState.boardSize = size;
    playState.board.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const auto last = static_cast<std::int8_t>(size - 1), middle = static_cast<std::int8_t>(size / 2);
    playState.liveBalls = {Ball{0, 0, 0, 0}, Ball{last, 0, 0, 1}, Ball{last, last, 0, 2}};
    playState.goalBalls = {Ball{middle, middle, 0, 0}, Ball{0, last, 0, 1}, Ball{middle, 0, 0, 2}};
}

// range(0): board size; range(1): screen scale; range(2): marks off (0) or on (1).
void BM_Frame(benchmark::State& state)
{
    if (!sceneReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    playBoardOfSize(static_cast<int>(state.range(0)));
    setSceneScale(static_cast<double>(state.range(1)));
    SceneLook look;
    look.marks = state.range(2) != 0;
    const Scene scene = playedScene(look);
    renderSceneFrame(scene);
    for (auto _ : state)
        renderSceneFrame(scene);
    state.counters["pixels"] = static_cast<double>(sceneDevicePixels()) * sceneDevicePixels();

    // The other benchmarks draw Level 1 at a scale of 1.
    setSceneScale(1);
    playBoardOfSize(3);
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{3, 7}, {1, 2}, {0, 1}})
    ->ArgNames({"size", "scale", "marks"})
    ->Unit(benchmark::kMillisecond);

// The floor of a frame at a scale: clear and read back four times the pixels at 2.
void BM_ClearAndReadBackAtScale(benchmark::State& state)
{
    if (!sceneReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    setSceneScale(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        SceneBracket bracket;
        glClearColor(0, 0, 0.3f, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        readScenePixels();
    }
    setSceneScale(1);
}
BENCHMARK(BM_ClearAndReadBackAtScale)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's time per iteration for the closing line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto frame = reporter.seconds.find("BM_WholeFrame");
    const auto floor = reporter.seconds.find("BM_ClearAndReadBack");
    if (frame != reporter.seconds.end() && floor != reporter.seconds.end() && floor->second > 0)
        std::printf("whole frame %.3f ms, clear and read-back only %.3f ms: ratio %.2f\n", frame->second * 1e3,
                    floor->second * 1e3, frame->second / floor->second);
    return 0;
}
