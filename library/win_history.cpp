#include "library/win_history.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "platform/data_folder.h"
#include "platform/win_history_file.h"

namespace {

constexpr std::string_view headerLine = "when,key,name,seconds,moves,helped,shortest\n";
constexpr char fileName[] = "wins.csv";
// The longest line a win can have: no game's name comes near it, and the reader never holds
// more of a line that is no win than this.
constexpr std::size_t maxLineBytes = 64u << 10;
constexpr std::size_t maxKeyBytes = 64;
constexpr std::int64_t maxSeconds = 0x7fffffff;
constexpr std::int64_t maxMoves = 1'000'000;
// `when` is written with four digits of year: 1970-01-01 to 9999-12-31.
constexpr std::int64_t lastDay = 2932896;

std::mutex chosenMutex;
std::string chosenFile;

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

void appendDigits(std::string& out, std::int64_t value, int width)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0)
        out += digits[--n];
}

void appendNumber(std::string& out, std::int64_t value)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    appendDigits(out, value, 1);
}

// 2026-12-19T15:32:40Z. A time outside the years 1970 to 9999 is written as the nearest end:
// no win of the game has one.
void appendWhen(std::string& out, std::int64_t when)
{
    when = std::clamp<std::int64_t>(when, 0, (lastDay + 1) * 86400 - 1);
    const std::int64_t day = when / 86400;
    const std::int64_t second = when % 86400;
    const CivilDate date = civilFromDays(day);
    appendDigits(out, date.year, 4);
    out += '-';
    appendDigits(out, date.month, 2);
    out += '-';
    appendDigits(out, date.day, 2);
    out += 'T';
    appendDigits(out, second / 3600, 2);
    out += ':';
    appendDigits(out, second / 60 % 60, 2);
    out += ':';
    appendDigits(out, second % 60, 2);
    out += 'Z';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a name must be quoted to read back as itself, in this file and in a spreadsheet
// (which would drop blanks at its ends).
bool needsQuotes(std::string_view name)
{
    if (name.empty())
        return false;
    if (isBlank(name.front()) || isBlank(name.back()))
        return true;
    return name.find_first_of(std::string_view(",\"\r\n", 4)) != std::string_view::npos;
}

void appendName(std::string& out, std::string_view name)
{
    if (!needsQuotes(name)) {
        out += name;
        return;
    }
    out += '"';
    for (const char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool isKeyCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// How one record at the start of some bytes reads.
enum class Parse { Win, NoWin, NeedMore };

// A reader over the bytes of one record, each step refusing what the writer never writes, so
// that a record taken writes back as the same bytes.
class RecordParser {
public:
    explicit RecordParser(std::string_view text) : text_(text) {}

    Parse parse(WinEntry& win)
    {
        if (!when(win.when) || !expect(',') || !key(win.key) || !expect(',') || !name(win.name) || !expect(','))
            return result();
        std::int64_t seconds = 0, moves = 0, helped = 0, shortest = 0;
        if (!number(seconds, 0, maxSeconds) || !expect(',') || !number(moves, 0, maxMoves) || !expect(',') ||
            !number(helped, 0, 1) || !expect(',') || !number(shortest, -1, maxMoves) || !expect('\n'))
            return result();
        win.seconds = static_cast<int>(seconds);
        win.moves = static_cast<int>(moves);
        win.helped = helped == 1;
        win.shortest = static_cast<int>(shortest);
        return Parse::Win;
    }

    // The bytes of the record taken.
    std::size_t used() const { return at_; }

private:
    Parse result() const { return ranOut_ ? Parse::NeedMore : Parse::NoWin; }

    bool more()
    {
        if (at_ < text_.size())
            return true;
        ranOut_ = true;
        return false;
    }

    bool expect(char c)
    {
        if (!more() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    bool digits(int count, std::int64_t& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!more())
                return false;
            const char c = text_[at_];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            ++at_;
        }
        return true;
    }

    bool when(std::int64_t& when)
    {
        std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!digits(4, year) || !expect('-') || !digits(2, month) || !expect('-') || !digits(2, day) || !expect('T') ||
            !digits(2, hour) || !expect(':') || !digits(2, minute) || !expect(':') || !digits(2, second) ||
            !expect('Z'))
            return false;
        if (year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
            return false;
        const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
        // A day past the month's end (2026-02-30) reads back as another date: no such line.
        const CivilDate back = civilFromDays(days);
        if (back.month != month || back.day != day)
            return false;
        when = days * 86400 + hour * 3600 + minute * 60 + second;
        return true;
    }

    bool key(std::string& key)
    {
        const std::size_t start = at_;
        while (more() && isKeyCharacter(text_[at_]) && at_ - start < maxKeyBytes)
            ++at_;
        if (at_ == start || (at_ < text_.size() && isKeyCharacter(text_[at_])))
            return false;
        key.assign(text_.substr(start, at_ - start));
        return true;
    }

    bool name(std::string& name)
    {
        if (!more())
            return false;
        if (text_[at_] != '"') {
            const std::size_t end = text_.find_first_of(std::string_view(",\"\r\n", 4), at_);
            if (end == std::string_view::npos) {
                at_ = text_.size();
                ranOut_ = true;
                return false;
            }
            if (text_[end] != ',')
                return false;
            name.assign(text_.substr(at_, end - at_));
            at_ = end;
            return !needsQuotes(name);
        }
        ++at_;
        name.clear();
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) {
                at_ = text_.size();
                ranOut_ = true;
                return false;
            }
            name.append(text_.substr(at_, quote - at_));
            at_ = quote + 1;
            if (!more())
                return false;
            if (text_[at_] != '"')
                break;
            name += '"';
            ++at_;
        }
        // Quotes the writer would not have put are not its line.
        return needsQuotes(name);
    }

    bool number(std::int64_t& value, std::int64_t least, std::int64_t most)
    {
        bool negative = false;
        if (more() && text_[at_] == '-') {
            negative = true;
            ++at_;
        }
        if (!more() || text_[at_] < '0' || text_[at_] > '9')
            return false;
        value = 0;
        const std::size_t start = at_;
        while (more() && text_[at_] >= '0' && text_[at_] <= '9') {
            // Eleven digits are past every bound: the rest need not be added.
            if (at_ - start >= 11)
                return false;
            value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        // No leading zeros, no "-0": one way of writing each number.
        if ((text_[start] == '0' && at_ - start > 1) || (negative && value == 0))
            return false;
        if (negative)
            value = -value;
        return value >= least && value <= most;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

// The wins of a history handed over in pieces, each record whole however the pieces cut it.
class HistoryLines {
public:
    HistoryLines(const std::function<void(const WinEntry&)>& each, WinHistoryReading& reading)
        : each_(each), reading_(reading)
    {
    }

    void take(std::string_view piece)
    {
        pending_.append(piece);
        consume(false);
    }

    // The file's end: a record that waits for more bytes is a line cut short.
    void finish()
    {
        consume(true);
        pending_.clear();
    }

private:
    void consume(bool atEnd)
    {
        std::size_t at = 0;
        while (at < pending_.size()) {
            const std::string_view rest = std::string_view(pending_).substr(at);
            if (skipping_) {
                const std::size_t newline = rest.find('\n');
                if (newline == std::string_view::npos) {
                    at = pending_.size();
                    break;
                }
                at += newline + 1;
                skipping_ = false;
                continue;
            }
            const std::string_view record = rest.substr(0, maxLineBytes);
            RecordParser parser(record);
            const Parse parse = parser.parse(entry_);
            if (parse == Parse::Win) {
                ++reading_.lines;
                each_(entry_);
                at += parser.used();
                continue;
            }
            if (!atEnd && parse == Parse::NeedMore && record.size() < maxLineBytes)
                break;  // the rest of the record is in the next piece
            const bool header = rest.substr(0, headerLine.size()) == headerLine;
            if (!atEnd && !header && rest.size() < headerLine.size() && headerLine.substr(0, rest.size()) == rest)
                break;  // perhaps the header, cut by the piece
            if (!header)
                ++reading_.skipped;
            // What is no win is skipped to its first newline: a quote in it never swallows the
            // wins after it.
            skipping_ = true;
        }
        pending_.erase(0, at);
    }

    const std::function<void(const WinEntry&)>& each_;
    WinHistoryReading& reading_;
    std::string pending_;
    bool skipping_ = false;  // within a line that is no win, up to its newline
    WinEntry entry_;         // reused, so that a win costs no new strings
};

}  // namespace

std::string winHistoryPath()
{
    {
        const std::lock_guard hold(chosenMutex);
        if (!chosenFile.empty())
            return chosenFile;
    }
    return dataFolderPath() + "/" + fileName;
}

void useWinHistoryFile(const std::string& path)
{
    const std::lock_guard hold(chosenMutex);
    chosenFile = path;
}

Outcome appendWin(const WinEntry& win) { return appendHistoryLine(winHistoryPath(), headerLine, winHistoryLine(win)); }

std::string winHistoryLine(const WinEntry& win)
{
    std::string line;
    line.reserve(48 + win.key.size() + win.name.size());
    appendWhen(line, win.when);
    line += ',';
    line += win.key;
    line += ',';
    appendName(line, win.name);
    line += ',';
    appendNumber(line, win.seconds);
    line += ',';
    appendNumber(line, win.moves);
    line += ',';
    line += win.helped ? '1' : '0';
    line += ',';
    appendNumber(line, win.shortest);
    line += '\n';
    return line;
}

bool readWinHistoryLine(std::string_view line, WinEntry& win)
{
    if (line.size() > maxLineBytes)
        return false;
    WinEntry read;
    RecordParser parser(line);
    if (parser.parse(read) != Parse::Win || parser.used() != line.size())
        return false;
    win = std::move(read);
    return true;
}

WinHistoryReading readWinHistory(const std::function<void(const WinEntry&)>& each, std::size_t maxBytes)
{
    WinHistoryReading reading;
    HistoryLines lines(each, reading);
    const HistoryFileReading file =
        readHistoryFile(winHistoryPath(), maxBytes, [&lines](std::string_view piece) { lines.take(piece); });
    lines.finish();
    reading.read = file.read;
    reading.missing = file.missing;
    reading.cutShort = file.cutShort;
    return reading;
}

WinHistoryReading readWinHistory(const std::function<void(const WinEntry&)>& each)
{
    return readWinHistory(each, maxWinHistoryBytes);
}

Outcome exportWinHistory(const std::string& path)
{
    std::string bytes(headerLine);
    const WinHistoryReading reading = readWinHistory([&bytes](const WinEntry& win) { bytes += winHistoryLine(win); });
    if (!reading.read.ok())
        return reading.read;
    return writeHistoryExport(path, bytes);
}
