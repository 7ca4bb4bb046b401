#pragma once
// The one off-screen picture of the 3D scene and the one OpenGL context bound to it.
// The picture (sceneDC) is a square laid out in 400 x 400 logical pixels, RGBA, top row first,
// drawn at the device pixels of the square it fills on the screen: 400 x 400 for the first size
// of the view at a scale of 1, 800 x 800 at 2 or in a view twice as large. OpenGL renders
// into a framebuffer object of the picture's device size with a 16-bit depth buffer, and each
// finished frame is read back into the picture, where the game's texts are drawn over it before
// it is copied to the window.
// The context is current only between makeSceneCurrent and releaseSceneContext; between these
// brackets no context is current on the thread.
//
// Mesa's software renderer, llvmpipe, reads the number of its rasteriser threads from
// LP_NUM_THREADS once per process, when a display is initialised, and by default starts one per
// processor (16 at most). For a picture this small the threads cost more than they save, so
// createSceneContext sets the variable to rendererThreadChoice while it initialises displays,
// unless the player has set it: a value of the player's, even an empty or odd one, is left as it
// is. Afterwards the variable is unset again, so programs the game starts (the web browser) get
// the environment the game was given. Other drivers ignore the variable.

#include <optional>
#include <string>

#include "platform/outcome.h"

class QImage;

// Logical pixels on a side of the picture's layout (texts, arrow, camera margin): the first
// size of the view, and its smallest.
inline constexpr int scenePixels = 400;

// The most device pixels on a side the picture is ever drawn at (a colour buffer of 64 MB):
// a larger square on the screen shows the picture scaled up, never a cut one.
inline constexpr int sceneDevicePixelsMax = 4096;

// The scales of screens the picture follows, device pixels per logical pixel. A scale outside
// them is drawn at the nearest one (NaN at 1).
inline constexpr double sceneScaleMin = 1.0;
inline constexpr double sceneScaleMax = 4.0;

// Device pixels on a side of the picture at a scale: scenePixels x scale, rounded to whole
// pixels (500 at 1.25, 600 at 1.5).
int sceneDevicePixelsFor(double scale);

// Device pixels on a side of the picture that fills a square of `side` logical pixels on a
// screen of that scale: side x scale, rounded, the scale as sceneDevicePixelsFor takes it,
// within scenePixels ... sceneDevicePixelsMax (a side below 1 counts as 1). At a side of
// scenePixels it is sceneDevicePixelsFor(scale).
int sceneDevicePixelsForSquare(int side, double scale);

// Sizes the picture to `pixels` a side (within scenePixels ... sceneDevicePixelsMax): a fresh
// black picture when the size changes, its devicePixelRatio the device size over scenePixels,
// so that its layout stays 400 x 400 logical pixels at any size. The framebuffer object follows
// at once inside a bracket, else at the next bracket. The picture starts at scenePixels.
void setSceneDevicePixels(int pixels);

// setSceneDevicePixels(sceneDevicePixelsFor(scale)): the picture of the first size of the view.
void setSceneScale(double scale);

// Device pixels on a side of the picture (and of the framebuffer object once a bracket opened).
int sceneDevicePixels();

// The renderer's thread variable and the value the game gives it: "0" renders on the calling
// thread. Chosen by bench/frame_bench.cpp, which measures a whole 400 x 400 frame under each
// setting.
inline constexpr const char* rendererThreadVariable = "LP_NUM_THREADS";
inline constexpr const char* rendererThreadChoice = "0";

// What to set rendererThreadVariable to, given its value now (null when it is not in the
// environment): rendererThreadChoice when it is unset, nothing when it is set to anything.
std::optional<std::string> rendererThreadSetting(const char* current);

// Makes the context: EGL's surfaceless platform first, then the device platform, then the
// default display; a desktop OpenGL compatibility context; the framebuffer object. Needs no X
// server. Sets the renderer's thread variable around the initialisation as said above. Fails
// when no context could be had, saying why in one line. Made once; later calls give the first
// result again.
Outcome createSceneContext();

// Begins createSceneContext's work on a thread of its own and returns at once, so that the
// driver loads (tens of milliseconds with llvmpipe) while the program builds its window;
// createSceneContext then waits for it and gives its result. The context is left current on
// no thread. Does nothing once the context was begun or made. Call it from the thread that
// later calls createSceneContext, and change no environment variable between the two calls:
// Mesa reads the environment on the other thread meanwhile.
void startSceneContext();

// Whether createSceneContext made the context; false before it was called. Without a context
// the brackets and the read-back do nothing.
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
// stays as the last frame left it, or black). A change of scale replaces its contents; the
// reference stays valid.
QImage& sceneDC();
