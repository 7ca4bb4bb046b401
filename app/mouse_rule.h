#pragma once
// Which move a left click on the board asks for. The diagonals through the centre of the
// picture's square, which is also the view's centre, cut the view into four triangles, one per
// direction.

#include "core/moves.h"

// (x, y) in pixels of the 400 x 400 layout of the picture (app/picture_square.h maps a view
// pixel there), origin at the top-left corner, y downward. A click exactly on a
// diagonal, the centre included, is MoveNone.
MoveDirection moveForClick(int x, int y);

// A press on a window that is not the active one, or that became active only this moment
// (the window manager activates a window on the very press that reaches it), brings the window
// to the front and nothing more; the next click tilts.
inline constexpr long long activationPressMs = 250;
bool pressOnlyActivates(bool windowActive, long long msSinceActivation);
