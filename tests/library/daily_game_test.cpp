// The daily game: the games pinned to their dates, the calendar it is made from, its name and
// the line shared after its win.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/generator.h"
#include "core/record_search.h"
#include "library/daily_game.h"
#include "library/game_key.h"
#include "library/game_line.h"

namespace {

struct PinnedCase {
    const char* what;
    CalendarDate date;
    std::string line;  // the game line of its daily game, name included
};

// Every player's daily game of these dates. A change that changes one of these lines changes
// the game everyone plays that day: it must never be needed.
const std::vector<PinnedCase> pinnedGames = {
    {"Monday", {2026, 12, 14}, "3220120102221fb81 Daily game 2026-12-14"},
    {"Tuesday", {2026, 12, 15}, "5133000120040bbb9a18a9e54 Daily game 2026-12-15"},
    {"Friday", {2026, 12, 18}, "5441024301301b33a69cabc41 Daily game 2026-12-18"},
    {"Saturday", {2026, 12, 19}, "7343123050664bd6b27663b23ee9b63e36411 Daily game 2026-12-19"},
    {"Sunday", {2026, 12, 20}, "741612301126556b34ccdf49a74f4c8b7e544 Daily game 2026-12-20"},
    {"Thursday, the first day", {1970, 1, 1}, "5000121331320e586e74b9a15 Daily game 1970-01-01"},
    {"The first Monday", {1970, 1, 5}, "3211122212001ab45 Daily game 1970-01-05"},
    {"Saturday", {2000, 1, 1}, "73423200002669759ebaec8a35aefb28a6445 Daily game 2000-01-01"},
    {"Thursday, a leap day", {2024, 2, 29}, "5030414342430bd2e6cc8fa41 Daily game 2024-02-29"},
    {"Tuesday", {2038, 1, 19}, "5324130213323dabba8d36645 Daily game 2038-01-19"},
    {"Monday, after 28 days of February in a year divisible by 4", {2100, 3, 1},
     "3221000110201ab25 Daily game 2100-03-01"},
    {"Friday, the last day", {9999, 12, 31}, "5113120414404ed372a687e50 Daily game 9999-12-31"},
    {"A clock before 1970 plays the first day's game", {1969, 7, 20},
     "5000121331320e586e74b9a15 Daily game 1970-01-01"},
};

// Puts a game back into the form of the pinned lines, so that one comparison covers both the
// layout and the name.
std::string gameLineOf(const Game& game) { return buildGameKey(game) + " " + game.name; }

// Makes each game anew from its date and compares it with the stored text. The last case asks for
// 1969-07-20 and must get the line of 1970-01-01, date in the name included.
TEST(DailyGame, EachPinnedDateGivesItsGame)
{
    for (const PinnedCase& pinned : pinnedGames) {
        SCOPED_TRACE(pinned.what);
        const std::unique_ptr<Game> game = makeDailyGame(pinned.date);
        ASSERT_TRUE(game);
        EXPECT_EQ(gameLineOf(*game), pinned.line);
    }
}

// Starts from the pinned text and not from makeDailyGame, so it checks the lines themselves. The
// date is taken from the game's name, which for the clock before 1970 is the day played and not
// the day asked for.
TEST(DailyGame, EachPinnedGameIsAMediumGameOfItsWeekdaysSize)
{
    for (const PinnedCase& pinned : pinnedGames) {
        SCOPED_TRACE(pinned.what);
        const std::unique_ptr<Game> game = parseGameLine(pinned.line);
        ASSERT_TRUE(game);
        const std::optional<CalendarDate> date = dailyGameDate(game->name);
        ASSERT_TRUE(date);
        EXPECT_EQ(game->size, dailyGameSize(*date));
        // The length of the solution found is the measure of difficulty, and both ends of the
        // range belong to it.
        const std::optional<Solution> solution = solveRecord(*game);
        ASSERT_TRUE(solution);
        const MoveRange medium = difficultyRange(game->size, Difficulty::Medium);
        EXPECT_GE(static_cast<int>(solution->moves.size()), medium.least);
        EXPECT_LE(static_cast<int>(solution->moves.size()), medium.most);
    }
}

// Weekdays count from Monday as 0 to Sunday as 6. Monday gives size 3, Tuesday to Friday 5,
// Saturday and Sunday 7.
TEST(DailyGame, SizeFollowsTheWeekday)
{
    struct Case {
        CalendarDate date;
        int weekday;
        int size;
    };
    const std::vector<Case> cases = {
        {{2026, 12, 14}, 0, 3}, {{2026, 12, 15}, 1, 5}, {{2026, 12, 16}, 2, 5}, {{2026, 12, 17}, 3, 5},
        {{2026, 12, 18}, 4, 5}, {{2026, 12, 19}, 5, 7}, {{2026, 12, 20}, 6, 7}, {{2026, 12, 21}, 0, 3},
        {{1970, 1, 1}, 3, 5},   {{1970, 1, 4}, 6, 7},   {{1970, 1, 5}, 0, 3},   {{2000, 2, 29}, 1, 5},
        {{2100, 3, 1}, 0, 3},   {{9999, 12, 31}, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(isoDateText(c.date));
        EXPECT_EQ(weekdayOf(c.date), c.weekday);
        EXPECT_EQ(dailyGameSize(c.date), c.size);
    }
}

// Days count from 1970-01-01 as 0, and the two functions must undo each other. Day 789 is two
// years of 365 days plus 59, which in the leap year 1972 is 29 February. Day 47540 is 28 February
// 2100 and the next is already 1 March, as 2100 is no leap year.
TEST(DailyGame, DaysAndDatesAreTheCalendarsWithinTheGamesYears)
{
    struct Case {
        std::int64_t day;
        CalendarDate date;
    };
    const std::vector<Case> exact = {
        {0, {1970, 1, 1}},          {31, {1970, 2, 1}},         {59, {1970, 3, 1}},
        {789, {1972, 2, 29}},       {11016, {2000, 2, 29}},     {20805, {2026, 12, 18}},
        {47540, {2100, 2, 28}},     {47541, {2100, 3, 1}},      {2932896, {9999, 12, 31}},
    };
    for (const Case& c : exact) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(calendarDateOfDay(c.day), c.date);
        EXPECT_EQ(dayOfCalendarDate(c.date), c.day);
    }
    // Checked in one direction only: days outside the range are held at its first or last date, so
    // turning that date back cannot give the same day.
    const std::vector<Case> held = {
        {-1, {1970, 1, 1}},
        {INT64_MIN, {1970, 1, 1}},
        {2932897, {9999, 12, 31}},
        {INT64_MAX, {9999, 12, 31}},
    };
    for (const Case& c : held) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(calendarDateOfDay(c.day), c.date);
    }
    // Dates outside the years stay outside, so that the game of the nearest day is made.
    EXPECT_LT(dayOfCalendarDate({1969, 12, 31}), 0);
    // The extreme years must not overflow on the way to a day number. A wrapped result could land
    // inside the range and pick some other day's game.
    EXPECT_LT(dayOfCalendarDate({INT_MIN, 1, 1}), 0);
    EXPECT_GT(dayOfCalendarDate({10000, 1, 1}), 2932896);
    EXPECT_GT(dayOfCalendarDate({INT_MAX, 12, 31}), 2932896);
}

