#include "app/mouse_rule.h"

#include "platform/scene_context.h"

namespace {

// The view shows the scene's picture pixel for pixel, so its centre is the picture's.
constexpr int viewCentre = scenePixels / 2;

}  // namespace

MoveDirection moveForClick(int x, int y)
{
    const int dx = x - viewCentre;
    const int dy = y - viewCentre;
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

bool pressOnlyActivates(bool windowActive, long long msSinceActivation)
{
    return !windowActive || (msSinceActivation >= 0 && msSinceActivation < activationPressMs);
}
