/*
 * Builds the Scene for one paint by copying the fields the picture needs from the play and the
 * options.
 */
#include "app/play_scene.h"

#include "app/display_options.h"
#include "core/play_state.h"

Scene sceneOf(const PlayState& play, const DisplayOptions& options, int devicePixels)
{
    Scene scene;
    scene.board.size = play.boardSize;
    scene.board.cells = play.board;
    scene.board.goalBalls = sceneBalls(play.goalBalls);
    scene.board.blackAndWhite = options.blackAndWhite();
    scene.board.marks = options.marks();
    scene.balls = sceneBalls(play.liveBalls);
    scene.move.direction = play.moveDirection;
    scene.move.frame = play.moveFrame;
    scene.move.between = play.moveBetween;
    // The scene's block size sets the bound, so play.moveBlock must hold at least as many entries,
    // one for each colour index.
    for (std::size_t color = 0; color < scene.move.block.size(); ++color)
        scene.move.block[color] = play.moveBlock[color];
    scene.viewAngle = options.viewAngle();
    scene.devicePixels = devicePixels;
    return scene;
}
