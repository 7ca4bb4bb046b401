#pragma once
// Readable colours in the tests' failure messages.

#include <ostream>

#include "render/palette.h"

inline void PrintTo(const Rgb& c, std::ostream* out) { *out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
