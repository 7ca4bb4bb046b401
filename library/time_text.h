#pragma once
// A time in whole seconds as the clock, the win dialog and the thumbnails show it:
// "%02d:%02d:%02d", hours not limited to 24 (100 hours read 100:00:00).

#include <cstdint>
#include <string>

std::string formatTime(std::int64_t seconds);

// Seconds from the start of a play to a clock reading, both UTC in whole seconds: what the clock
// shows and what a win records. A clock that was set back before the start reads 0 rather than
// a negative time.
std::int64_t elapsedSeconds(std::int64_t startTime, std::int64_t clockTime);

// The time a win records, in whole seconds: elapsedSeconds, held to what an int can store.
// Never negative, since such a time would stand ahead of every real one and never leave the
// first place.
int winSeconds(std::int64_t startTime, std::int64_t clockTime);
