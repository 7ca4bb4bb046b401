#include "library/daily_game.h"

#include <algorithm>
#include <cstdio>

#include "core/generator.h"
#include "library/calendar_date.h"
#include "library/time_text.h"
#include "platform/plain_words.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::string_view namePrefix = "Daily game ";
constexpr std::size_t isoDateLength = 10;  // 2026-12-18

// Fixed for good: every player's daily game of every date follows from it. The bytes of
// "TevrinD1", so that no other seed of the game's starts the same way.
constexpr std::uint64_t dailySalt = 0x54657672696e4431ull;

// SplitMix64's finaliser over the day and the attempt: neighbouring days give unrelated seeds,
// and the arithmetic is the same on every machine.
std::uint64_t seedOf(std::int64_t day, std::uint64_t attempt)
{
    std::uint64_t z = static_cast<std::uint64_t>(day) ^ dailySalt;
    z += (attempt + 1) * 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number text[at, end) writes, every one of its characters a digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t end)
{
    int value = 0;
    for (; at < end; ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

}  // namespace

CalendarDate calendarDateOfDay(std::int64_t day) { return civilFromDays(std::clamp<std::int64_t>(day, 0, lastCalendarDay)); }

std::int64_t dayOfCalendarDate(const CalendarDate& date)
{
    // A year held to one either side of the game's keeps the day outside them, and the
    // arithmetic far from overflow.
    const int year = std::clamp(date.year, 1969, 10000);
    return daysFromCivil(year, static_cast<unsigned>(std::clamp(date.month, 1, 12)),
                         static_cast<unsigned>(std::clamp(date.day, 1, 31)));
}

CalendarDate localDateAt(std::int64_t utcSeconds, const UtcOffsetOf& offsetOf)
{
    // Held to two days either side of the game's years, so that adding the offset cannot
    // overflow; the date is held to them anyway.
    const std::int64_t held = std::clamp<std::int64_t>(utcSeconds, -2 * secondsPerDay, (lastCalendarDay + 2) * secondsPerDay);
    return calendarDateOfDay(daysOfSeconds(held + offsetOf(held)));
}

int weekdayOf(const CalendarDate& date)
{
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((dayOfCalendarDate(date) + 3) % 7 + 7) % 7);
}

std::string isoDateText(const CalendarDate& date)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string dailyGameName(const CalendarDate& date) { return std::string(namePrefix) + isoDateText(date); }

std::optional<CalendarDate> dailyGameDate(std::string_view name)
{
    if (name.size() != namePrefix.size() + isoDateLength || name.substr(0, namePrefix.size()) != namePrefix)
        return std::nullopt;
    const std::string_view date = name.substr(namePrefix.size());
    for (std::size_t at = 0; at < isoDateLength; ++at)
        if (at == 4 || at == 7 ? date[at] != '-' : !isDigit(date[at]))
            return std::nullopt;
    const int year = digitsAt(date, 0, 4);
    const int month = digitsAt(date, 5, 7);
    const int day = digitsAt(date, 8, 10);
    if (!dayOfDate(year, month, day))
        return std::nullopt;
    return CalendarDate{year, month, day};
}

int dailyGameSize(const CalendarDate& date)
{
    const int weekday = weekdayOf(date);
    return weekday == 0 ? 3 : weekday <= 4 ? 5 : 7;
}

std::unique_ptr<Game> makeDailyGame(const CalendarDate& date)
{
    const std::int64_t day = std::clamp<std::int64_t>(dayOfCalendarDate(date), 0, lastCalendarDay);
    const CalendarDate held = calendarDateOfDay(day);
    const int size = dailyGameSize(held);
    std::unique_ptr<Game> game;
    // The generator gives no game only when some forty boards of a seed reach no position at
    // all, which no measured seed does; another seed of the same day then serves.
    for (std::uint64_t attempt = 0; !game; ++attempt)
        game = generateRandomGame(size, Difficulty::Medium, seedOf(day, attempt));
    game->name = dailyGameName(held);
    return game;
}

std::string dailyShareLine(const CalendarDate& date, int size, int moves, int shortest, int seconds)
{
    const std::string side = std::to_string(size);
    const std::string time = formatTime(seconds);
    if (shortest < 0)
        //: Shared after a win of the daily game: %1 its date, %2 the board's side, %3 the moves,
        //: %4 the time. "Tevrin" is the game's name.
        return withParts(translate("DailyGame", "Tevrin daily %1 · %2 × %2 · %3 moves · %4"),
                         {isoDateText(date), side, std::to_string(moves), time});
    //: Shared after a win of the daily game: %1 its date, %2 the board's side, %3 the moves,
    //: %4 the fewest moves that solve it, %5 the time. "Tevrin" is the game's name.
    return withParts(translate("DailyGame", "Tevrin daily %1 · %2 × %2 · %3 moves (shortest %4) · %5"),
                     {isoDateText(date), side, std::to_string(moves), std::to_string(shortest), time});
}
