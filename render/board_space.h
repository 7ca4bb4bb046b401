#pragma once
// Board space and the measures of the board in it, shared by the board's geometry, the balls'
// motion and the lights.
//
// Board space: x to the right, y up the screen, z toward the viewer, in board units; the field
// of N x N cells is centred on the origin. The floor lies at z = 0, the tops of the frame and
// the walls at z = wallTop, the pit bottoms at z = -pitDepth.

inline constexpr double cellWidth = 0.25;  // board units; also the step of a ball per move
inline constexpr double wallTop = 0.15;    // board units above the floor: frame and wall tops
inline constexpr double pitDepth = 0.025;  // board units below the floor: every pit's bottom
// Board units across a pit's slope, from its mouth at the floor to the edge of its bottom.
inline constexpr double pitSlopeRun = 0.0825;
// Board units: half a wall's thickness. The frame's inner face stands this far inside the
// field's edge, so no ball's centre comes nearer the edge than halfWall + ballRadius.
inline constexpr double halfWall = 0.01;
// Board units from the field's edge to the frame's outer edge.
inline constexpr double frameWidth = 0.05;

// The display list that holds the compiled board. Fixed rather than generated: every compile
// replaces what it holds, and the scene calls it by this number.
inline constexpr unsigned boardDisplayList = 1;
