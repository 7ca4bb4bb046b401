#include "render/scene_cache.h"

#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/lights.h"
#include "render/render_state.h"
#include "render/renderer.h"

SceneInputs currentSceneInputs()
{
    SceneInputs inputs;
    inputs.boardList = boardListVersion();
    inputs.boardSize = playState.boardSize;
    inputs.viewAngle = viewAngle;
    inputs.moveDirection = playState.moveDirection;
    inputs.moveFrame = playState.moveFrame;
    for (int color = 0; color < 3; ++color)
        inputs.moveBlock[static_cast<std::size_t>(color)] = playState.moveBlock[color];
    for (std::size_t i = 0; i < playState.liveBalls.size(); ++i) {
        const Ball& ball = playState.liveBalls[i];
        inputs.balls[i] = {ball.x, ball.y, ball.color};
    }
    inputs.ballsDrawn = ballQuadric != nullptr;
    inputs.blackAndWhite = blackAndWhite;
    inputs.showMarks = showMarks;
    inputs.devicePixels = sceneDevicePixels();
    return inputs;
}

bool SceneFrameCache::showScene()
{
    QImage& picture = sceneDC();
    if (!sceneContextReady()) {
        valid_ = false;
        return false;
    }
    const SceneInputs inputs = currentSceneInputs();
    if (valid_ && inputs == inputs_ && scene_.size() == picture.size()) {
        // Shared, not copied: the texts drawn next detach the picture from the cache.
        picture = scene_;
        return false;
    }
    renderSceneFrame();
    scene_ = picture;
    inputs_ = inputs;
    valid_ = true;
    ++renders_;
    return true;
}
