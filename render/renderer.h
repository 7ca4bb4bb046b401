#pragma once
// The 3D drawing of the game being played. Every call here needs the scene context current
// (platform/scene_context.h) except deleteBallQuadric and renderSceneFrame, which brings its
// own bracket. Rendering reads the game state and never writes it.

// Light 0, the colour material and the ball quadric; once, when the view is created.
void setupLights();

// Compiles the board being played (walls, frame, pits, slots in the current colour mode, and
// the slots' marks while showMarks) into display list boardDisplayList (render/board_space.h),
// replacing what it held.
void buildBoardList();
// Grows with every compile of buildBoardList: equal versions, the same list.
unsigned boardListVersion();

// One whole frame into the framebuffer, at the picture's device pixels: background, camera
// (render/camera.h), view turn, move tilt, the board list and the three balls at their
// animated places.
void drawScene();

// One ball at its animated place, in its colour for the current mode, with its mark facing the
// viewer while showMarks (render/marks.h); drawScene calls it for each ball of liveBalls.
struct Ball;
void drawBall(const Ball& ball);

void deleteBallQuadric();

// The frame as painting wants it: bracket, drawScene, read back into sceneDC, release.
void renderSceneFrame();
