#include "app/tick_pace.h"

#include <algorithm>
#include <cmath>

int nextTickMilliseconds(bool atRest, std::int64_t msSinceEpoch)
{
    if (!atRest)
        return tickMilliseconds;
    // A clock before 1970 gives a negative remainder; it still waits within one second.
    int intoSecond = static_cast<int>(msSinceEpoch % 1000);
    if (intoSecond < 0)
        intoSecond += 1000;
    return 1000 - intoSecond + restingTickLateness;
}

int frameMilliseconds(double refreshHz)
{
    const double hz = refreshHz > 0 && std::isfinite(refreshHz) ? std::min(refreshHz, smoothFramesPerSecond)
                                                                 : smoothFramesPerSecond;
    // Rounded up: a timer a little slower than the screen never draws more than it shows.
    return static_cast<int>(std::ceil(1000.0 / hz));
}
