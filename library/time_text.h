#pragma once
// A time in whole seconds as the clock, the win dialog and the thumbnails show it:
// "%02d:%02d:%02d", hours not limited to 24 (100 hours read 100:00:00).

#include <cstdint>
#include <string>

std::string formatTime(std::int64_t seconds);
