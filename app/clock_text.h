#pragma once
// The clock of a play as the view shows it at the bottom right.

#include <cstdint>
#include <string>

#include "library/time_text.h"

// "%02d:%02d:%02d" of the elapsed time, hours not limited to 24.
std::string clockText(std::int64_t startTime, std::int64_t clockTime);
