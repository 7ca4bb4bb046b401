#pragma once
// The system time in UTC, in whole seconds since the epoch: the milliseconds are dropped, so two
// readings compare to the second as the game clock shows them.

#include <cstdint>

std::int64_t utcSeconds();
