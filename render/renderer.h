#pragma once
// The 3D drawing of a scene (render/scene.h). Every call here needs the scene context current
// (platform/scene_context.h) except deleteBallQuadric and renderSceneFrame, which brings its
// own bracket. Drawing reads the scene it is given and nothing else of the game.

struct Scene;
struct SceneBoard;

// Light 0, the colour material and the ball quadric; once, when the view is created.
void setupLights();

// Makes display list boardDisplayList (render/board_space.h) hold this board: its walls,
// frame, pits and slots in its colour mode, with the slots' marks while it has marks. Compiles
// only when the board differs from the one the list was last compiled from, and returns whether
// it compiled; drawScene calls it, so nothing else need.
bool updateBoardList(const SceneBoard& board);
// Compiles of the board list in this run: a board shown again costs no compile.
long boardListCompiles();

// One whole frame into the framebuffer, at the scene's device pixels: background, camera
// (render/camera.h), view turn, move tilt, the board list and the three balls at their
// animated places, each with its mark facing the viewer while the board has marks. The balls
// are drawn only once setupLights has made their quadric.
void drawScene(const Scene& scene);

void deleteBallQuadric();

// The frame as painting wants it: bracket, drawScene, read back into sceneDC, release.
// Without a scene context it does nothing.
void renderSceneFrame(const Scene& scene);
