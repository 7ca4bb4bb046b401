#include "platform/utc_clock.h"

#include <QDateTime>

namespace {
std::function<std::int64_t()>& clockOverride()
{
    static std::function<std::int64_t()> clock;
    return clock;
}
}  // namespace

std::int64_t utcSeconds()
{
    if (clockOverride())
        return clockOverride()();
    return QDateTime::currentSecsSinceEpoch();
}

void setUtcClock(std::function<std::int64_t()> clock) { clockOverride() = std::move(clock); }
