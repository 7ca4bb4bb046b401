#pragma once
// What the tests and the paint benchmark read of the window classes and the game never asks for:
// the counts of the repaints asked for, the scene's renders, the frame's timer. The classes name
// these structs as friends.

#include <QTimer>

#include "app/game_view.h"
#include "app/main_frame.h"

struct GameViewTestAccess {
    // Updates of the whole view asked for since construction.
    static int repaintRequests(const CGameView& view) { return view.repaintRequests_; }
    // Updates of the clock's strip alone.
    static int clockRepaintRequests(const CGameView& view) { return view.clockRepaintRequests_; }
    // The 3D scene rendered by paints since construction; the other paints copied it.
    static long sceneRenders(const CGameView& view) { return view.sceneCache_.renders(); }
    // The next paint renders the scene afresh: a picture to compare the cached one with.
    static void forgetCachedScene(CGameView& view) { view.sceneCache_.forget(); }
    // Changes of the view's accessible description sent to a screen reader since construction.
    static int descriptionAnnouncements(const CGameView& view) { return view.descriptionAnnouncements_; }
    // A work of the play (a file read, a hint searched) runs off the window's thread.
    static bool working(const CGameView& view) { return view.frontEnd_->working(); }
};

struct MainFrameTestAccess {
    static const QTimer& animationTimer(const CMainFrame& frame) { return frame.animationTimer_; }
    // Status messages sent to a screen reader as alerts since construction.
    static int statusAlerts(const CMainFrame& frame) { return frame.statusAlerts_; }
};
