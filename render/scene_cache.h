#pragma once
// The last rendered frame of the 3D scene with everything it was rendered from. Most paints of
// the view show the same scene as the one before (the clock's second, an expose, a dialog
// over the window): those copy the cached pixels instead of rendering, and the picture is the
// one a fresh render would give, pixel for pixel, because every input of drawScene is part of
// the comparison.

#include <QImage>
#include <array>
#include <cstdint>

// Everything drawScene reads, as it reads it. The lights and the ball quadric's settings are
// made once when the view is created, so they are not inputs of a frame.
// Only frames rendered with a context are compared, so the context is not among them.
struct SceneInputs {
    unsigned boardList = 0;  // boardListVersion() of the compiled board, walls, slots and their marks
    int boardSize = 0;       // the camera's distance
    float viewAngle = 0;     // degrees; compared exactly, as glRotatef gets it
    int moveDirection = 0;
    int moveFrame = 0;
    std::array<std::int8_t, 3> moveBlock{};
    // Each ball's column, row and colour, in the order drawScene draws them.
    std::array<std::array<int, 3>, 3> balls{};
    bool ballsDrawn = false;  // the ball quadric exists
    bool blackAndWhite = false;
    bool showMarks = false;
    int devicePixels = 0;  // of the picture, a side
    bool operator==(const SceneInputs&) const = default;
};

// The inputs of a frame rendered now.
SceneInputs currentSceneInputs();

class SceneFrameCache {
public:
    // Leaves in sceneDC the scene that renderSceneFrame would leave there now: rendered when
    // an input changed since the cached frame, else copied from it. Returns whether it
    // rendered. Without a scene context it does what renderSceneFrame does: nothing.
    bool showScene();
    // The next showScene renders, whatever it finds.
    void forget() { valid_ = false; }
    // Frames rendered by showScene since construction.
    long renders() const { return renders_; }

private:
    QImage scene_;  // shares its pixels with sceneDC until texts are drawn over it
    SceneInputs inputs_;
    bool valid_ = false;
    long renders_ = 0;
};
