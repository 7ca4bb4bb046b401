#include "library/win_history.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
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
bool isSpecial(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

bool needsQuotes(std::string_view name)
{
    if (name.empty())
        return false;
    if (isBlank(name.front()) || isBlank(name.back()))
        return true;
    return std::any_of(name.begin(), name.end(), [](char c) { return isSpecial(c); });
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
// The day last read from a `when`: wins come by the thousand on one date, whose calendar need
// not be worked out again for each.
struct DateSeen {
    char text[10] = {};
    std::int64_t days = -1;
};

class RecordParser {
public:
    explicit RecordParser(std::string_view text, DateSeen* seen = nullptr) : text_(text), seen_(seen) {}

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
        if (seen_ && seen_->days >= 0 && text_.size() >= 20 && text_.compare(0, 10, seen_->text, 10) == 0) {
            const std::size_t start = at_;
            std::int64_t hour = 0, minute = 0, second = 0;
            at_ += 10;
            if (expect('T') && digits(2, hour) && expect(':') && digits(2, minute) && expect(':') &&
                digits(2, second) && expect('Z') && hour <= 23 && minute <= 59 && second <= 59) {
                when = seen_->days * 86400 + hour * 3600 + minute * 60 + second;
                return true;
            }
            at_ = start;
        }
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
        if (seen_) {
            text_.copy(seen_->text, 10, 0);
            seen_->days = days;
        }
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
            std::size_t end = at_;
            while (end < text_.size() && !isSpecial(text_[end]))
                ++end;
            if (end == text_.size()) {
                at_ = end;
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
    DateSeen* seen_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

// The same rules for a line without a quote, whose first newline is its end: the fields are
// found with memchr, which most of a long history's lines take at a small part of the cost of
// the byte-by-byte reader.
class PlainLineParser {
public:
    PlainLineParser(std::string_view line, DateSeen& seen) : at_(line.data()), end_(line.data() + line.size()), seen_(seen) {}

    bool parse(WinEntry& win)
    {
        if (end_ - at_ < 22 || end_[-1] != '\n' || !when(win.when))
            return false;
        const char* keyEnd = field();
        if (!keyEnd || keyEnd == at_ || keyEnd - at_ > static_cast<std::ptrdiff_t>(maxKeyBytes) ||
            !std::all_of(at_, keyEnd, [](char c) { return isKeyCharacter(c); }))
            return false;
        assignBytes(win.key, at_, keyEnd);
        at_ = keyEnd + 1;
        const char* nameEnd = field();
        if (!nameEnd)
            return false;
        const std::string_view name(at_, static_cast<std::size_t>(nameEnd - at_));
        // No quote in the line and no newline before its end: only a CR or blanks at the ends
        // would need quotes.
        if (needsQuotes(name))
            return false;
        assignBytes(win.name, at_, nameEnd);
        at_ = nameEnd + 1;
        std::int64_t seconds = 0, moves = 0, helped = 0, shortest = 0;
        if (!number(seconds, 0, maxSeconds, ',') || !number(moves, 0, maxMoves, ',') || !number(helped, 0, 1, ',') ||
            !number(shortest, -1, maxMoves, '\n') || at_ != end_)
            return false;
        win.seconds = static_cast<int>(seconds);
        win.moves = static_cast<int>(moves);
        win.helped = helped == 1;
        win.shortest = static_cast<int>(shortest);
        return true;
    }

private:
    // A string of the reused entry takes the bytes without the general assign's work.
    static void assignBytes(std::string& to, const char* from, const char* end)
    {
        to.resize(static_cast<std::size_t>(end - from));
        std::memcpy(to.data(), from, to.size());
    }

    // The comma that ends the field at at_, or null.
    const char* field() const
    {
        return static_cast<const char*>(std::memchr(at_, ',', static_cast<std::size_t>(end_ - at_)));
    }

    static bool twoDigits(const char* p, std::int64_t& value)
    {
        if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
            return false;
        value = (p[0] - '0') * 10 + (p[1] - '0');
        return true;
    }

    bool when(std::int64_t& when)
    {
        const char* p = at_;
        std::int64_t hour = 0, minute = 0, second = 0;
        if (p[10] != 'T' || p[13] != ':' || p[16] != ':' || p[19] != 'Z' || p[20] != ',' || !twoDigits(p + 11, hour) ||
            !twoDigits(p + 14, minute) || !twoDigits(p + 17, second) || hour > 23 || minute > 59 || second > 59)
            return false;
        std::int64_t days = 0;
        if (seen_.days >= 0 && std::memcmp(p, seen_.text, 10) == 0) {
            days = seen_.days;
        } else {
            std::int64_t century = 0, year = 0, month = 0, day = 0;
            if (!twoDigits(p, century) || !twoDigits(p + 2, year) || p[4] != '-' || !twoDigits(p + 5, month) ||
                p[7] != '-' || !twoDigits(p + 8, day))
                return false;
            year += century * 100;
            if (year < 1970 || month < 1 || month > 12 || day < 1)
                return false;
            days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
            const CivilDate back = civilFromDays(days);
            if (back.month != month || back.day != day)
                return false;
            std::memcpy(seen_.text, p, 10);
            seen_.days = days;
        }
        when = days * 86400 + hour * 3600 + minute * 60 + second;
        at_ += 21;
        return true;
    }

    bool number(std::int64_t& value, std::int64_t least, std::int64_t most, char stop)
    {
        const char* p = at_;
        const bool negative = p < end_ && *p == '-';
        if (negative)
            ++p;
        const char* digitsStart = p;
        value = 0;
        while (p < end_ && *p >= '0' && *p <= '9' && p - digitsStart < 11)
            value = value * 10 + (*p++ - '0');
        const auto count = p - digitsStart;
        if (count == 0 || p == end_ || *p != stop || (count > 1 && *digitsStart == '0') || (negative && value == 0))
            return false;
        if (negative)
            value = -value;
        at_ = p + 1;
        return value >= least && value <= most;
    }

    const char* at_;
    const char* end_;
    DateSeen& seen_;
};

// One record at the start of `text`: a line without a quote by the plain reader, any other by
// the byte-by-byte one. `used` gets the record's length when it is a win.
Parse parseRecord(std::string_view text, WinEntry& win, DateSeen& seen, std::size_t& used)
{
    const void* newline = std::memchr(text.data(), '\n', text.size());
    if (newline) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) + 1;
        if (!std::memchr(text.data(), '"', length)) {
            if (!PlainLineParser(text.substr(0, length), seen).parse(win))
                return Parse::NoWin;
            used = length;
            return Parse::Win;
        }
    }
    RecordParser parser(text, &seen);
    const Parse parse = parser.parse(win);
    used = parser.used();
    return parse;
}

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
        // Lines that could not be read in parts are read one after the other up to here.
        std::size_t oneByOneUntil = 0;
        while (at < pending_.size()) {
            const std::string_view rest = std::string_view(pending_).substr(at);
            if (!skipping_ && at >= oneByOneUntil && rest.size() >= parallelBytes) {
                // The whole lines are read in parts side by side, the wins then handed on in the
                // file's order; when a record turns out to run across two parts, the lines are
                // read one after the other as below.
                const std::size_t whole = rest.rfind('\n') + 1;
                if (whole >= parallelBytes && readInParts(rest.substr(0, whole))) {
                    at += whole;
                    continue;
                }
                oneByOneUntil = at + whole;
            }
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
            std::size_t used = 0;
            const Parse parse = parseRecord(record, entry_, dateSeen_, used);
            if (parse == Parse::Win) {
                ++reading_.lines;
                each_(entry_);
                at += used;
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

    // The wins and the lines skipped of one part of a run of whole lines.
    // A cache line of its own each, so that the threads never write into one another's.
    struct alignas(64) Part {
        std::vector<WinEntry> wins;  // the first `count` are this run's, the rest reused
        std::size_t count = 0;
        std::size_t skipped = 0;
        DateSeen seen;
    };

    // Reads the records of `lines` from `from` that begin before `to`: where the last of them
    // ends, or npos when one needs bytes beyond `lines` to be told.
    static std::size_t readPart(std::string_view lines, std::size_t from, std::size_t to, Part& part)
    {
        part.count = 0;
        part.skipped = 0;
        std::size_t at = from;
        while (at < to) {
            const std::string_view rest = lines.substr(at);
            const std::string_view line = rest.substr(0, rest.find('\n') + 1);
            if (part.count == part.wins.size())
                part.wins.emplace_back();
            WinEntry& win = part.wins[part.count];
            if (!std::memchr(line.data(), '"', line.size())) {
                if (line.size() <= maxLineBytes && PlainLineParser(line, part.seen).parse(win))
                    ++part.count;
                else if (line != headerLine)
                    ++part.skipped;
                at += line.size();
                continue;
            }
            const std::string_view record = rest.substr(0, maxLineBytes);
            std::size_t used = 0;
            const Parse parse = parseRecord(record, win, part.seen, used);
            if (parse == Parse::Win) {
                ++part.count;
                at += used;
                continue;
            }
            if (parse == Parse::NeedMore && record.size() < maxLineBytes)
                return std::string_view::npos;
            ++part.skipped;
            at += line.size();
        }
        return at;
    }

    // Reads whole lines in parts on threads of their own; false, having handed on nothing, when
    // a part's last record does not end where the next part begins.
    bool readInParts(std::string_view lines)
    {
        const std::size_t count = parts_.size();
        std::vector<std::size_t> bounds = {0};
        for (std::size_t i = 1; i < count; ++i) {
            const std::size_t newline = lines.find('\n', std::max(bounds.back(), lines.size() * i / count));
            bounds.push_back(newline == std::string_view::npos ? lines.size() : newline + 1);
        }
        bounds.push_back(lines.size());
        std::vector<std::size_t> ends(count);
        std::vector<std::thread> helpers;
        for (std::size_t i = 1; i < count; ++i)
            helpers.emplace_back([&, i] { ends[i] = readPart(lines, bounds[i], bounds[i + 1], parts_[i]); });
        ends[0] = readPart(lines, bounds[0], bounds[1], parts_[0]);
        for (std::thread& helper : helpers)
            helper.join();
        for (std::size_t i = 0; i < count; ++i)
            if (ends[i] != bounds[i + 1])
                return false;
        for (const Part& part : parts_) {
            reading_.skipped += part.skipped;
            for (std::size_t i = 0; i < part.count; ++i) {
                ++reading_.lines;
                each_(part.wins[i]);
            }
        }
        return true;
    }

    static std::size_t partCount()
    {
        return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, maxParts);
    }

    // Below this a run of lines is read on the caller's thread alone.
    static constexpr std::size_t parallelBytes = 1u << 20;
    static constexpr std::size_t maxParts = 4;

    const std::function<void(const WinEntry&)>& each_;
    WinHistoryReading& reading_;
    std::vector<Part> parts_ = std::vector<Part>(partCount());
    std::string pending_;
    bool skipping_ = false;  // within a line that is no win, up to its newline
    WinEntry entry_;         // reused, so that a win costs no new strings
    DateSeen dateSeen_;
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
    DateSeen seen;
    std::size_t used = 0;
    if (parseRecord(line, read, seen, used) != Parse::Win || used != line.size())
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
