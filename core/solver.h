#pragma once
// Breadth-first search over the positions of the board being played.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/board.h"
#include "core/moves.h"

struct Solution {
    std::vector<MoveDirection> moves;  // one shortest sequence; empty when the start is the goal
    std::size_t statesSearched = 0;    // positions taken from the queue
};

// One shortest sequence of moves from `from` to goalBalls on the board being played, or none
// when the goal cannot be reached. Moves that change nothing are never part of it.
std::optional<Solution> solveFrom(const BallSet& from);

// The same from startBalls.
std::optional<Solution> solveGame();

// How many positions can be reached from `from`, the start counted.
std::size_t countReachable(const BallSet& from);
