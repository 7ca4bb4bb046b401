#pragma once
// The last rendered frame of the 3D scene with the scene it was rendered from. Most paints of
// the view show the same scene as the one before (the clock's second, an expose, a dialog over
// the window): those copy the cached pixels instead of rendering, and the picture is the one a
// fresh render would give, pixel for pixel, because the scene value holds everything drawScene
// draws (render/scene.h).

#include <QImage>

#include "render/scene.h"

class SceneFrameCache {
public:
    // Leaves in sceneDC the picture that renderSceneFrame(scene) would leave there now: rendered
    // when the scene differs from the cached frame's, else copied from it. Returns whether it
    // rendered. Without a scene context it does what renderSceneFrame does: nothing.
    bool showScene(const Scene& scene);
    // The next showScene renders, whatever it finds.
    void forget() { valid_ = false; }
    // Frames rendered by showScene since construction.
    long renders() const { return renders_; }

private:
    QImage scene_;  // shares its pixels with sceneDC until texts are drawn over it
    Scene drawn_;
    // Whether the frame had the ball quadric to draw with. The lights and the quadric's settings
    // are made once when the view is created, so this is the renderer's only state beside the
    // scene that a frame shows; only frames rendered with a context are kept, so the context is
    // not among them.
    bool ballsDrawn_ = false;
    bool valid_ = false;
    long renders_ = 0;
};
