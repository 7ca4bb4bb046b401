#pragma once
// Which move a left click on the board asks for. The diagonals through the centre of the
// view, which is as large as the scene's picture (scenePixels square), cut it into four
// triangles, one per direction.

#include "core/moves.h"

// (x, y) in view pixels, origin at the top-left corner, y downward. A click exactly on a
// diagonal, the centre included, is MoveNone.
MoveDirection moveForClick(int x, int y);

// A press on a window that is not the active one, or that became active only this moment
// (the window manager activates a window on the very press that reaches it), brings the window
// to the front and nothing more; the next click tilts.
inline constexpr long long activationPressMs = 250;
bool pressOnlyActivates(bool windowActive, long long msSinceActivation);
