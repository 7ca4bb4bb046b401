#pragma once
// The marks that tell the balls and their slots apart without colour: the letter R, G or B of
// the ball's colour (0 red, 1 green, 2 blue), stroked, drawn on each ball where it faces the
// viewer and on the pit of each slot. Plain data and functions here; the ball list and the
// scene replay them.

#include <array>
#include <vector>

#include "render/palette.h"

// Board units: the height of a letter's strokes' centre lines (the ink stands half a stroke
// beyond them on every side), and the width of its strokes.
inline constexpr double markHeight = 0.11;
inline constexpr double markStroke = 0.017;

// Board units: the longest piece a stroke is cut into, so that a mark laid on a curved surface
// follows it, and how far above the surface the mark lies, so that the depth test shows it.
inline constexpr double markPiece = 0.008;
inline constexpr double markLiftOnBall = 0.003;
inline constexpr double markLiftInPit = 0.002;

struct MarkCorner {
    double x = 0, y = 0;
};

// One piece of a stroke: a flat quadrilateral, counter-clockwise seen from above.
struct MarkQuad {
    std::array<MarkCorner, 4> corners;
};

// The flat mark of a ball colour in board units, centred on the origin, the letter upright
// along +y: strokes of markStroke width cut into pieces of at most markPiece, the two ends of
// every straight stretch carried half a stroke further so that corners close. The ink is
// symmetric about the origin in extent (within a few thousandths of a unit) and covers the
// origin itself. A colour outside 0 ... 2 is marked as colour 0, as palette.h colours it.
const std::vector<MarkQuad>& markQuads(int color);

// The ink for a mark on a surface of that colour: near-black or near-white, whichever stands
// out more by the contrast ratio of their luminances.
Rgb markColor(const Rgb& surface);

// Board units above the tangent plane's foot, along the line from the ball's centre to the
// eye, of a mark's corner at (x, y) across that line: on the sphere of ballRadius +
// markLiftOnBall. 0 beyond that sphere.
double markHeightOnBall(double x, double y);

struct MarkVector {
    double x = 0, y = 0, z = 0;
};

// The directions a ball's mark is laid along, unit and at right angles, in the ball's own
// space: `out` toward the eye, so that the mark sits where the ball faces the viewer and its
// middle on the ball's projected centre; `up` the board's +y as far as it stands across `out`
// (the board's +z when +y points at the eye), so that the letter stands upright on the picture
// while the board is not turned; `across` completes them to the right, as x does to y and z.
struct MarkFrame {
    MarkVector across, up, out;
};
// toEye: from the ball's centre to the eye, of any length but 0.
MarkFrame markFrameFacing(MarkVector toEye);

// Where a mark's corner lies on the ball, from its centre: across and up as the corner's x and
// y, out by markHeightOnBall. Also the unit normal of the sphere there, as its length over
// ballRadius + markLiftOnBall.
MarkVector markOnBall(const MarkFrame& frame, const MarkCorner& corner);

// Board units (negative: below the floor) of the pit's surface at (x, y) from the centre of its
// cell: the bottom at -pitDepth, the slopes rising to the floor at the pit's mouth.
double pitSurface(double x, double y);
