#pragma once
// The one off-screen picture of the 3D scene and the one OpenGL context bound to it.
// The picture (sceneDC) is 400 x 400 RGBA, top row first; OpenGL renders into a framebuffer
// object of that size with a 16-bit depth buffer, and each finished frame is read back into the
// picture, where the game's texts are drawn over it before it is copied to the window.
// The context is current only between makeSceneCurrent and releaseSceneContext; between these
// brackets no context is current on the thread.

#include <string>

class QImage;

inline constexpr int scenePixels = 400;

// Makes the context: EGL's surfaceless platform first, then the device platform, then the
// default display; a desktop OpenGL compatibility context; the framebuffer object. Needs no X
// server. Returns false when no context could be had; sceneContextError() then says why in
// one line. Called once; later calls return the first result.
bool createSceneContext();
const std::string& sceneContextError();

// The result of createSceneContext; false before it was called. Without a context the
// brackets and the read-back do nothing.
bool sceneContextReady();

void makeSceneCurrent();
void releaseSceneContext();

// make current ... release, for one block.
class SceneBracket {
public:
    SceneBracket() { makeSceneCurrent(); }
    ~SceneBracket() { releaseSceneContext(); }
    SceneBracket(const SceneBracket&) = delete;
    SceneBracket& operator=(const SceneBracket&) = delete;
};

// Needs the context current: copies the framebuffer into sceneDC, top row first.
void readScenePixels();

// The picture. Exists from the first call on, also when no context could be had (then it
// stays as the last frame left it, or black).
QImage& sceneDC();
