#pragma once
// Renderer state made by setupLights (declared in render/renderer.h).

class GLUquadric;

// The sphere tessellator of the balls, with GLU's defaults: filled, smooth normals pointing
// outward. Null before setupLights and after deleteBallQuadric.
extern GLUquadric* ballQuadric;

// Slices around and stacks from pole to pole of a ball's sphere: 1,200 triangles.
inline constexpr int ballSlices = 30;
inline constexpr int ballStacks = 20;

// The display list of one ball's sphere, ballRadius about the origin, as gluSphere draws it with
// ballQuadric; compiled by setupLights. Fixed, as the board's list 1 is: a name generated
// before the board is first compiled could be 1 itself. Every face stays, the back ones too:
// culling them changes a pixel here and there on a ball's rim, where the 16-bit depth of the
// back face ties with the front's and the back face, drawn first, keeps the pixel.
inline constexpr unsigned ballDisplayList = 2;

// How the scene draws a ball's sphere: from ballDisplayList (the game's way), or tessellated
// anew by gluSphere with every face drawn, the way the list replaced. The two pictures are the
// same pixel for pixel; the second way stays so that a test can hold them side by side.
enum class BallSphereDrawing { CompiledList, Tessellated };
extern BallSphereDrawing ballSphereDrawing;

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
