/*
 * Turns UTC seconds into local day numbers, looking the offset up again only when a time leaves
 * the half-open span the last one was found for.
 */
#include "library/local_days.h"

#include <ctime>

namespace {

constexpr std::int64_t day = 86400;

}  // namespace

long utcOffsetOfSystem(std::int64_t utcSeconds)
{
    const auto time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A time localtime_r cannot convert gets offset 0, as UTC.
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0L;
}

// Division truncates toward zero, so a negative remainder takes one more off: -1 gives 0 - 1 = -1,
// and -86400 gives -1 - 0 = -1.
std::int64_t daysOfSeconds(std::int64_t seconds) { return seconds / day - (seconds % day < 0); }

std::int64_t LocalDays::dayOf(std::int64_t utcSeconds)
{
    if (utcSeconds < knownFrom_ || utcSeconds >= knownUntil_) {
        knownOffset_ = offsetOf_(utcSeconds);
        std::int64_t changed = utcSeconds + day;  // the offset differs here, or holds up to here
        if (offsetOf_(changed) != knownOffset_) {
            std::int64_t same = utcSeconds;
            // `same` keeps the known offset and `changed` differs throughout, so they end as
            // neighbouring seconds and `changed` can be the exclusive end.
            while (changed - same > 1) {
                const std::int64_t middle = same + (changed - same) / 2;
                (offsetOf_(middle) == knownOffset_ ? same : changed) = middle;
            }
        }
        knownFrom_ = utcSeconds;
        knownUntil_ = changed;
    }
    return daysOfSeconds(utcSeconds + knownOffset_);
}