// Month and day are extreme here as well as the year, so the date must be brought into range
// before any arithmetic relies on its parts.
TEST(DailyGame, DatesFarFromTodayStillGiveTheNearestDaysGame)
{
    struct Case {
        CalendarDate asked;
        CalendarDate played;
    };
    const std::vector<Case> cases = {
        {{1900, 1, 1}, {1970, 1, 1}},
        {{INT_MIN, INT_MIN, INT_MIN}, {1970, 1, 1}},
        {{10000, 1, 1}, {9999, 12, 31}},
        {{INT_MAX, INT_MAX, INT_MAX}, {9999, 12, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(isoDateText(c.asked));
        const std::unique_ptr<Game> game = makeDailyGame(c.asked);
        ASSERT_TRUE(game);
        EXPECT_EQ(gameLineOf(*game), gameLineOf(*makeDailyGame(c.played)));
    }
}

// The local date is that of the UTC time plus the zone's offset. An hour east, midnight comes 3600
// seconds before UTC's: one second earlier is still the 17th. Fourteen hours east of 10:00 UTC it
// is 24:00, so already the 19th.
TEST(DailyGame, TheLocalDateChangesAtTheZonesMidnight)
{
    // 2026-12-18T00:00:00Z
    constexpr std::int64_t december18 = 1797552000;
    struct Case {
        const char* what;
        std::int64_t utc;
        long offset;  // seconds east of UTC
        CalendarDate date;
    };
    // The last two cases add an offset to the largest and smallest 64-bit times, where a plain sum
    // may overflow; the result must be held at the calendar's ends instead.
    const std::vector<Case> cases = {
        {"UTC, the last second of the day before", december18 - 1, 0, {2026, 12, 17}},
        {"UTC, midnight", december18, 0, {2026, 12, 18}},
        {"an hour east, a second before its midnight", december18 - 3601, 3600, {2026, 12, 17}},
        {"an hour east, its midnight", december18 - 3600, 3600, {2026, 12, 18}},
        {"five hours west, a second before its midnight", december18 + 5 * 3600 - 1, -5 * 3600, {2026, 12, 17}},
        {"five hours west, its midnight", december18 + 5 * 3600, -5 * 3600, {2026, 12, 18}},
        {"fourteen hours east of a UTC evening", december18 + 10 * 3600, 14 * 3600, {2026, 12, 19}},
        {"a clock before 1970", -86400 * 400, 0, {1970, 1, 1}},
        {"a clock at the end of time", INT64_MAX, 14 * 3600, {9999, 12, 31}},
        {"a clock at the start of time", INT64_MIN, -12 * 3600, {1970, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Collects the times the zone is asked about. The cases require only that it is asked at
        // least once, even for a time far outside the calendar.
        std::vector<std::int64_t> asked;
        const UtcOffsetOf zone = [&](std::int64_t utc) {
            asked.push_back(utc);
            return c.offset;
        };
        EXPECT_EQ(localDateAt(c.utc, zone), c.date);
        ASSERT_FALSE(asked.empty()) << "the zone is asked";
    }
}

// The offset depends on the time, so asking about another moment gives a wrong date. A second
// before the change the offset is 0 and the date the 17th. After it the day ends an hour early in
// UTC: at 86400 - 3601 seconds it is 23:59:59 on the 18th, one second later the 19th.
TEST(DailyGame, TheZoneIsAskedAboutTheTimeItself)
{
    // A zone that moves its clocks an hour on at 2026-12-18T00:00:00Z (as a summer time does).
    constexpr std::int64_t change = 1797552000;
    const UtcOffsetOf zone = [](std::int64_t utc) { return utc < change ? 0L : 3600L; };
    EXPECT_EQ(localDateAt(change - 1, zone), (CalendarDate{2026, 12, 17}));
    EXPECT_EQ(localDateAt(change + 86400 - 3601, zone), (CalendarDate{2026, 12, 18}));
    EXPECT_EQ(localDateAt(change + 86400 - 3600, zone), (CalendarDate{2026, 12, 19}));
}

// The name is the only place a game keeps its date, so dailyGameDate has to give back exactly what
// dailyGameName wrote.
TEST(DailyGame, ItsNameTellsItsDate)
{
    for (const CalendarDate& date : {CalendarDate{1970, 1, 1}, CalendarDate{2024, 2, 29}, CalendarDate{2026, 12, 18},
                                     CalendarDate{2100, 3, 1}, CalendarDate{9999, 12, 31}}) {
        const std::string name = dailyGameName(date);
        SCOPED_TRACE(name);
        EXPECT_EQ(name, "Daily game " + isoDateText(date));
        EXPECT_EQ(dailyGameDate(name), date);
    }
    // Spelled out in full because the loop builds its expectation with isoDateText and would not
    // notice a month or day without its leading zero.
    EXPECT_EQ(dailyGameName({2026, 1, 5}), "Daily game 2026-01-05");
}

// The match is exact: the prefix in its own case, one blank, four, two and two digits with
// hyphens, and a day that exists within the game's years. Anything looser could take a player's
// own game for a daily one.
TEST(DailyGame, NoOtherNameIsADailyGameName)
{
    for (const char* name : {
             "",
             "Daily game",
             "Daily game ",
             "Daily game 2026-02-30",   // no such day
             "Daily game 2025-02-29",   // not a leap year
             "Daily game 2100-02-29",   // nor this one
             "Daily game 2026-13-01",
             "Daily game 2026-00-10",
             "Daily game 2026-12-00",
             "Daily game 2026-12-32",
             "Daily game 2026-1-5",
             "Daily game 2026-12-18x",
             "Daily game 2026-12-1x",
             "Daily game 2026/12/18",
             "Daily game +026-12-18",
             "Daily game 1969-12-31",   // before any daily game
             "Daily game  2026-12-18",
             " Daily game 2026-12-18",
             "daily game 2026-12-18",
             "Daily Game 2026-12-18",
             "Random 5 \xc3\x97 5, medium (29 moves)",
             "Level 1",
         }) {
        EXPECT_FALSE(dailyGameDate(name)) << name;
    }
    // The name has 21 characters, so a length of 22 takes in the zero byte behind it, which must
    // count as an extra character and not as the end of the text.
    EXPECT_FALSE(dailyGameDate(std::string_view("Daily game 2026-12-18\0", 22)));
    // A length of 20 cuts off the last digit while the 8 still follows in memory: the reading has
    // to stop at the view's end, not at the terminating zero.
    EXPECT_FALSE(dailyGameDate(std::string_view("Daily game 2026-12-18", 20)));
}

// A shortest of -1 means unknown and drops the whole bracket from the line. The time is written as
// hours, minutes and seconds: 133 becomes 00:02:13, and 360000 becomes 100:00:00, as the hours run
// on past 99 and do not wrap into days.
TEST(DailyGame, TheShareLineTellsTheResultWithoutTheSolution)
{
    struct Case {
        CalendarDate date;
        int size, moves, shortest, seconds;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{2026, 12, 18}, 5, 31, 29, 133,
         "Tevrin daily 2026-12-18 \xc2\xb7 5 \xc3\x97 5 \xc2\xb7 31 moves (shortest 29) \xc2\xb7 00:02:13"},
        {{2026, 12, 18}, 5, 31, -1, 133, "Tevrin daily 2026-12-18 \xc2\xb7 5 \xc3\x97 5 \xc2\xb7 31 moves \xc2\xb7 00:02:13"},
        {{2026, 12, 14}, 3, 14, 14, 9, "Tevrin daily 2026-12-14 \xc2\xb7 3 \xc3\x97 3 \xc2\xb7 14 moves (shortest 14) \xc2\xb7 00:00:09"},
        {{1970, 1, 3}, 7, 1200, 40, 360000,
         "Tevrin daily 1970-01-03 \xc2\xb7 7 \xc3\x97 7 \xc2\xb7 1200 moves (shortest 40) \xc2\xb7 100:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dailyShareLine(c.date, c.size, c.moves, c.shortest, c.seconds), c.line);
}

// Puts the parts of the share line's texts in another order, as a language may.
class ReorderingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A returned null string means this translator has no text for it, and Qt goes on to the
        // source text.
        if (QString::fromUtf8(context) != QStringLiteral("DailyGame"))
            return {};
        const QString source = QString::fromUtf8(sourceText);
        // The source has to match to the byte, separators included, for the translation to be
        // found. %2 stands twice, since one size fills both sides.
        if (source == QString::fromUtf8("Tevrin daily %1 \xc2\xb7 %2 \xc3\x97 %2 \xc2\xb7 %3 moves (shortest %4) \xc2\xb7 %5"))
            return QStringLiteral("%5 | %3 / %4 | %2x%2 | %1");
        // Without the shortest there are only four parts, so the time is %4 here and not %5. It is
        // a text of its own, not the longer one with a gap.
        if (source == QString::fromUtf8("Tevrin daily %1 \xc2\xb7 %2 \xc3\x97 %2 \xc2\xb7 %3 moves \xc2\xb7 %4"))
            return QStringLiteral("%4 | %3 | %2x%2 | %1");
        return {};
    }
    // The base class reports empty while no file is loaded, and installTranslator returns false
    // for an empty translator.
    bool isEmpty() const override { return false; }
};

// The reversed order works only if the line is one text with numbered places; a line glued
// together from translated pieces would keep its English order.
TEST(DailyGame, TheShareLineIsTranslatedAsAWhole)
{
    int argc = 1;
    char name[] = "daily_game_test";
    char* argv[] = {name, nullptr};
    // Translators are installed on the application object, so it has to exist first. It keeps
    // references to argc and argv, which must therefore outlive it.
    QCoreApplication application(argc, argv);
    ReorderingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(dailyShareLine({2026, 12, 18}, 5, 31, 29, 133), "00:02:13 | 31 / 29 | 5x5 | 2026-12-18");
    EXPECT_EQ(dailyShareLine({2026, 12, 18}, 5, 31, -1, 133), "00:02:13 | 31 | 5x5 | 2026-12-18");
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
