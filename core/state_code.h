#pragma once
// One number for the position of the three balls on the board being played.

#include <cstdint>

#include "core/board.h"

// code = cell(red) + cell(green) * N^2 + cell(blue) * N^4 with cell = x + N * y: each ball is one
// digit in base N^2, red the lowest. Meaningful only with the N of the board it was made on;
// codes are never kept across games. Code 0 (all balls on (0, 0)) never arises in play.
using StateCode = std::uint32_t;

// N^6 for the board being played: 729, 15625 or 117649.
int stateCount();

// Returns the code of the set. Reorders the set (blue, green, red) and overwrites its sortKey
// fields; the cells and colours of the balls are unchanged.
StateCode encodeState(BallSet& balls);

// Overwrites x, y and color of all three records: afterwards they stand red, green, blue.
// sortKey is left as it was.
void decodeState(StateCode code, BallSet& balls);

// The same for a board of size n that is not the one being played (a search on a game record,
// which may run on another thread).
int stateCountOf(int n);
StateCode encodeStateOf(int n, BallSet& balls);
void decodeStateOf(int n, StateCode code, BallSet& balls);
