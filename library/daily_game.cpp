// TEMPORARY stub until the daily game is merged.
#include "library/daily_game.h"
#include "core/generator.h"
CalendarDate calendarDateOfDay(std::int64_t) { return {}; }
std::int64_t dayOfCalendarDate(const CalendarDate&) { return 0; }
CalendarDate localDateAt(std::int64_t, const UtcOffsetOf&) { return {2026, 12, 18}; }
int weekdayOf(const CalendarDate&) { return 0; }
std::string isoDateText(const CalendarDate& d) { return std::to_string(d.year); }
std::string dailyGameName(const CalendarDate& d) { return "Daily game " + isoDateText(d); }
std::optional<CalendarDate> dailyGameDate(std::string_view name) { if (name.starts_with("Daily game ")) return CalendarDate{}; return std::nullopt; }
int dailyGameSize(const CalendarDate&) { return 5; }
std::unique_ptr<Game> makeDailyGame(const CalendarDate& d) { auto g = generateRandomGame(5, Difficulty::Medium, 7); g->name = dailyGameName(d); return g; }
std::string dailyShareLine(const CalendarDate& d, int, int moves, int, int) { return "Tevrin daily " + isoDateText(d) + " " + std::to_string(moves); }
