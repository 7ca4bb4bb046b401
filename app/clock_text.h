#pragma once
// The clock of a play as the view shows it at the bottom right.

#include <cstdint>
#include <string>

// Seconds from the start of the play to the last clock reading, both UTC in whole seconds.
// A clock that was set back before the start reads 0 rather than a negative time.
std::int64_t elapsedSeconds(std::int64_t startTime, std::int64_t clockTime);

// "%02d:%02d:%02d" of the elapsed time, hours not limited to 24.
std::string clockText(std::int64_t startTime, std::int64_t clockTime);
