#pragma once
// Searches on the board of a game record instead of the game being played. The moves and the
// solver act on the one PlayState; these swap a record's board in for the time of one search and
// swap the played one back, so a running play never notices (tools, the generator and the
// checker run while a game may be on screen).

#include <optional>

#include "core/board.h"
#include "core/solver.h"

// While it lives, boardSize, board and goalBalls of the PlayState are those of `game`; the
// previous ones come back when it ends. Every other field of the PlayState is left alone.
class RecordOnBoard {
public:
    explicit RecordOnBoard(const Game& game);
    ~RecordOnBoard();
    RecordOnBoard(const RecordOnBoard&) = delete;
    RecordOnBoard& operator=(const RecordOnBoard&) = delete;

    // The record's start, one ball of each colour, in colour order.
    const BallSet& start() const { return start_; }

private:
    int savedSize_;
    Board savedBoard_;
    BallSet savedGoal_;
    BallSet start_;
};

// The balls of a record's start or goal cells, in colour order, as startGame places them.
BallSet startBallsOf(const Game& game);
BallSet goalBallsOf(const Game& game);

// One shortest solution of the record from its start, as solveGame finds it for the same game
// when it is being played; none when the goal cannot be reached. The game being played is
// untouched.
std::optional<Solution> solveRecord(const Game& game);

// How many positions the record's start reaches, the start counted: what a search that finds no
// solution has gone through. The game being played is untouched.
std::size_t countReachableOfRecord(const Game& game);
