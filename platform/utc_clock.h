#pragma once
// The system time in UTC, in whole seconds since the epoch: the milliseconds are dropped, so two
// readings compare to the second as the game clock shows them.

#include <cstdint>
#include <functional>

std::int64_t utcSeconds();

// Replaces the system time for the rest of the run (tests); an empty function restores it.
void setUtcClock(std::function<std::int64_t()> clock);
