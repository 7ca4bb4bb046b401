#include "app/mouse_rule.h"

MoveDirection moveForClick(int x, int y)
{
    const int dx = x - 200;
    const int dy = y - 200;
    // Strict comparisons: at most one holds, and none on a diagonal.
    if (dy < dx && dy < -dx)
        return MoveUp;
    if (dy > dx && dy > -dx)
        return MoveDown;
    if (dx < dy && dx < -dy)
        return MoveLeft;
    if (dx > dy && dx > -dy)
        return MoveRight;
    return MoveNone;
}
