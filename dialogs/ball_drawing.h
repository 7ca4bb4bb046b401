#pragma once
// The drawing of a ball sprite sheet: one row of seven square frames, the six shaded balls of
// dialogs/ball_sprites.h on pure white and the mask, the disc in white on black. The sheets of
// the resources were drawn by it (tools/draw_ball_sprites); a screen of a higher scale gets
// sheets drawn by it at its own pixels.

#include <QImage>

// A sheet of frames `frame` pixels square, RGB32. A frame is pure white wherever the mask is
// black, and the mask exactly black or white: the thumbnail ORs the mask in, then ANDs a ball.
QImage drawBallSheet(int frame);
