#pragma once
// Mirrors and the quarter turn of the game being played. The game's record in the list is never
// transformed; the play controller re-encodes its history with the ball transforms.

#include <vector>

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

// The ways the transforms can show a game: the board as it is and after one, two and three
// quarter turns, then the same after flipX. Y-flip is among them: it is X-flip and a half turn.
inline constexpr int gameFormCount = 8;

// The game record seen in each of those ways, in that order, the first as it is: board and
// positions transformed as flipX and rotate transform a play of it; no name, no records, mask 0
// (a built-in level's board is its layout as listed). One game is a mirror image or a turn of
// another exactly when the board and positions of a form equal the other's. Reads nothing of
// the game being played.
std::vector<Game> gameForms(const Game& game);
