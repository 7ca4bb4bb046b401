#pragma once
// The two texts written over the rendered scene: the game's name at the bottom left and the
// clock at the bottom right, both ending 2 pixels above the bottom edge. Places and sizes are in
// logical pixels of the 400 x 400 picture; on a picture of a higher scale (its
// devicePixelRatio) the same layout is drawn in its finer pixels, fonts and margins scaled.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

class QImage;

// Top-left corners for texts of the given extents on the 400 x 400 picture.
QPoint nameTextOrigin(QSize extent);   // 5 from the left edge
QPoint clockTextOrigin(QSize extent);  // ends 5 from the right edge

// The strip along the bottom of the view where both texts stand, logical pixels, with room
// for the tallest line the default font gives: what a paint of the clock's second covers.
QRect clockStrip();

// Pale yellow (255, 255, 128) in colour mode, white in black-and-white mode.
unsigned textColor(bool blackAndWhite);

// Draws both texts with the picture's default font and a transparent background, at the
// picture's devicePixelRatio. The name's
// bytes are decoded by displayText (platform/display_text.h), as the thumbnails and the win
// dialog decode them. An empty name draws nothing at the left.
void drawSceneTexts(QImage& picture, const std::string& gameName, const std::string& clock,
                    bool blackAndWhite);
