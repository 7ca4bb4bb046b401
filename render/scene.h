#pragma once
// Everything a frame of the 3D scene shows, as one value. drawScene (render/renderer.h) reads
// this and nothing else of the game, so two equal values draw the same picture pixel for pixel:
// a member added here is drawn and compared at once, and the cache of the last frame
// (render/scene_cache.h) cannot miss it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "core/moves.h"

// A ball, or a goal slot, as the scene draws it: its cell and its colour.
struct SceneBall {
    int x = 0;      // column
    int y = 0;      // row
    int color = 0;  // 0 red, 1 green, 2 blue; any other value is drawn as 0
    bool operator==(const SceneBall&) const = default;
};

// The cells and colours of a set of the puzzle, in the set's order; sortKey means nothing here.
inline std::array<SceneBall, 3> sceneBalls(const BallSet& balls)
{
    std::array<SceneBall, 3> scene;
    for (std::size_t i = 0; i < balls.size(); ++i)
        scene[i] = {balls[i].x, balls[i].y, balls[i].color};
    return scene;
}

// What the board's display list holds: the board list is compiled again exactly when this
// differs from the one it was compiled from.
struct SceneBoard {
    int size = 0;  // cells a side; 0 or a board shorter than size * size: nothing is drawn
    Board cells;   // passage bits, cell (x, y) at x + y * size (core/board.h)
    std::array<SceneBall, 3> goalBalls{};  // x, y: a slot's cell; color: the ball that belongs there
    // The colour mode and the marks are the whole scene's (background and balls too); they are
    // kept here because the list is compiled in them.
    bool blackAndWhite = false;  // greys, else colour
    bool marks = false;          // the letters of render/marks.h on the balls and in the slots
    bool operator==(const SceneBoard&) const = default;
};

// The move being animated.
struct SceneMove {
    MoveDirection direction = MoveNone;  // MoveNone (or any value outside 1 ... 4): at rest
    int frame = 0;                       // 0 ... moveTicks - 1; any other frame is drawn as 0
    // By colour: 0 the ball steps; 1 a wall holds it; k + 1 the ball ahead (value k) holds it.
    std::array<std::int8_t, 3> block{};
    // How far the move is from frame to frame + 1, 0 ... < 1: a moment between two frames, drawn
    // by smooth motion (render/ball_motion.h, movePhase); 0 on every frame of a move drawn
    // frame by frame. Any other value is drawn as 0.
    float between = 0;
    bool operator==(const SceneMove&) const = default;
};

struct Scene {
    SceneBoard board;
    std::array<SceneBall, 3> balls{};  // in the order they are drawn
    SceneMove move;
    float viewAngle = 0;  // degrees about the screen's horizontal axis, as glRotatef gets it
    // A side of the picture drawn into: sceneDevicePixels() (platform/scene_context.h) when
    // the frame is rendered, which reads back that many.
    int devicePixels = 0;
    bool operator==(const Scene&) const = default;
};
