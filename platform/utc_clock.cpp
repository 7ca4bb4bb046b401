/*
 * Takes the time from Qt, unaffected by the local time zone.
 */
#include "platform/utc_clock.h"

#include <QDateTime>

std::int64_t utcSeconds() { return QDateTime::currentSecsSinceEpoch(); }
