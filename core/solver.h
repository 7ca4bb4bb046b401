#pragma once
// Breadth-first search over the positions of a board: the board being played, or any board with
// its slots (a game record's), which touches nothing of the play and may run on another thread.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/board.h"
#include "core/moves.h"

struct Solution {
    std::vector<MoveDirection> moves;  // one shortest sequence; empty when the start is the goal
    std::size_t statesSearched = 0;    // positions taken from the queue
};

// A board that is searched: cells as in Board, size N (3, 5 or 7), and the goal slots.
struct SearchBoard {
    const Board& cells;
    int size = 0;
    BallSet goal{};
};

// One shortest sequence of moves from `from` to the goal, or none when the goal cannot be
// reached. Moves that change nothing are never part of it. Which one: positions are reached in
// breadth-first order with the moves tried Up, Down, Left, Right from each, and a position keeps
// the first it was reached from. statesSearched counts the positions such a search takes from
// its queue up to the goal, the goal included. A board is at most 8 x 8; a search on a larger
// one, or on no board (size 0), finds nothing. Each thread keeps the search's tables for its
// next search: about a megabyte after a 7 x 7 one.
std::optional<Solution> solveOn(const SearchBoard& board, const BallSet& from);
// How many positions can be reached from `from`, the start counted.
std::size_t countReachableOn(const SearchBoard& board, const BallSet& from);

// The same on the board being played, toward goalBalls.
std::optional<Solution> solveFrom(const BallSet& from);
// The same from startBalls.
std::optional<Solution> solveGame();
std::size_t countReachable(const BallSet& from);
