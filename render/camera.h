#pragma once
// The scene's camera: a perspective looking down the z axis of board space at the board's
// centre, and how far back it stands so that the whole board stays in the picture.

// Vertical field of view, degrees; the picture is square, so the horizontal one is the same.
inline constexpr double fieldOfView = 50;
// Board units from the eye: the near and far clipping planes.
inline constexpr double nearPlane = 0.1;
inline constexpr double farPlane = 10;

// Board units from the eye to the board's plane (z = 0) on every board that fits at this
// distance: 3 x 3 and 5 x 5 always do.
inline constexpr double nearestCameraDistance = 2;

// Logical pixels of the 400 x 400 picture kept clear of the board on each side when the
// camera has to stand back.
inline constexpr double boardMarginPixels = 4;

// Board units from the eye to the board's plane for a board of boardSize cells a side: the
// nearest distance, or farther when the frame or a ball would otherwise come within
// boardMarginPixels of the picture's edge at any tilt a move draws (render/ball_motion.h).
// The view turn (Scene::viewAngle) is not taken into account. Worked out from the geometry
// alone: the frame's corners at the floor and at the wall tops, and a ball of ballRadius
// touching the frame's inner face in each corner of the field. Sizes of 0 or less give the
// nearest distance.
double cameraDistance(int boardSize);
