#pragma once
// Searches on the board of a game record rather than on the game being played: the tools, the
// generator and the checker use them while a game may be on screen. They read nothing of the
// PlayState and write nothing, so they may run on any thread.

#include <cstddef>
#include <optional>

#include "core/board.h"
#include "core/solver.h"

// The balls on a record's start or goal cells, in colour order, as startGame places them.
BallSet startBallsOf(const Game& game);
BallSet goalBallsOf(const Game& game);

// One shortest solution of the record from its start, the one that solveGame finds for the same
// game when it is being played; none when the goal cannot be reached.
std::optional<Solution> solveRecord(const Game& game);

// How many positions the record's start reaches, the start counted: what a search that finds no
// solution has gone through.
std::size_t countReachableOfRecord(const Game& game);
