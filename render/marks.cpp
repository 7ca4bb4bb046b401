#include "render/marks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "render/ball_motion.h"
#include "render/board_space.h"

namespace {

// The letters are drawn in glyph units: the centre lines run from y = -1 to y = 1.
constexpr double glyphUnit = markHeight / 2;

using Polyline = std::vector<MarkCorner>;

// Appends the points of an elliptic arc about (cx, cy), from one angle to the other in degrees
// (counter-clockwise when `to` is the larger), at most 15 degrees apart, both ends included.
void appendArc(Polyline& line, double cx, double cy, double rx, double ry, double from, double to)
{
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 15));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
        line.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

Polyline joined(std::initializer_list<MarkCorner> points) { return Polyline(points); }

// Stem, bowl and leg of an R; an open ring with its bar for a G; stem and two bowls for a B.
// Each letter reaches from x = -0.55 to 0.55 and crosses the origin.
std::vector<Polyline> letterStrokes(int color)
{
    switch (color) {
    case 1: {
        Polyline arc;
        appendArc(arc, 0, 0, 0.55, 1, 40, 360);
        arc.push_back({0, 0});
        return {arc};
    }
    case 2: {
        Polyline upper = joined({{-0.55, -1}, {-0.55, 1}, {0, 1}});
        appendArc(upper, 0, 0.5, 0.5, 0.5, 90, -90);
        upper.push_back({-0.55, 0});
        Polyline lower = joined({{-0.55, 0}, {0.05, 0}});
        appendArc(lower, 0.05, -0.5, 0.5, 0.5, 90, -90);
        lower.push_back({-0.55, -1});
        return {upper, lower};
    }
    default: {
        Polyline stemAndBowl = joined({{-0.55, -1}, {-0.55, 1}, {0.05, 1}});
        appendArc(stemAndBowl, 0.05, 0.5, 0.5, 0.5, 90, -90);
        stemAndBowl.push_back({-0.55, 0});
        return {stemAndBowl, joined({{-0.1, 0}, {0.5, -0.92}})};
    }
    }
}

// Every edge of the polylines, carried half a stroke beyond both its ends and cut into equal
// pieces of at most markPiece.
std::vector<MarkQuad> strokeQuads(const std::vector<Polyline>& strokes)
{
    const double half = markStroke / 2;
    std::vector<MarkQuad> quads;
    for (const Polyline& line : strokes)
        for (std::size_t i = 1; i < line.size(); ++i) {
            const double ax = line[i - 1].x * glyphUnit, ay = line[i - 1].y * glyphUnit;
            const double bx = line[i].x * glyphUnit, by = line[i].y * glyphUnit;
            const double length = std::hypot(bx - ax, by - ay);
            if (length == 0)
                continue;
            const double ux = (bx - ax) / length, uy = (by - ay) / length;
            const double nx = -uy * half, ny = ux * half;
            const double sx = ax - ux * half, sy = ay - uy * half;
            const double span = length + markStroke;
            const int pieces = static_cast<int>(std::ceil(span / markPiece));
            for (int k = 0; k < pieces; ++k) {
                const double p = span * k / pieces, q = span * (k + 1) / pieces;
                const MarkCorner from{sx + ux * p, sy + uy * p}, to{sx + ux * q, sy + uy * q};
                quads.push_back(MarkQuad{{MarkCorner{from.x - nx, from.y - ny}, MarkCorner{to.x - nx, to.y - ny},
                                          MarkCorner{to.x + nx, to.y + ny}, MarkCorner{from.x + nx, from.y + ny}}});
            }
        }
    return quads;
}

// Relative luminance of an sRGB colour, 0 black ... 1 white.
double luminance(const Rgb& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Rgb& a, const Rgb& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

const std::vector<MarkQuad>& markQuads(int color)
{
    static const std::array<std::vector<MarkQuad>, 3> marks = {
        strokeQuads(letterStrokes(0)), strokeQuads(letterStrokes(1)), strokeQuads(letterStrokes(2))};
    return marks[color >= 0 && color < 3 ? static_cast<std::size_t>(color) : 0];
}

Rgb markColor(const Rgb& surface)
{
    constexpr Rgb dark{0.05f, 0.05f, 0.05f};
    constexpr Rgb light{0.95f, 0.95f, 0.95f};
    return contrast(surface, dark) >= contrast(surface, light) ? dark : light;
}

double markHeightOnBall(double x, double y)
{
    const double radius = ballRadius + markLiftOnBall;
    return std::sqrt(std::max(0.0, radius * radius - x * x - y * y));
}

namespace {

MarkVector unit(MarkVector v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double dot(MarkVector a, MarkVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

MarkVector cross(MarkVector a, MarkVector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

MarkFrame markFrameFacing(MarkVector toEye)
{
    const MarkVector out = unit(toEye);
    // Within about 8 degrees of the eye's line +y gives no steady upright; +z takes over.
    const MarkVector hint = std::abs(out.y) < 0.99 ? MarkVector{0, 1, 0} : MarkVector{0, 0, 1};
    const double along = dot(hint, out);
    const MarkVector up = unit({hint.x - along * out.x, hint.y - along * out.y, hint.z - along * out.z});
    return {cross(up, out), up, out};
}

MarkVector markOnBall(const MarkFrame& frame, const MarkCorner& corner)
{
    const double x = corner.x, y = corner.y, h = markHeightOnBall(x, y);
    const MarkVector& a = frame.across;
    const MarkVector& u = frame.up;
    const MarkVector& o = frame.out;
    return {x * a.x + y * u.x + h * o.x, x * a.y + y * u.y + h * o.y, x * a.z + y * u.z + h * o.z};
}

double pitSurface(double x, double y)
{
    // Half the side of the pit's bottom: the mouth is a cell less a wall's half on each side.
    const double bottomHalf = cellWidth / 2 - halfWall - pitSlopeRun;
    const double across = std::max(std::abs(x), std::abs(y));
    if (across <= bottomHalf)
        return -pitDepth;
    return std::min(0.0, -pitDepth + (across - bottomHalf) / pitSlopeRun * pitDepth);
}
