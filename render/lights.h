#pragma once
// Renderer state made by setupLights (declared in render/renderer.h).

class GLUquadric;

// The sphere tessellator of the balls, with GLU's defaults: filled, smooth normals pointing
// outward. Null before setupLights and after deleteBallQuadric.
extern GLUquadric* ballQuadric;

// Unit normal of a pit slope, which drops pitDepth over a run of pitSlopeRun board units
// (render/board_space.h): the part across the slope toward the pit's middle, and the part up
// out of the board.
struct PitSlopeNormal {
    float horizontal = 0;
    float vertical = 0;
};

// Computed in double and rounded to float once: 0.290007 and 0.957024.
PitSlopeNormal computePitSlopeNormal();

// Holds computePitSlopeNormal() from program start, so that the board's geometry can be built
// (and tested) before any context exists; setupLights sets it again.
extern PitSlopeNormal pitSlopeNormal;
