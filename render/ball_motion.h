#pragma once
// Where the animation puts the board and the balls: pure functions of the move and the board's
// size, so that the drawing only replays what they say.

#include <array>

#include "core/moves.h"
#include "render/scene.h"

// Indexed by a move's frame 0 ... moveTicks - 1.
extern const std::array<float, moveTicks> moveEase;     // fraction of a cell travelled by a free ball
extern const std::array<float, moveTicks> tiltProfile;  // fraction of the full tilt of 10 degrees

// A held ball springs back over the second half of the move, from this frame on.
inline constexpr int bounceFrom = moveTicks / 2;
// Indexed by the move's frame - bounceFrom: fraction of a cell drawn back.
extern const std::array<float, moveTicks - bounceFrom> bounceBack;

// How far a ball has rolled along the move, board units, at a frame of the move. blockValue is
// the ball's block (SceneMove::block): 0 the ball steps; 1 a wall holds it; k + 1 the ball
// ahead (value k) holds it. A held ball rolls up to its obstacle (0.007 to a wall, 0.034 more
// per ball in the queue), then springs back from frame bounceFrom on, never past its cell
// centre. Frames outside 0 ... moveTicks - 1 count as frame 0.
float ballOffset(int moveFrame, int blockValue);

// The same at any moment of the move: phase counts frames, 0 to moveTicks, so that phase 2.5 is
// half way from frame 2 to frame 3. A whole phase gives exactly ballOffset of that frame; between
// two frames the offset follows a monotone cubic through the frames' offsets, so it stays between
// its two neighbours and rises or falls where they do. At phase moveTicks the move is done (a free
// ball a whole cell on, a held one back on its centre), which the last stretch runs into. A phase
// outside 0 ... moveTicks (or not a number) counts as frame 0.
float ballOffsetAt(float phase, int blockValue);

inline constexpr double ballRadius = 0.108;

struct BallCentre {
    double x = 0, y = 0, z = 0;
};

// A ball's centre in board space on a board of boardSize cells a side: its cell's centre, moved
// along the move's direction by its ballOffset for the block of its colour, at z = ballRadius so
// that it rests on the floor plane. With direction MoveNone (or any value outside 1 ... 4) every
// ball sits at its cell centre, whatever the frame and the blocks say.
// The moment between frames is the move's `between`.
BallCentre ballCentre(const SceneBall& ball, int boardSize, const SceneMove& move);

// Where the move stands, in frames: its frame plus its between. A frame outside 0 ...
// moveTicks - 1 counts as 0, and so does a between outside [0, 1).
float movePhase(const SceneMove& move);

// The tilt of the board during a move: glRotatef(degrees, axisX, axisY, 0). The edge the
// balls roll toward dips away from the viewer. No move, no tilt (degrees 0).
struct MoveTilt {
    float degrees = 0;
    float axisX = 0, axisY = 0;
};
MoveTilt moveTilt(int moveDirection, int moveFrame);
// The tilt at any moment, phase as for ballOffsetAt: exactly moveTilt's at a whole phase, a
// monotone cubic through the frames' tilts between them, back to none at phase moveTicks.
MoveTilt moveTiltAt(int moveDirection, float phase);
