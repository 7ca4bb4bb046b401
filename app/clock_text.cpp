/*
 * Chains two helpers: elapsedSeconds takes both times, formatTime words its result.
 */
#include "app/clock_text.h"

std::string clockText(std::int64_t startTime, std::int64_t clockTime)
{
    return formatTime(elapsedSeconds(startTime, clockTime));
}
