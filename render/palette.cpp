#include "render/palette.h"

namespace {

// Rows by ball colour 0 red, 1 green, 2 blue; columns colour mode, greys.
constexpr Rgb slotColors[3][2] = {
    {{0.4f, 0.0f, 0.0f}, {0.7f, 0.7f, 0.7f}},
    {{0.0f, 0.3f, 0.0f}, {0.45f, 0.45f, 0.45f}},
    {{0.0f, 0.0f, 0.4f}, {0.1f, 0.1f, 0.1f}},
};

// The greys keep the three balls apart by brightness alone: light, mid, dark.
constexpr Rgb ballColors[3][2] = {
    {{0.98f, 0.5f, 0.5f}, {0.95f, 0.95f, 0.95f}},
    {{0.5f, 0.88f, 0.5f}, {0.6f, 0.6f, 0.6f}},
    {{0.5f, 0.5f, 0.98f}, {0.25f, 0.25f, 0.25f}},
};

// A colour outside 0 ... 2 never comes from a played game; it is drawn as colour 0 rather
// than read past the table.
int row(int color) { return color >= 0 && color < 3 ? color : 0; }

}  // namespace

Rgb frameColor(bool blackAndWhite)
{
    return blackAndWhite ? Rgb{0.45f, 0.45f, 0.45f} : Rgb{0.45f, 0.45f, 0.40f};
}

Rgb floorColor(bool blackAndWhite)
{
    return blackAndWhite ? Rgb{0.30f, 0.30f, 0.30f} : Rgb{0.30f, 0.30f, 0.20f};
}

Rgb slotColor(int color, bool blackAndWhite) { return slotColors[row(color)][blackAndWhite ? 1 : 0]; }

Rgb ballColor(int color, bool blackAndWhite) { return ballColors[row(color)][blackAndWhite ? 1 : 0]; }

Rgb backgroundColor(bool blackAndWhite)
{
    return blackAndWhite ? Rgb{0.0f, 0.0f, 0.0f} : Rgb{0.0f, 0.0f, 0.3f};
}
