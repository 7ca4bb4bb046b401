#pragma once
// Where the scene's picture stands in the game view: the largest square that fits the view,
// centred in it, the rest of the view in the scene's background. The picture's layout (texts,
// arrow, the clock's strip, the click rule) is in logical pixels of a 400 x 400 square
// (scenePixels); these map it to and from the view's own logical pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

// The square of the picture in view pixels: side min(width, height), at least 1, centred (an
// odd pixel left over goes to the right or the bottom). A 400 x 400 view gives (0, 0, 400, 400).
QRect pictureSquare(QSize view);

// A rectangle of the 400 x 400 layout in view pixels on `square`, rounded outward so that it
// covers every view pixel the layout rectangle touches.
QRect viewRectOfLayout(const QRect& layout, const QRect& square);

// A view pixel in the 400 x 400 layout of `square`, rounded toward the layout's top-left: a
// click outside the square lands outside 0 ... 399, on the same side of its diagonals.
QPoint layoutPointOfView(QPoint view, const QRect& square);
