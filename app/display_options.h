#pragma once
// The Options menu's effects on the play and on the display settings, without any window:
// the colour mode with its profile value "game"/"bw", the mirrors and the quarter turn of the
// play with its whole history, and the hidden turn of the view.

#include <functional>

#include "core/board.h"

// The colour mode stored in the profile: black and white when "game"/"bw" is not 0.
bool storedBlackAndWhite();

// Color (false) or Black && white (true). When that mode is already on, nothing at all happens
// and false is returned; otherwise blackAndWhite changes, the board list is recompiled (the
// callback), the choice is stored as 0 or 1, and true is returned.
bool chooseColorMode(bool blackAndWhiteWanted, const std::function<void()>& recompile);

// Transforms the play: the board with its balls, slots and codes (boardTransform), and every
// entry of the history re-encoded with the matching ballTransform, in place and in order.
// Refused while a move is animated: then nothing changes and false is returned.
bool transformPlay(void (*boardTransform)(), void (*ballTransform)(BallSet&));

// Degrees added to viewAngle by each turn command; no limit and no wrap.
inline constexpr float viewTurnStep = 15.0f;
void turnView();
