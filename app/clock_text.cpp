#include "app/clock_text.h"

#include <algorithm>

#include "library/time_text.h"

std::int64_t elapsedSeconds(std::int64_t startTime, std::int64_t clockTime)
{
    return std::max<std::int64_t>(0, clockTime - startTime);
}

std::string clockText(std::int64_t startTime, std::int64_t clockTime)
{
    return formatTime(elapsedSeconds(startTime, clockTime));
}
