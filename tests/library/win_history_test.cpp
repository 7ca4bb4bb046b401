/*
 * Checks the history of wins, a CSV file with one record for each win, from single lines up to
 * whole files. The line tests need no file: they write an entry, read it back and try lines that
 * must be refused. The tests on WinHistoryTest work in a temporary profile, where they append wins
 * or write raw bytes, then read all of it back through readAll and compare the entries and the
 * counts. Export is checked with a CSV reader and a time formatter written here, so that a mistake
 * shared by the game's writer and reader would still show.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "library/win_history.h"
#include "platform/data_folder.h"
#include "tests/support/temp_profile.h"

namespace {

// Written out here and not taken from the game, so a change of the columns fails the tests: files
// already on disk carry this line.
const std::string header = "when,key,name,seconds,moves,helped,shortest\n";
// 2026-12-19T15:32:40Z
constexpr std::int64_t december19 = 1797694360;

// The defaults make the win of the example line, so a test names only what matters to it. The time
// and the key come last because few tests change them.
WinEntry win(std::string name, int seconds = 75, int moves = 14, bool helped = false, int shortest = 14,
             std::int64_t when = december19, std::string key = "3001122221100f0e4")
{
    return {when, std::move(key), std::move(name), seconds, moves, helped, shortest};
}

// Reads in binary, so that carriage returns, zero bytes and high bytes arrive as they are. A file
// that cannot be opened reads as empty.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Puts raw bytes in place of the whole file, past the game's own writer. This is how the tests get
// garbage, empty and very long files.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// What one pass over the history gave: the entries in the order they were handed over, and the
// reader's own account of lines, skips and failure.
struct Read {
    std::vector<WinEntry> wins;
    WinHistoryReading reading;
};

Read readAll(std::size_t maxBytes = maxWinHistoryBytes)
{
    Read read;
    // readWinHistory hands over one entry at a time, and the callback copies it into the list. The
    // list is complete once the call returns.
    read.reading = readWinHistory([&read](const WinEntry& w) { read.wins.push_back(w); }, maxBytes);
    return read;
}

// Adds the history's path to the temporary profile. A test that points the history elsewhere with
// useWinHistoryFile need not undo it.
class WinHistoryTest : public TempProfileTest {
protected:
    void TearDown() override
    {
        // The name is cleared before the base takes its profile down, so that a path set by one
        // test does not reach the next.
        useWinHistoryFile("");
        TempProfileTest::TearDown();
    }
    std::string historyFile() const { return dataFolderPath() + "/wins.csv"; }
    bool makeFoldersForTest() const { return QDir().mkpath(QString::fromStdString(dataFolderPath())); }
};

// A CSV reader of the test's own, after RFC 4180 and nothing of the game's: rows of fields.
std::vector<std::vector<std::string>> readCsv(const std::string& text)
{
    // The fields collect in `row` and the rows in `rows`. `quoted` tells whether commas and line
    // ends are text or separators.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so "a""b" gives a"b. The second quote
            // is stepped over, or it would end the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            fieldStarted = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // A line ends with \n or with \r\n. A lone \r outside quotes is kept as part of the
            // field.
            if (c == '\r')
                ++i;
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
        }
    }
    // Takes in a last row without a newline. fieldStarted is needed for a text that ends in ""
    // alone: there the field and the row are both empty, and yet there is one empty field.
    if (fieldStarted || !field.empty() || !row.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

// Formats the time through the C library and not with the game's code, so the export test has a
// second opinion on the dates.
std::string utcText(std::int64_t when)
{
    const auto time = static_cast<std::time_t>(when);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string everyHighByte()
{
    std::string bytes;
    // The counter is an int because a signed char could not hold these values. The 128 bytes in a
    // row are not valid UTF-8, so a reader that repaired or refused such names would be found out.
    for (int b = 0x80; b <= 0xff; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

}  // namespace

TEST(WinHistoryLine, IsTheLineOfTheExample)
{
    EXPECT_EQ(winHistoryLine(win("Level 3")), "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n");
    // The lowest values: time 0 is the start of 1970, an empty name stands between two commas
    // without quotes, and a `shortest` of -1 is written as it is.
    EXPECT_EQ(winHistoryLine(win("", 0, 0, true, -1, 0)), "1970-01-01T00:00:00Z,3001122221100f0e4,,0,0,1,-1\n");
}

TEST(WinHistoryLine, ReadsBackEveryNameAsItWas)
{
    struct Case {
        std::string name;
        bool quoted;
    };
    // Quotes are expected for a comma, a quote, a line end, or a blank or tab at either end of the
    // name. Blanks inside, high bytes and a zero byte need none. The name with the zero byte gives
    // its length, 8, as a plain literal would stop at that byte.
    const std::vector<Case> cases = {
        {"Level 3", false},
        {"", false},
        {"a, b", true},
        {"say \"hi\"", true},
        {"\"", true},
        {"two\nlines", true},
        {"carriage\rreturn", true},
        {"\r\n", true},
        {" leading blank", true},
        {"trailing blank ", true},
        {"\ttab", true},
        {"inner  blanks", false},
        {everyHighByte(), false},
        {std::string("nul\0byte", 8), false},
        {"\xc3\xa9t\xc3\xa9, \"\xe2\x80\xa6\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The largest values the format takes: INT_MAX seconds, a million moves, and the last
        // second of the year 9999, beyond which the year would need a fifth digit.
        const WinEntry written = win(c.name, 2147483647, 1000000, true, 1000000, 253402300799);
        const std::string line = winHistoryLine(written);
        EXPECT_EQ(line.back(), '\n');
        // The key before the name and the numbers after it hold no quotes, so a comma followed by
        // a quote can only come from a quoted name.
        EXPECT_EQ(line.find(",\"") != std::string::npos, c.quoted);
        WinEntry read;
        ASSERT_TRUE(readWinHistoryLine(line, read));
        EXPECT_EQ(read, written);
    }
}

TEST(WinHistoryLine, RefusesEveryLineTheWriterDoesNotWrite)
{
    const std::string good = "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n";
    WinEntry read;
    ASSERT_TRUE(readWinHistoryLine(good, read));
    // A good line at the edges: a leap day, the last second of a day, a quoted name with a comma,
    // and the lowest numbers, 0 and -1.
    ASSERT_TRUE(readWinHistoryLine("2024-02-29T23:59:59Z,k,\"a,b\",0,0,1,-1\n", read));
    // Each entry has one way of saying it, so needless quotes, a leading zero, a plus sign and
    // "-0" are refused even though their meaning is clear. Other rows stand just past a limit:
    // 2147483648 is INT_MAX + 1 and 1000001 is one move too many. The line cut from 14 to 1 still
    // ends in a proper number; only the missing newline shows that it is not whole.
    const std::vector<std::string> bad = {
        "",
        "\n",
        header,
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14",     // cut before its newline
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,1",      // cut within a number
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\r\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\nmore",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14,\n",  // a field too many
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0\n",      // a field too few
        "2026-13-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-00-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-02-29T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-04-31T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19T24:00:00Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19T15:60:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19T15:32:60Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "1969-12-31T23:59:59Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19 15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19T15:32:40,3001122221100f0e4,Level 3,75,14,0,14\n",
        "2026-12-19T15:32:40Z,,Level 3,75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001-122,Level 3,75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,\"Level 3\",75,14,0,14\n",  // quotes not needed
        "2026-12-19T15:32:40Z,3001122221100f0e4,\"\",75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,\"a,b,75,14,0,14\n",       // a quote never closed
        "2026-12-19T15:32:40Z,3001122221100f0e4,\"a\"b\",75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,say \"hi\",75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4, Level 3,75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3 ,75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,-1,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,2147483648,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,99999999999999999999,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,075,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,+75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3, 75,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,,14,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,1000001,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,-0,0,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,2,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,true,14\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,-2\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,-0\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,1000001\n",
        "2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14.0\n",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        // Starts from a known entry to check that a refused line leaves the caller's entry as it
        // was, with no field half filled in.
        WinEntry untouched = win("untouched");
        EXPECT_FALSE(readWinHistoryLine(line, untouched));
        EXPECT_EQ(untouched, win("untouched"));
    }
}

TEST_F(WinHistoryTest, IsKeptInTheDataFolder)
{
    EXPECT_EQ(winHistoryPath(), historyFile());
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may change or free the text that getenv points to. After this
    // `saved` serves only to tell whether the variable was set.
    const std::string before = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(standardDataFolder(), "/somewhere/data/Marloq/Tevrin");
    // The XDG rules call for an absolute path. A relative one is ignored, and the folder under the
    // home directory is used instead.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(standardDataFolder(), QFile::encodeName(QDir::homePath()).toStdString() + "/.local/share/Marloq/Tevrin");
    if (saved)
        setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(WinHistoryTest, AFirstWinMakesThePrivateFileWithItsHeader)
{
    // No file yet is not a failure: the read succeeds with `missing` set, and a new player simply
    // has no wins.
    Read none = readAll();
    EXPECT_TRUE(none.reading.read.ok());
    EXPECT_TRUE(none.reading.missing);
    EXPECT_TRUE(none.wins.empty());

    ASSERT_TRUE(appendWin(win("Level 3")).ok());
    ASSERT_TRUE(appendWin(win("a, \"b\"", 80, 16, true)).ok());
    EXPECT_EQ(fileText(historyFile()), header + winHistoryLine(win("Level 3")) + winHistoryLine(win("a, \"b\"", 80, 16, true)));
    struct stat info {};
    ASSERT_EQ(::stat(historyFile().c_str(), &info), 0);
    // Only the owner may read the file or enter its folder.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dataFolderPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const Read read = readAll();
    EXPECT_TRUE(read.reading.read.ok());
    EXPECT_FALSE(read.reading.missing);
    // The header counts neither as a line nor as skipped, so two wins give 2 and 0.
    EXPECT_EQ(read.reading.lines, 2u);
    EXPECT_EQ(read.reading.skipped, 0u);
    EXPECT_EQ(read.wins, (std::vector{win("Level 3"), win("a, \"b\"", 80, 16, true)}));
}

TEST_F(WinHistoryTest, ALineCutByACrashIsSkippedAndTheNextWinReadsOnALineOfItsOwn)
{
    ASSERT_TRUE(appendWin(win("first")).ok());
    // The time takes 20 characters and the key 17, each with a comma after it, which makes 39. The
    // cut at 40 therefore falls after the first letter of the name.
    const std::string cut = winHistoryLine(win("cut")).substr(0, 40);
    std::ofstream(historyFile(), std::ios::binary | std::ios::app) << cut;
    ASSERT_TRUE(appendWin(win("after")).ok());
    // appendWin finds that the file does not end in a newline and writes one first. Without it the
    // new win would run on from the cut line and be lost with it.
    EXPECT_EQ(fileText(historyFile()), header + winHistoryLine(win("first")) + cut + "\n" + winHistoryLine(win("after")));
    const Read read = readAll();
    EXPECT_EQ(read.wins, (std::vector{win("first"), win("after")}));
    EXPECT_EQ(read.reading.skipped, 1u);
}

TEST_F(WinHistoryTest, AnEmptyFileGetsTheHeaderAndALastLineCutShortIsSkipped)
{
    ASSERT_TRUE(makeFoldersForTest());
    writeFile(historyFile(), "");
    ASSERT_TRUE(appendWin(win("one")).ok());
    EXPECT_EQ(fileText(historyFile()), header + winHistoryLine(win("one")));
    // 45 characters reach as far as the seconds, "...,two,75", with no newline. This time nothing
    // is appended after the cut, so the reader meets it at the end of the file.
    std::ofstream(historyFile(), std::ios::binary | std::ios::app) << winHistoryLine(win("two")).substr(0, 45);
    const Read read = readAll();
    EXPECT_EQ(read.wins, (std::vector{win("one")}));
    EXPECT_EQ(read.reading.skipped, 1u);
}

TEST_F(WinHistoryTest, TwoCopiesAppendingAtOnceLeaveEveryLineWhole)
{
    constexpr int perCopy = 500;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
        // Two real processes, because the appends must stay whole between two running copies of
        // the game and not just between threads.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < perCopy; ++i)
                failed += !appendWin(win("copy " + std::to_string(copy) + ", win " + std::to_string(i), i)).ok();
            ::_exit(failed == 0 ? 0 : 1);
        }
        copies.push_back(pid);
    }
    for (const pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = fileText(historyFile());
    EXPECT_EQ(text.substr(0, header.size()), header);
    // The names hold no newline, so there are 500 lines for each copy and one header, 1001 in all.
    // A second header, written by the copy that lost the race to create the file, would show here.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * perCopy + 1);
    const Read read = readAll();
    EXPECT_EQ(read.reading.lines, 2u * perCopy);
    EXPECT_EQ(read.reading.skipped, 0u);
    // Each copy's wins in the order it won them.
    std::array<int, 2> next = {0, 0};
    for (const WinEntry& w : read.wins) {
        // "copy " has five characters, so the digit of the copy stands at index 5.
        const int copy = w.name[5] - '0';
        ASSERT_TRUE(copy == 0 || copy == 1) << w.name;
        // The two copies may interleave in any way, but the wins of one must come in the order it
        // appended them. So each copy has its own counter.
        EXPECT_EQ(w.name, "copy " + std::to_string(copy) + ", win " + std::to_string(next[copy]));
        EXPECT_EQ(w.seconds, next[copy]);
        ++next[copy];
    }
    EXPECT_EQ(next, (std::array{perCopy, perCopy}));
}

TEST_F(WinHistoryTest, GarbageIsSkippedLineByLineAndTheWinsAmongItAreRead)
{
    ASSERT_TRUE(makeFoldersForTest());
    std::string garbage = header;
    garbage += "\"an open quote that never closes, and a newline\n";
    garbage += winHistoryLine(win("one"));
    garbage += std::string(100000, 'x') + "\n";  // a line longer than any win
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    garbage += std::string("\0\xff\x01,\"\"\n", 7);
    garbage += winHistoryLine(win("two\nlines"));
    garbage += "2026-12-19T15:32:40Z,k,\"name\nacross\n";  // a quote that swallows nothing after it
    garbage += winHistoryLine(win("three"));
    writeFile(historyFile(), garbage);
    const Read read = readAll();
    EXPECT_TRUE(read.reading.read.ok());
    EXPECT_EQ(read.wins, (std::vector{win("one"), win("two\nlines"), win("three")}));
    // Five skips: the open quote, the long line, the odd bytes, and the last broken win, which
    // counts twice because its newline splits it into "...name" and "across". The name
    // "two\nlines" also covers two lines of the file, but its quote is closed, so it is one win
    // and no skip.
    EXPECT_EQ(read.reading.skipped, 5u);
}

TEST_F(WinHistoryTest, WinsAcrossThePiecesOfALongFileAreReadWhole)
{
    ASSERT_TRUE(makeFoldersForTest());
    // Longer than one piece of a read, with names of every length, so that the pieces cut
    // lines at every kind of place.
    // Names across lines, names in quotes, plain names only (read in parts side by side), and
    // lines that are no win among them.
    for (const std::string fill : {"\n", ",", "a"}) {
        SCOPED_TRACE(fill);
        std::string text = header;
        std::vector<WinEntry> written;
        std::size_t garbage = 0;
        // Adds wins until the text passes 9 MiB. That has to stay below maxWinHistoryBytes, the
        // default bound of readAll, or the oldest wins would be left out and the counts would not
        // match.
        for (int i = 0; text.size() < (9u << 20); ++i) {
            std::string name;
            // Name lengths go from 0 to 96 and start again. Every third character is the fill,
            // beginning with the first, so with "\n" or "," each name that is not empty needs
            // quotes.
            for (int j = 0; j < i % 97; ++j)
                name += j % 3 == 0 ? fill : "b";
            // The seconds and the time grow with i, so a win that is lost, doubled or out of order
            // cannot pass for its neighbour.
            written.push_back(win(name, i, i % 1000, false, 14, december19 + i));
            text += winHistoryLine(written.back());
            if (i % 10007 == 0) {
                text += "no win\n";
                ++garbage;
            }
        }
        writeFile(historyFile(), text);
        const Read read = readAll();
        EXPECT_EQ(read.reading.skipped, garbage);
        ASSERT_EQ(read.wins.size(), written.size());
        EXPECT_TRUE(read.wins == written);
    }
}

TEST_F(WinHistoryTest, AFileOverTheBoundIsReadFromItsFirstWholeLineInTheNewestPart)
{
    ASSERT_TRUE(makeFoldersForTest());
    std::string text = header;
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) {
        lines.push_back(winHistoryLine(win("win " + std::to_string(i), i)));
        text += lines.back();
    }
    writeFile(historyFile(), text);
    std::size_t lastTen = 0;
    for (int i = 90; i < 100; ++i)
        lastTen += lines[static_cast<std::size_t>(i)].size();
    // The bound falls within line 89, and exactly at the start of line 90.
    for (const std::size_t bound : {lastTen + 5, lastTen}) {
        SCOPED_TRACE(bound);
        const Read read = readAll(bound);
        EXPECT_TRUE(read.reading.cutShort);
        EXPECT_EQ(read.reading.skipped, 0u);
        ASSERT_EQ(read.wins.size(), 10u);
        EXPECT_EQ(read.wins.front().name, "win 90");
        EXPECT_EQ(read.wins.back().name, "win 99");
    }
    // A bound equal to the size of the file cuts nothing, so all 100 wins are read.
    EXPECT_FALSE(readAll(text.size()).reading.cutShort);
    EXPECT_EQ(readAll(text.size()).wins.size(), 100u);
}

TEST_F(WinHistoryTest, AFolderOrAFifoIsRefusedWithItsReasonAndNeverWaitedOn)
{
    ASSERT_TRUE(makeFoldersForTest());
    struct Case {
        const char* what;
        // Returns nothing, as the ASSERT macros can only be used in functions that return void.
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }},
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dataFolderPath() + "/" + c.what;
        c.make(path);
        useWinHistoryFile(path);
        // Opening a FIFO in the plain way waits until its other end is opened, and here nobody
        // opens it. Both the read and the append have to refuse it without such a wait.
        const auto start = std::chrono::steady_clock::now();
        const Read read = readAll();
        EXPECT_FALSE(read.reading.read.ok());
        EXPECT_NE(read.reading.read.why().find(c.what), std::string::npos) << read.reading.read.why();
        // Something does stand at the name, so this must not look like a history that has not
        // begun yet.
        EXPECT_FALSE(read.reading.missing);
        const Outcome appended = appendWin(win("x"));
        EXPECT_FALSE(appended.ok());
        EXPECT_NE(appended.why().find(c.what), std::string::npos) << appended.why();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(WinHistoryTest, TheExportReadsBackInACsvReaderWithTheSameRows)
{
    const std::vector<WinEntry> wins = {
        win("Level 3"),
        win("a, \"quoted\" name", 80, 16, true, -1, december19 + 86400, "5001122221100f0e4aaaaaaaa"),
        win("two\nlines ", 1, 0, false, 0, 0),
        win(everyHighByte(), 2147483647, 1000000, false, 1000000),
    };
    for (const WinEntry& w : wins)
        ASSERT_TRUE(appendWin(w).ok());
    // A line that is no win stays in the history but must not reach the export, so the expected
    // rows below have none for it.
    std::ofstream(historyFile(), std::ios::binary | std::ios::app) << "no win\n";
    const std::string exported = dataFolderPath() + "/export.csv";
    // The older text must be gone afterwards: an export replaces the file and does not add to it.
    writeFile(exported, "an older export");
    ASSERT_TRUE(exportWinHistory(exported).ok());

    std::vector<std::vector<std::string>> expected = {{"when", "key", "name", "seconds", "moves", "helped", "shortest"}};
    // Times and numbers are formatted here anew, and names are compared after unquoting, byte for
    // byte, line ends and high bytes included.
    for (const WinEntry& w : wins)
        expected.push_back({utcText(w.when), w.key, w.name, std::to_string(w.seconds), std::to_string(w.moves),
                            w.helped ? "1" : "0", std::to_string(w.shortest)});
    EXPECT_EQ(readCsv(fileText(exported)), expected);
}

TEST_F(WinHistoryTest, AnExportOfNoHistoryIsTheHeaderAlone)
{
    const std::string exported = dataFolderPath() + "/export.csv";
    // The folder is made for the export's own file. The history is still missing, which counts as
    // an empty one and not as a failure.
    ASSERT_TRUE(makeFoldersForTest());
    ASSERT_TRUE(exportWinHistory(exported).ok());
    EXPECT_EQ(fileText(exported), header);
}
