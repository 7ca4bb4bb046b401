#pragma once
// Mirrors and the quarter turn of the game being played. The game's record in the list is never
// transformed; the play controller re-encodes its history with the ball transforms.

#include "core/board.h"

// Ball transforms: change x and y of the three records in place; colour, sortKey and the order
// of the records are untouched. N is the board being played.
void flipBallsX(BallSet& balls);   // y -> N - 1 - y: top and bottom exchanged
void flipBallsY(BallSet& balls);   // x -> N - 1 - x: left and right exchanged
void rotateBalls(BallSet& balls);  // (x, y) -> (N - 1 - y, x): a quarter turn clockwise

// Game transforms: the board in place with its passage bits re-mapped (both invariants kept),
// liveBalls, startBalls, goalBalls, and startCode and goalCode re-encoded. The board size must
// be odd, as every size in use is.
void flipX();
void flipY();
void rotate();
