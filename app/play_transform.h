#pragma once
// The three ways the Options menu mirrors or turns the play, as plain operations on the board
// being played and on the positions of its history.

#include "core/state_code.h"

enum class PlayTransform {
    FlipX,   // top and bottom exchanged
    FlipY,   // left and right exchanged
    Rotate,  // a quarter turn clockwise
};

// Mirrors or turns the board being played with its slots, its ball sets and their codes.
void transformBoard(PlayTransform kind);
// The code of the same balls after the transform: the position on the transformed board.
StateCode transformedPosition(PlayTransform kind, StateCode position);
