#pragma once
// The player's local day of a UTC time, which a run of days with a win counts in. Statistics
// asks it for each of a million wins, on several threads at once; the C library's localtime_r
// takes its zone lock each time, so LocalDays asks the zone only when the offset it knows may
// have changed.

#include <cstdint>
#include <functional>

// The offset of local time from UTC at a time, in seconds (east positive).
using UtcOffsetOf = std::function<long(std::int64_t utcSeconds)>;
// The system's time zone, as localtime_r tells it.
long utcOffsetOfSystem(std::int64_t utcSeconds);

// Days since 1970-01-01, rounded down, of `seconds` since its midnight.
std::int64_t daysOfSeconds(std::int64_t seconds);

// One thread's days of one zone. A zone's offset changes a few times a year and never twice
// within a day: when it is the same at both ends of a day it holds for the whole day, and when
// not, the second it changes is found by halving. So a history of wins in time order asks the
// zone about twice a day of wins, and the days are exactly the zone's.
class LocalDays {
public:
    explicit LocalDays(const UtcOffsetOf& offsetOf) : offsetOf_(offsetOf) {}

    // Days since the epoch, in the zone, of a UTC time.
    std::int64_t dayOf(std::int64_t utcSeconds);

private:
    const UtcOffsetOf& offsetOf_;
    std::int64_t knownFrom_ = 0;
    std::int64_t knownUntil_ = 0;  // the offset holds in [knownFrom_, knownUntil_)
    long knownOffset_ = 0;
};
