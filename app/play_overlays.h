#pragma once
// What the view draws over or instead of the 3D scene beside the two texts: the arrow of a
// hint at the edge of the board toward which to tilt, and the plain picture of a paused game,
// which shows nothing of the board, so that a paused game cannot be studied. Both are laid out
// in logical pixels of the 400 x 400 picture and drawn at its devicePixelRatio, as the texts.

#include <QPoint>
#include <QPolygon>
#include <QRect>

#include "core/moves.h"

class QImage;

// The arrow of a hint on the 400 x 400 picture: a polygon pointing `direction`, its tip
// `hintArrowMargin` pixels inside the edge toward which the board is to be tilted. Empty for
// MoveNone.
inline constexpr int hintArrowMargin = 8;
QPolygon hintArrow(MoveDirection direction);

// Draws the hint's arrow over the picture in the colour of the texts, outlined in black.
void drawHintArrow(QImage& picture, MoveDirection direction, bool blackAndWhite);

// Fills the picture with the background of the mode and writes "Paused" in its middle.
void drawPausedPicture(QImage& picture, bool blackAndWhite);

// Over the board of a play that came back from the last run, its clock held: a note at the top
// of the picture, on a dark band, saying how the play goes on. Wrapped within the picture's
// margins in any language; the texts at the bottom stay clear.
void drawResumeNote(QImage& picture, bool blackAndWhite);
// The band of that note on the 400 x 400 picture, for the translation's text.
QRect resumeNoteBand();
