/*
 * Splits whole seconds by integer division for display, and measures plays with both ends of the
 * range clamped.
 */
#include "library/time_text.h"

#include <algorithm>
#include <climits>
#include <cstdio>

std::string formatTime(std::int64_t seconds)
{
    const long long s = seconds;
    const long long hours = s / 3600;
    // For 3725 s: 62 minutes less 1 * 60 leaves 2, and 3725 - 62 * 60 leaves 5, so 01:02:05.
    const long long minutes = s / 60 - hours * 60;
    const long long secs = s - (s / 60) * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

std::int64_t elapsedSeconds(std::int64_t startTime, std::int64_t clockTime)
{
    return std::max<std::int64_t>(0, clockTime - startTime);
}

int winSeconds(std::int64_t startTime, std::int64_t clockTime)
{
    // Capped before the cast, which could otherwise turn a huge time negative.
    return static_cast<int>(std::min<std::int64_t>(elapsedSeconds(startTime, clockTime), INT_MAX));
}
