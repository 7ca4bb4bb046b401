#include "render/render_state.h"

bool blackAndWhite = false;
float viewAngle = 0.0f;
