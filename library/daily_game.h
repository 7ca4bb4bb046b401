#pragma once
// The daily game: one game a day, the same for every player on every machine, made by the
// generator (core/generator.h, which gives the same games for a seed everywhere) from the
// player's local date. 3 x 3 on Mondays, 5 x 5 from Tuesday to Friday, 7 x 7 at the weekend,
// of medium difficulty, named "Daily game 2026-12-18". Any change that would change the game of
// a date changes everyone's daily game: tests pin a dozen dates to their game lines.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "library/calendar_date.h"
#include "library/local_days.h"

// The date of a day since 1970-01-01 (daysOfSeconds), and back; a day outside the years 1970 to
// 9999 is taken as the nearest of them, so a clock set anywhere still gives a daily game.
CalendarDate calendarDateOfDay(std::int64_t day);
std::int64_t dayOfCalendarDate(const CalendarDate& date);
// The player's date now: `utcSeconds` in the zone `offsetOf` tells.
CalendarDate localDateAt(std::int64_t utcSeconds, const UtcOffsetOf& offsetOf = utcOffsetOfSystem);
// 0 for Monday to 6 for Sunday.
int weekdayOf(const CalendarDate& date);

// "2026-12-18".
std::string isoDateText(const CalendarDate& date);
// "Daily game 2026-12-18": the game's name, game data and so never translated.
std::string dailyGameName(const CalendarDate& date);
// The date of a daily game's name; none for any other name.
std::optional<CalendarDate> dailyGameDate(std::string_view name);

// The board size of the date's daily game: 3, 5 or 7 by its weekday.
int dailyGameSize(const CalendarDate& date);
// The date's daily game, named; never null. Up to some tenths of a second on 7 x 7: made off
// the window's thread.
std::unique_ptr<Game> makeDailyGame(const CalendarDate& date);

// The line Copy result puts on the clipboard after a daily game's win, to share without giving
// the solution away: "Tevrin daily 2026-12-18 · 5 × 5 · 31 moves (shortest 29) · 00:02:13", in
// the player's language. `shortest` -1 leaves its part out.
std::string dailyShareLine(const CalendarDate& date, int size, int moves, int shortest, int seconds);
