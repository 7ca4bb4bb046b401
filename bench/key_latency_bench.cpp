// From a key press to the first picture that shows it, in the game's real window on X (run it
// under Xvfb): the frame as the game builds it, on "Open field", where Left always moves the
// balls from the start. t0 is the moment the press leaves for the X server (a second X
// connection sends it to the frame's window, as a keyboard's press arrives); t1 the end of the
// first paint of the view whose picture differs from the picture at rest above the clock's
// strip (a turn of the clock's second is not a change). Measured for a move key with Smooth
// motion on and off and, as the baseline, for Undo (Escape) after the move, whose repaint
// shows at once; the three are interleaved in every round, so that each sees the same machine.
//
//   tevrin_key_latency_bench [ROUNDS]   (default 40)
// The goal: with Smooth motion on, the first changed picture within 20 ms of the key, every time.

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/scene_texts.h"
#include "bench/window_probe.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "res/menus.h"

namespace {

constexpr double goalMilliseconds = 20;
constexpr const char* openField = "3001122202122fbe5 Open field";

// The picture's rows above the clock's strip: what a change of the play changes.
std::size_t comparedBytes(const QImage& picture)
{
    const int rows = clockStrip().top() * picture.height() / scenePixels;
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(picture.bytesPerLine());
}

struct Latency {
    PaintProbe& probe;
    CMainFrame& frame;
    XKeySender& keys;
    std::mt19937 random{22};

    bool atRest() const { return playState.moveDirection == MoveNone && frame.view().controller().atRest(); }

    // Milliseconds from the key to the end of the first paint that changed the picture; -1
    // when none came within 2 s.
    double measure(xcb_keysym_t key)
    {
        if (!waitUntil([&] { return atRest(); }, 5000))
            return -1;
        // Let the last paint of the change before be done and the frame's timer slow to its
        // resting pace; the spread samples every phase of that timer.
        waitFor(std::uniform_int_distribution<int>(150, 400)(random));
        const QImage& picture = sceneDC();
        const std::size_t bytes = comparedBytes(picture);
        const std::vector<uchar> rest(picture.constBits(), picture.constBits() + bytes);
        qint64 changedAt = -1;
        probe.onPaint = [&](const ViewPaint& paint) {
            if (changedAt < 0 && (comparedBytes(sceneDC()) != bytes ||
                                  std::memcmp(sceneDC().constBits(), rest.data(), bytes) != 0))
                changedAt = paint.endNs;
        };
        const qint64 pressedAt = probe.now();
        if (!keys.press(static_cast<xcb_window_t>(frame.winId()), key))
            return -1;
        const bool shown = waitUntil([&] { return changedAt >= 0; }, 2000);
        probe.onPaint = nullptr;
        return shown ? static_cast<double>(changedAt - pressedAt) / 1e6 : -1;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir profileHome;
    qputenv("XDG_CONFIG_HOME", profileHome.path().toLocal8Bit());
    PaintProbe probe(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "tevrin_key_latency_bench: needs an X display (run it under xvfb-run)\n");
        return 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    XKeySender keys;
    if (!keys.ready()) {
        std::fprintf(stderr, "tevrin_key_latency_bench: no second X connection\n");
        return 1;
    }
    std::unique_ptr<CMainFrame> frame = showGameFrame(openField);
    if (!frame)
        return 1;
    probe.watch(&frame->view());
    Latency latency{probe, *frame, keys};

    std::vector<double> smoothOn, smoothOff, undo;
    int failures = 0;
    for (int round = 0; round < rounds; ++round)
        for (const bool smooth : {true, false}) {
            setSmooth(*frame, smooth);
            const double move = latency.measure(keysymLeft);
            const double back = latency.measure(keysymEscape);
            if (move < 0 || back < 0) {
                ++failures;
                continue;
            }
            (smooth ? smoothOn : smoothOff).push_back(move);
            undo.push_back(back);
        }
    probe.watch(nullptr);

    const QSize square = frame->view().size();
    std::printf("key press to the first changed picture, real window on X, view %d x %d, %d rounds\n",
                square.width(), square.height(), rounds);
    std::printf("%-40s %10s %10s %7s\n", "", "median ms", "worst ms", "count");
    const auto row = [](const char* what, const Spread& spread) {
        std::printf("%-40s %10.2f %10.2f %7zu\n", what, spread.median, spread.worst, spread.count);
    };
    const Spread on = spreadOf(smoothOn);
    row("move key, Smooth motion on", on);
    row("move key, Smooth motion off", spreadOf(smoothOff));
    row("Undo (Escape) after the move (baseline)", spreadOf(undo));
    if (failures)
        std::printf("%d measures without a changed picture within 2 s (left out)\n", failures);
    const bool met = on.count > 0 && on.worst <= goalMilliseconds && failures == 0;
    std::printf("goal: with Smooth motion on, every first changed picture within %.0f ms: %s\n", goalMilliseconds,
                met ? "met" : "NOT met");
    frame.reset();
    return met ? 0 : 1;
}
