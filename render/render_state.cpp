/*
 * Holds the display settings, which start as colour, unmarked and unturned.
 */
#include "render/render_state.h"

bool blackAndWhite = false;
bool showMarks = false;
float viewAngle = 0.0f;
