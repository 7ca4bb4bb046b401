// One whole frame of the 3D view under each setting of llvmpipe's thread count and at each size
// of the picture a view can ask for (400, 800 and 1600 device pixels a side: the first size, a
// view of 800 and one of 1600, or a 4K screen), against the floor under it at the same size (the
// same bracket with only the clear and the read-back), in wall time and in the CPU time of the
// whole process, which counts the renderer's worker threads too.
//
// llvmpipe reads LP_NUM_THREADS once per process, so every setting is measured in a child of its
// own, forked before the parent makes any EGL call: the child sets the variable (or leaves it to
// the game), makes the scene context, draws Level 1 and writes its figures to a pipe.
//
//   tevrin_frame_bench [frames]     frames per round at 400, 200 unless given (fewer at the larger
//                                   sizes, for the same pixels); 5 rounds, the median kept
#include <GL/gl.h>

#include <dirent.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/levels.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/renderer.h"
#include "tests/render/played_scene.h"

namespace {

constexpr int rounds = 5;

// Device pixels on a side of the picture measured.
constexpr int sizes[] = {400, 800, 1600};
constexpr int sizeCount = static_cast<int>(std::size(sizes));

// Seconds per frame at one size.
struct SizeFigures {
    double frameWall = 0, frameCpu = 0;
    double floorWall = 0, floorCpu = 0;
};

// What a child sends back.
struct Figures {
    bool ready = false;
    int threads = 0;  // the process's threads once the context exists
    SizeFigures at[sizeCount];
};

struct Setting {
    const char* label;
    // Null: the variable is left out of the environment, for the game to choose.
    const char* value;
};

// "" stands for Mesa's own default: a value the player set, so the game leaves it alone, and one
// that llvmpipe does not read as a number.
const Setting settings[] = {
    {"game's choice", nullptr}, {"0", "0"}, {"1", "1"}, {"2", "2"}, {"4", "4"}, {"Mesa default", ""},
};

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int threadCount()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.')
                ++count;
        closedir(tasks);
    }
    return count;
}

void floorFrame()
{
    SceneBracket bracket;
    glClearColor(0, 0, 0.3f, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    readScenePixels();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall and process CPU seconds per frame, each the median of the rounds.
template <typename Draw>
void timeFrames(int frames, Draw draw, double& wall, double& cpu)
{
    for (int i = 0; i < frames / 4; ++i)
        draw();
    std::vector<double> walls, cpus;
    for (int round = 0; round < rounds; ++round) {
        const double wall0 = seconds(CLOCK_MONOTONIC), cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < frames; ++i)
            draw();
        walls.push_back((seconds(CLOCK_MONOTONIC) - wall0) / frames);
        cpus.push_back((seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / frames);
    }
    wall = median(walls);
    cpu = median(cpus);
}

Figures measureHere(int frames)
{
    Figures figures;
    if (const Outcome made = createSceneContext(); !made.ok()) {
        std::fprintf(stderr, "%s\n", made.why().c_str());
        return figures;
    }
    startLevelLayout(levelMasks[0]);
    {
        SceneBracket bracket;
        setupLights();
    }
    figures.ready = true;
    figures.threads = threadCount();
    for (int i = 0; i < sizeCount; ++i) {
        setSceneDevicePixels(sizes[i]);
        const Scene scene = playedScene();
        const int scaled = std::max(10, frames * 400 / sizes[i] * 400 / sizes[i]);
        SizeFigures& f = figures.at[i];
        timeFrames(scaled, [&scene] { renderSceneFrame(scene); }, f.frameWall, f.frameCpu);
        timeFrames(scaled, floorFrame, f.floorWall, f.floorCpu);
    }
    return figures;
}

Figures measureInChild(const Setting& setting, int frames)
{
    Figures figures;
    int ends[2];
    if (pipe(ends) != 0)
        return figures;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (setting.value)
            setenv(rendererThreadVariable, setting.value, 1);
        else
            unsetenv(rendererThreadVariable);
        const Figures measured = measureHere(frames);
        const ssize_t written = write(ends[1], &measured, sizeof measured);
        _exit(written == static_cast<ssize_t>(sizeof measured) ? 0 : 1);
    }
    close(ends[1]);
    if (child > 0) {
        if (read(ends[0], &figures, sizeof figures) != static_cast<ssize_t>(sizeof figures))
            figures = {};
        waitpid(child, nullptr, 0);
    }
    close(ends[0]);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::optional<std::string> choice = rendererThreadSetting(nullptr);
    std::printf("Level 1, %d rounds of %d frames at 400 x 400 (as many pixels at the larger sizes), medians; ms per frame\n",
                rounds, frames);
    std::printf("%-16s %7s %6s  %10s %10s  %10s %10s  %14s\n", "LP_NUM_THREADS", "threads", "pixels", "frame wall",
                "frame CPU", "floor wall", "floor CPU", "CPU frame/floor");
    for (const Setting& setting : settings) {
        const Figures f = measureInChild(setting, frames);
        const std::string label = setting.value ? setting.label : std::string(setting.label) + " (" + choice.value_or("?") + ")";
        if (!f.ready) {
            std::printf("%-16s  no OpenGL context\n", label.c_str());
            continue;
        }
        for (int i = 0; i < sizeCount; ++i) {
            const SizeFigures& at = f.at[i];
            std::printf("%-16s %7d %6d  %10.3f %10.3f  %10.3f %10.3f  %13.2fx\n", label.c_str(), f.threads, sizes[i],
                        at.frameWall * 1e3, at.frameCpu * 1e3, at.floorWall * 1e3, at.floorCpu * 1e3,
                        at.frameCpu / at.floorCpu);
        }
    }
    std::printf("the game sets %s=%s when the player has not set it (goal: CPU frame/floor <= 2x)\n",
                rendererThreadVariable, choice.value_or("?").c_str());
    return 0;
}
