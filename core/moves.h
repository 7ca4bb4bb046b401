#pragma once
// A tilt of the board: every ball steps at most one cell the same way, all in one move.

#include <cstdint>

#include "core/board.h"

// 0 no move (kept while no move is animated); 1 Up (y - 1), 2 Down (y + 1), 3 Left (x - 1),
// 4 Right (x + 1).
using MoveDirection = std::int8_t;
enum : MoveDirection { MoveNone = 0, MoveUp = 1, MoveDown = 2, MoveLeft = 3, MoveRight = 4 };

// Frames of a move: a move's frame runs 0 to moveTicks - 1 while it is animated, and the moment
// that would make it moveTicks applies the move instead. At the normal speed a frame lasts one
// 100 ms tick of the animation timer; drawn smoothly, the moments between frames are drawn too.
inline constexpr int moveTicks = 8;

// Moves the balls of the set on the board being played, direction 1 to 4. A ball stays where
// its cell has no passage that way, or where the cell in front is held by a ball that was
// handled before it; the front ball is handled first, so a row of balls moves as a whole when
// its front ball can move. Reorders the records of the set.
void applyMove(BallSet& balls, MoveDirection direction);

// The same on a board of size n that is not the one being played (a search on a game record,
// which may run on another thread).
void applyMoveOn(const Board& board, int n, BallSet& balls, MoveDirection direction);

// Works out, without moving anything, what applyMove would do to liveBalls, and writes
// moveBlock for the animation: per colour 0 the ball steps, 1 a wall holds it, k + 1 the ball
// in front (whose value is k) holds it. The records of liveBalls are left in the order that
// encoding leaves them; their cells are unchanged.
void prepareMove(BallSet& liveBalls, MoveDirection direction);
