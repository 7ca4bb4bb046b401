#pragma once
// Which move a left click on the board asks for. The diagonals through the centre of the
// view, which is as large as the scene's picture (scenePixels square), cut it into four
// triangles, one per direction.

#include "core/moves.h"

// (x, y) in view pixels, origin at the top-left corner, y downward. A click exactly on a
// diagonal, the centre included, is MoveNone.
MoveDirection moveForClick(int x, int y);
