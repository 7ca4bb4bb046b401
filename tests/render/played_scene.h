#pragma once
// The scene of the board being played, for the tests and benchmarks of the renderer that set a
// play up with the puzzle's own functions (startLevelLayout, playOpenBoard, prepareMove) and
// then draw it.

#include <cstddef>

#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/scene.h"

// What the player chooses beside the play.
struct SceneLook {
    bool blackAndWhite = false;
    bool marks = false;
    float viewAngle = 0;  // degrees
};

// playState's board, slots, balls and move in that look, at the picture's device pixels now.
inline Scene playedScene(const SceneLook& look = {})
{
    Scene scene;
    scene.board = {playState.boardSize, playState.board, sceneBalls(playState.goalBalls), look.blackAndWhite,
                   look.marks};
    scene.balls = sceneBalls(playState.liveBalls);
    scene.move.direction = playState.moveDirection;
    scene.move.frame = playState.moveFrame;
    for (std::size_t color = 0; color < 3; ++color)
        scene.move.block[color] = playState.moveBlock[color];
    scene.viewAngle = look.viewAngle;
    scene.devicePixels = sceneDevicePixels();
    return scene;
}
