#pragma once
// The Options menu's effects on the display settings, without any window: the colour mode with
// its profile value "game"/"bw", the marks with "game"/"marks", and the hidden turn of the view.
// (The mirrors and the quarter turn change the play itself and are the play controller's.)

#include <functional>


// The colour mode stored in the profile: black and white when "game"/"bw" is not 0.
bool storedBlackAndWhite();

// Color (false) or Black && white (true). When that mode is already on, nothing at all happens
// and false is returned; otherwise blackAndWhite changes, the board list is recompiled (the
// callback), the choice is stored as 0 or 1, and true is returned.
bool chooseColorMode(bool blackAndWhiteWanted, const std::function<void()>& recompile);

// The marks stored in the profile: shown when "game"/"marks" is not 0; off when nothing is stored.
bool storedMarks();

// Marks on (true) or off. When they already are, nothing at all happens and false is returned;
// otherwise showMarks changes, the board list is recompiled (the callback: it holds the slots'
// marks), the choice is stored as 0 or 1, and true is returned.
bool chooseMarks(bool marksWanted, const std::function<void()>& recompile);

// True once per profile: the first start of the game on it, which is then recorded as
// "game"/"started" = 1. A profile that cannot be written counts as started before, so that the
// greeting does not come at every start.
bool firstStartOfProfile();

// Degrees added to viewAngle by each turn command; no limit and no wrap.
inline constexpr float viewTurnStep = 15.0f;
void turnView();
