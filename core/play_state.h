#pragma once
// The game being played: one program-wide PlayState, operated on by the free functions of the
// core and by the play controller. Nothing else keeps a copy of a running play.

#include <cstdint>
#include <string>

#include "core/board.h"
#include "core/moves.h"
#include "core/state_code.h"


struct PlayState {
    // Owned by the puzzle core.
    int boardSize = 0;
    Board board;  // a copy made by startGame, changed in place by the transforms; empty before the first game
    BallSet startBalls{};
    BallSet goalBalls{};  // x, y: the slot's cell; color: the ball that belongs there
    BallSet liveBalls{};
    StateCode startCode = 0;  // kept in step with startBalls
    StateCode goalCode = 0;   // kept in step with goalBalls
    std::int8_t moveBlock[3] = {};  // by colour; written by prepareMove

    // Owned by the play controller, which keeps the play's positions in its history
    // (app/play_history.h).
    MoveDirection moveDirection = MoveNone;  // the move being animated, MoveNone when idle
    std::int8_t moveFrame = 0;               // 0 to 7; 0 when idle
    float moveBetween = 0;                   // 0 to < 1 of the way to the next frame; 0 when idle
    bool playing = true;                     // the clock runs and the win test is armed
    std::int64_t startTime = 0;              // UTC, whole seconds since the epoch
    std::int64_t clockTime = 0;              // last clock reading, taken by painting while playing
    std::string gameName;
    std::string gameKey;
};

extern PlayState playState;

// Releases the played board; harmless when there is none.
void freeBoard();
