#pragma once
// Dialog units: the measure in which the dialog layouts are written, so that a dialog grows
// with its font. One horizontal unit is a quarter of the font's average character width, one
// vertical unit an eighth of its character height.

#include <QRect>

class QFont;

struct DialogBaseUnits {
    int charWidth = 0;   // average width of the letters a-z and A-Z, pixels, rounded
    int charHeight = 0;  // ascent plus descent, pixels
};

DialogBaseUnits dialogBaseUnits(const QFont& font);

// Pixels of a horizontal or vertical length in dialog units, rounded to the nearest pixel.
int dialogUnitsToPixelsX(const DialogBaseUnits& units, int du);
int dialogUnitsToPixelsY(const DialogBaseUnits& units, int du);

// A rectangle given as left, top, width and height in dialog units.
QRect dialogRectToPixels(const DialogBaseUnits& units, int x, int y, int width, int height);
