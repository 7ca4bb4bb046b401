/*
 * Keeps the last rendered frame and hands it back to sceneDC while the scene, the picture's size
 * and the presence of the ball quadric are unchanged.
 */
#include "render/scene_cache.h"

#include "platform/scene_context.h"
#include "render/lights.h"
#include "render/renderer.h"

bool SceneFrameCache::showScene(const Scene& scene)
{
    QImage& picture = sceneDC();
    // A frame kept from before the context went must not be shown later.
    if (!sceneContextReady()) {
        valid_ = false;
        return false;
    }
    const bool ballsDrawn = ballQuadric != nullptr;
    if (valid_ && scene == drawn_ && ballsDrawn == ballsDrawn_ && scene_.size() == picture.size()) {
        // Shared, not copied: the texts drawn next detach the picture from the cache.
        picture = scene_;
        return false;
    }
    renderSceneFrame(scene);
    scene_ = picture;
    drawn_ = scene;
    ballsDrawn_ = ballsDrawn;
    valid_ = true;
    ++renders_;
    return true;
}
