// The pictures a second of a move in the game's real window on X (run it under Xvfb on a screen
// that holds a 1600-pixel view: -screen 0 1800x1800x24): the frame as the game builds it, on
// "Open field", where Left and Right always move; the view resized so that its square is 400,
// 800 and 1600 device pixels; moves run back and forth, each key sent through the X server once
// the move before has ended. A frame is a paint of the view that rendered the scene; its time
// the end of that paint. Per size, Smooth motion on and then off (the baseline, the 8 pictures
// a move of before) in the same run: pictures a second over the moves (from each move's first
// picture to its last), the median and the worst gap between two pictures of a move, and the
// median time of a rendering paint (the scene drawn, read back, the texts, the copy to the
// window's backing store), what is left of a gap being the rest of the event loop and the
// copy to the X server.
//
//   tevrin_move_frames_bench [MOVES]   (moves per size and setting, default 8)
// The goal: with Smooth motion on at 800 x 800, at least 50 pictures a second, the median gap at
// most 20 ms and the worst at most 40 ms.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "bench/window_probe.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "res/menus.h"

namespace {

constexpr const char* openField = "3001122202122fbe5 Open field";
constexpr int sizes[] = {400, 800, 1600};
constexpr int goalSize = 800;
constexpr double goalFramesPerSecond = 50, goalMedianGap = 20, goalWorstGap = 40;

struct Figures {
    double framesPerSecond = 0;
    Spread gap;    // ms
    Spread paint;  // ms, rendering paints
    int moves = 0;
    int side = 0;  // device pixels of the picture in the moves
};

bool atRest(CMainFrame& frame)
{
    return playState.moveDirection == MoveNone && frame.view().controller().atRest();
}

// Resizes the frame so that its view is `side` device pixels square; whether it is.
bool sizeView(CMainFrame& frame, int side)
{
    const double scale = frame.view().devicePixelRatioF();
    const int logical = static_cast<int>(std::lround(side / scale));
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QSize view = frame.view().size();
        if (view == QSize(logical, logical))
            return true;
        frame.resize(frame.width() + logical - view.width(), frame.height() + logical - view.height());
        waitFor(200);
    }
    return frame.view().size() == QSize(logical, logical);
}

Figures runMoves(PaintProbe& probe, CMainFrame& frame, XKeySender& keys, int moves)
{
    Figures figures;
    std::vector<double> gaps, paints;
    double framesSpan = 0;
    long framesCounted = 0;
    std::vector<ViewPaint> rendered;
    probe.onPaint = [&](const ViewPaint& paint) {
        if (paint.rendered)
            rendered.push_back(paint);
    };
    for (int move = 0; move < moves; ++move) {
        if (!waitUntil([&] { return atRest(frame); }, 5000))
            break;
        waitFor(50);
        rendered.clear();
        const bool started = keys.press(static_cast<xcb_window_t>(frame.winId()), move % 2 ? keysymRight : keysymLeft) &&
                             waitUntil([&] { return playState.moveDirection != MoveNone; }, 2000);
        if (!started || !waitUntil([&] { return atRest(frame) && !rendered.empty(); }, 5000)) {
            std::fprintf(stderr, "move %d: %s\n", move, started ? "never came to rest with a picture" : "did not start");
            break;
        }
        waitFor(30);  // the paint of the last picture
        if (rendered.size() < 2)
            continue;
        ++figures.moves;
        figures.side = sceneDevicePixels();
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            paints.push_back(static_cast<double>(rendered[i].endNs - rendered[i].startNs) / 1e6);
            if (i > 0)
                gaps.push_back(static_cast<double>(rendered[i].endNs - rendered[i - 1].endNs) / 1e6);
        }
        framesSpan += static_cast<double>(rendered.back().endNs - rendered.front().endNs) / 1e9;
        framesCounted += static_cast<long>(rendered.size()) - 1;
    }
    probe.onPaint = nullptr;
    figures.framesPerSecond = framesSpan > 0 ? static_cast<double>(framesCounted) / framesSpan : 0;
    figures.gap = spreadOf(gaps);
    figures.paint = spreadOf(paints);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir profileHome;
    qputenv("XDG_CONFIG_HOME", profileHome.path().toLocal8Bit());
    PaintProbe probe(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "tevrin_move_frames_bench: needs an X display (run it under xvfb-run)\n");
        return 1;
    }
    const int moves = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
    XKeySender keys;
    if (!keys.ready()) {
        std::fprintf(stderr, "tevrin_move_frames_bench: no second X connection\n");
        return 1;
    }
    std::unique_ptr<CMainFrame> frame = showGameFrame(openField);
    if (!frame)
        return 1;
    probe.watch(&frame->view());

    std::printf("pictures of a move in a real window on X, %d moves per row, Normal speed\n", moves);
    std::printf("%-7s %-14s %9s %12s %11s %13s %6s\n", "side", "Smooth motion", "frames/s", "median gap", "worst gap",
                "median paint", "moves");
    bool met = false;
    bool complete = true;
    for (const int side : sizes) {
        if (!sizeView(*frame, side)) {
            std::printf("%-7d the view could not be made %d device pixels square (the screen is too small)\n", side,
                        side);
            complete = false;
            continue;
        }
        for (const bool smooth : {true, false}) {
            setSmooth(*frame, smooth);
            const Figures figures = runMoves(probe, *frame, keys, moves);
            complete = complete && figures.moves == moves && figures.side == side;
            std::printf("%-7d %-14s %9.1f %9.2f ms %8.2f ms %10.2f ms %6d\n", side, smooth ? "on" : "off (baseline)",
                        figures.framesPerSecond, figures.gap.median, figures.gap.worst, figures.paint.median,
                        figures.moves);
            if (smooth && side == goalSize)
                met = figures.framesPerSecond >= goalFramesPerSecond && figures.gap.median <= goalMedianGap &&
                      figures.gap.worst <= goalWorstGap;
        }
    }
    probe.watch(nullptr);
    if (!complete)
        std::printf("some rows are short of moves or of their size\n");
    std::printf("goal: Smooth motion on at %d x %d, at least %.0f frames/s, median gap at most %.0f ms, worst at most "
                "%.0f ms: %s\n",
                goalSize, goalSize, goalFramesPerSecond, goalMedianGap, goalWorstGap, met ? "met" : "NOT met");
    frame.reset();
    return met && complete ? 0 : 1;
}
