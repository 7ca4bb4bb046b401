#include "dialogs/ball_drawing.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "dialogs/ball_sprites.h"

namespace {

// The colour at the centre of each ball, frames 0 to 5; the shading is scaled so that the
// centre keeps it.
constexpr int centreColours[6][3] = {
    {255, 148, 148}, {148, 247, 148}, {148, 148, 255}, {247, 247, 247}, {173, 173, 173}, {74, 74, 74},
};

struct Vector {
    double x, y, z;
};
double dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector normalised(const Vector& v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Light from the upper left, in front of the picture; the viewer looks along -z.
const Vector light = normalised({-0.50, -0.60, 0.62});
const Vector halfway = normalised({light.x, light.y, light.z + 1.0});
constexpr double ambient = 0.35;
constexpr double shininess = 50.0;
constexpr double highlight = 0.9;

// Radius of the disc in pixels: a pixel belongs to the ball when its centre lies within it.
double discRadius(int frame) { return frame / 2.0; }

bool inDisc(int frame, int px, int py, Vector* normal)
{
    const double centre = frame / 2.0;
    const double r = discRadius(frame);
    const double dx = (px + 0.5 - centre) / r;
    const double dy = (py + 0.5 - centre) / r;
    const double rim = dx * dx + dy * dy;
    if (rim > 1.0)
        return false;
    *normal = {dx, dy, std::sqrt(1.0 - rim)};
    return true;
}

QRgb shadedPixel(const int (&centre)[3], const Vector& normal)
{
    // Lambert's light relative to the centre's, so the centre pixel keeps its colour; the rim
    // falls toward the ambient share.
    const double lit = ambient + (1.0 - ambient) * std::max(0.0, dot(normal, light));
    const double atCentre = ambient + (1.0 - ambient) * light.z;
    const double shade = lit / atCentre;
    const double gloss = highlight * std::pow(std::max(0.0, dot(normal, halfway)), shininess);
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const double diffuse = std::min(255.0, centre[i] * shade);
        channel[i] = static_cast<int>(std::lround(diffuse + (255.0 - diffuse) * gloss));
    }
    return qRgb(channel[0], channel[1], channel[2]);
}

QImage drawSheet(int frame)
{
    QImage sheet(frame * ballSpriteFrames, frame, QImage::Format_RGB32);
    for (int f = 0; f < ballSpriteFrames; ++f)
        for (int py = 0; py < frame; ++py)
            for (int px = 0; px < frame; ++px) {
                Vector normal{};
                const bool disc = inDisc(frame, px, py, &normal);
                QRgb pixel;
                if (f == ballMaskFrame)
                    pixel = disc ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                else
                    pixel = disc ? shadedPixel(centreColours[f], normal) : qRgb(255, 255, 255);
                sheet.setPixel(f * frame + px, py, pixel);
            }
    return sheet;
}

}  // namespace

QImage drawBallSheet(int frame) { return drawSheet(std::max(1, frame)); }
