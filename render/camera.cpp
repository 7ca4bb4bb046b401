#include "render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/moves.h"
#include "platform/scene_context.h"
#include "render/ball_motion.h"
#include "render/board_geometry.h"
#include "render/board_space.h"

namespace {

struct Point {
    double x = 0, y = 0, z = 0;
};

// glRotatef(degrees, axisX, axisY, 0) applied to p, for an axis of length 1 (Rodrigues).
Point tilted(Point p, const MoveTilt& tilt)
{
    const double a = tilt.degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double ux = tilt.axisX, uy = tilt.axisY;
    const double along = ux * p.x + uy * p.y;
    return {p.x * c + uy * p.z * s + ux * along * (1 - c),
            p.y * c - ux * p.z * s + uy * along * (1 - c),
            p.z * c + (ux * p.y - uy * p.x) * s};
}

}  // namespace

double cameraDistance(int boardSize)
{
    if (boardSize <= 0)
        return nearestCameraDistance;
    // A point of eye space (x, y, -depth) lands inside the margin while |x| and |y| stay within
    // reach * depth, where reach is the tangent of half the field of view narrowed by the margin.
    const double halfPicture = scenePixels / 2.0;
    const double reach = std::tan(fieldOfView / 2 * std::numbers::pi / 180) * (1 - boardMarginPixels / halfPicture);
    // A sphere stays inside a side plane of that pyramid while its centre is this much farther
    // in than a point would have to be, per board unit of radius.
    const double sphereSlack = std::sqrt(1 + reach * reach) / reach;

    const double outer = fieldHalf(boardSize) + frameWidth;
    const double ballReach = fieldHalf(boardSize) - halfWall - ballRadius;
    double distance = nearestCameraDistance;
    // The board at rest and at every tilt of every frame of a move in each direction.
    for (int direction = MoveUp; direction <= MoveRight; ++direction)
        for (int frame = 0; frame < moveTicks; ++frame) {
            const MoveTilt tilt = moveTilt(direction, frame);
            for (double sx : {-1.0, 1.0})
                for (double sy : {-1.0, 1.0}) {
                    // The depth that brings each point onto the pyramid's side: its eye depth
                    // is distance - z, its distance off the axis at most reach times that.
                    for (double z : {0.0, wallTop}) {
                        const Point p = tilted({sx * outer, sy * outer, z}, tilt);
                        distance = std::max(distance, p.z + std::max(std::abs(p.x), std::abs(p.y)) / reach);
                    }
                    const Point c = tilted({sx * ballReach, sy * ballReach, ballRadius}, tilt);
                    distance = std::max(distance, c.z + std::max(std::abs(c.x), std::abs(c.y)) / reach
                                                      + ballRadius * sphereSlack);
                }
        }
    return distance;
}
