#pragma once
// What the view draws of a play: the scene value (render/scene.h) made from the play and the
// display options, afresh at every paint, so that the picture never lags behind either.

#include "render/scene.h"

struct PlayState;
class DisplayOptions;

// The play's board, slots, balls (in the order of liveBalls) and move, in the options' colour
// mode, marks and view angle, for a picture of devicePixels a side. Reads nothing else; two
// plays that differ only in what the scene does not show (the history, the clock, the names,
// the balls' sortKey) give equal scenes.
Scene sceneOf(const PlayState& play, const DisplayOptions& options, int devicePixels);
