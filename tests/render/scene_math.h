#pragma once
// What the camera of the scene makes of a point of board space, worked out on the CPU from
// the projection the scene is drawn with: gluPerspective(50, 1, 0.1, 10), a viewport of the
// picture's device pixels (400 x 400 at a scale of 1), the board 2 units in front of the eye
// unless the camera stands back for a large board, light 0 from the viewer.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "render/palette.h"
#include "tests/render/rgb_print.h"

struct Point {
    double x = 0, y = 0, z = 0;
};

// glRotatef(degrees, ax, ay, az) applied to p; the axis is normalised as OpenGL does.
inline Point rotated(Point p, double degrees, double ax, double ay, double az)
{
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (length == 0)
        return p;
    ax /= length, ay /= length, az /= length;
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double along = ax * p.x + ay * p.y + az * p.z;
    // Rodrigues: p cos a + (u x p) sin a + u (u . p)(1 - cos a).
    return {p.x * c + (ay * p.z - az * p.y) * s + ax * along * (1 - c),
            p.y * c + (az * p.x - ax * p.z) * s + ay * along * (1 - c),
            p.z * c + (ax * p.y - ay * p.x) * s + az * along * (1 - c)};
}

// Eye space of a board point, after the tilt (degrees about (ax, ay, 0)) and the camera at
// `distance` board units from the board's plane.
inline Point eyeOf(Point board, double tiltDegrees = 0, double ax = 0, double ay = 0, double distance = 2)
{
    Point p = rotated(board, tiltDegrees, ax, ay, 0);
    p.z -= distance;
    return p;
}

// The picture's pixel coordinates (top row first, fractional) of an eye-space point.
struct PicturePoint {
    double column = 0, row = 0;
};
// `pixels`: the picture's side in device pixels.
inline PicturePoint pictureOf(Point eye, double pixels = 400)
{
    const double f = 1 / std::tan(25 * std::numbers::pi / 180);
    const double ndcX = f * eye.x / -eye.z;
    const double ndcY = f * eye.y / -eye.z;
    const double half = pixels / 2;
    return {(ndcX + 1) * half, pixels - (ndcY + 1) * half};
}

// The lit colour, 0 ... 255 per channel, of a surface of colour c (ambient and diffuse
// reflectance through the colour material) with eye-space normal n: the light model's global
// ambient 0.2 and light 0's ambient 0.2, plus its diffuse 0.8 from the viewer's direction.
struct Pixel {
    int r = 0, g = 0, b = 0;
};
inline Pixel litColor(const Rgb& c, Point normal)
{
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    const double facing = std::max(0.0, normal.z / length);
    const double scale = 0.2 + 0.2 + 0.8 * facing;
    auto channel = [scale](float v) { return int(std::lround(std::min(1.0, v * scale) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}
