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

// The frame of the ball of colour c (0 red, 1 green, 2 blue) in the given mode.
inline int ballFrame(int color, bool blackAndWhite) { return blackAndWhite ? 3 + color : color; }
