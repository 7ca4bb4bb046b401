#pragma once
// The ball sprite sheets of the thumbnails: three rows of seven square frames, loaded once per
// run from the embedded resources into pictures of one fixed format (RGB32), the format the
// thumbnails' OR and AND raster operations work on.
//   frames 0-2  red, green, blue shaded balls on pure white (colour mode)
//   frames 3-5  white, light grey, dark grey shaded balls on pure white (black-and-white mode)
//   frame 6     the mask: the ball's disc in white on black
// Frame f covers the pixels f * size to f * size + size - 1 horizontally.

#include <QImage>

inline constexpr int ballSpriteFrames = 7;
inline constexpr int ballMaskFrame = 6;

extern QImage ballSpritesLarge;   // 27-pixel frames, boards of 3
extern QImage ballSpritesMedium;  // 17-pixel frames, boards of 5
extern QImage ballSpritesSmall;   // 11-pixel frames, boards of 7

// Fills the three sheets, large, medium and small. A sheet whose resource cannot be read is
// made so that it changes nothing: thumbnails then show no balls rather than squares.
void loadBallSprites();

// The sheet of frames `frame` pixels square for a picture of the given scale (device pixels per
// logical pixel). At a scale of 1 it is the loaded sheet of that size; at any other it is drawn
// at round(frame * scale) pixels a frame, its devicePixelRatio set so that a frame still covers
// `frame` logical pixels: a screen of scale 2 shows balls as fine as its pixels. Drawn sheets
// are kept for the run.
const QImage& ballSheetFor(const QImage& loaded, int frame, double scale);

// The frame of the ball of colour c (0 red, 1 green, 2 blue) in the given mode.
inline int ballFrame(int color, bool blackAndWhite) { return blackAndWhite ? 3 + color : color; }
