#include "app/tick_pace.h"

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
