#pragma once
// What the motion benchmarks need of a real game window on X: the game's own frame (CMainFrame
// with its view, built and shown as the game shows it), the end of every paint of its view
// with whether that paint rendered the scene, key presses sent through the X server to the
// frame's window (as a keyboard's arrive, by a second X connection), and waits that keep the
// event loop running. Header-only: each benchmark is one program.

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "res/menus.h"
#include "tests/app/window_test_access.h"

// The keys the benchmarks press, as X keysyms.
inline constexpr xcb_keysym_t keysymLeft = 0xff51;
inline constexpr xcb_keysym_t keysymRight = 0xff53;
inline constexpr xcb_keysym_t keysymEscape = 0xff1b;  // Undo

// One paint of the view: when its paint event ended (ns on the probe's clock) and whether it
// rendered the 3D scene rather than copying the cached one.
struct ViewPaint {
    qint64 endNs = 0;
    qint64 startNs = 0;
    bool rendered = false;
};

// The application, timing every paint event of one view from inside the event delivery.
class PaintProbe : public QApplication {
public:
    using QApplication::QApplication;

    qint64 now() const { return clock_.nsecsElapsed(); }
    void watch(CGameView* view) { view_ = view; }
    // Called at the end of each paint of the view, before notify returns.
    std::function<void(const ViewPaint&)> onPaint;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!view_ || receiver != view_ || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        ViewPaint paint;
        const long renders = GameViewTestAccess::sceneRenders(*view_);
        paint.startNs = now();
        const bool done = QApplication::notify(receiver, event);
        paint.endNs = now();
        paint.rendered = GameViewTestAccess::sceneRenders(*view_) != renders;
        if (onPaint)
            onPaint(paint);
        return done;
    }

private:
    QElapsedTimer clock_ = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    CGameView* view_ = nullptr;
};

// Runs the event loop until `done` holds or `timeoutMs` passed; whether it held.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for ms milliseconds.
inline void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Key presses sent to a window through the X server: a connection of its own, so that the
// event travels the way a keyboard's does (server, Qt's connection, its event queue).
class XKeySender {
public:
    XKeySender() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        firstKeycode_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        if (!mapping)
            return;
        perKeycode_ = mapping->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        free(mapping);
    }
    ~XKeySender() { xcb_disconnect(connection_); }
    XKeySender(const XKeySender&) = delete;
    XKeySender& operator=(const XKeySender&) = delete;

    bool ready() const { return !xcb_connection_has_error(connection_) && !keysyms_.empty(); }

    // Sends the press and the release of the key to the window and flushes them to the server.
    bool press(xcb_window_t window, xcb_keysym_t keysym)
    {
        const auto found = std::find(keysyms_.begin(), keysyms_.end(), keysym);
        if (found == keysyms_.end() || perKeycode_ == 0)
            return false;
        const auto keycode = static_cast<xcb_keycode_t>(firstKeycode_ + (found - keysyms_.begin()) / perKeycode_);
        for (const uint8_t type : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}}) {
            xcb_key_press_event_t key{};
            key.response_type = type;
            key.detail = keycode;
            key.time = XCB_CURRENT_TIME;
            key.root = root_;
            key.event = window;
            key.child = XCB_NONE;
            key.same_screen = 1;
            xcb_send_event(connection_, 0, window,
                           type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&key));
        }
        return xcb_flush(connection_) > 0;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    int firstKeycode_ = 0;
    int perKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
};

// The game's frame as the game shows it (CGameApp::InitInstance): loaded, placed, active, the
// view holding the keyboard, and exposed. Null, with a message, when that fails.
inline std::unique_ptr<CMainFrame> showGameFrame(const std::string& gameLine)
{
    auto frame = std::make_unique<CMainFrame>(gameLine, nullptr);
    if (!frame->LoadFrame()) {
        std::fprintf(stderr, "no OpenGL context\n");
        return nullptr;
    }
    frame->showPlaced();
    frame->activateWindow();
    frame->view().setFocus();
    if (!waitUntil([&] { return frame->isVisible() && frame->view().hasFocus(); }, 5000)) {
        std::fprintf(stderr, "the window did not get the keyboard\n");
        return nullptr;
    }
    waitFor(300);
    return frame;
}

// The median and the largest of a list of figures, which it sorts; 0 for none.
// Smooth motion on or off through its menu command, as a player switches it.
inline void setSmooth(CMainFrame& frame, bool on)
{
    if (frame.view().motion().smooth() != on)
        frame.sendCommand(ID_OPTIONS_SMOOTH);
}

struct Spread {
    double median = 0;
    double worst = 0;
    std::size_t count = 0;
};

inline Spread spreadOf(std::vector<double>& values)
{
    Spread spread;
    spread.count = values.size();
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    spread.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    spread.worst = values.back();
    return spread;
}
