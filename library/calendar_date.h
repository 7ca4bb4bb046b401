#pragma once
// Dates of the proleptic Gregorian calendar as days since 1970-01-01: what the history of wins
// writes its times in and the daily game is made from. The game's dates have four digits of
// year, 1970-01-01 to 9999-12-31.

#include <cstdint>
#include <optional>

struct CalendarDate {
    int year = 1970;  // 1970 to 9999
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to the month's last
    bool operator==(const CalendarDate&) const = default;
};

// 9999-12-31, the last day with four digits of year.
inline constexpr std::int64_t lastCalendarDay = 2932896;

// Days since 1970-01-01 of a date, negative before it. Exact for every real date; a month
// outside 1 to 12 or a day past the month's end gives some other day (2026-02-30 is
// 2026-03-02), which dayOfDate refuses.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day);
// The date of a day from 0 to lastCalendarDay.
CalendarDate civilFromDays(std::int64_t day);
// The day of a real date from 1970-01-01 to 9999-12-31; none for any other numbers.
std::optional<std::int64_t> dayOfDate(std::int64_t year, std::int64_t month, std::int64_t day);
