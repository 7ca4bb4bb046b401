#include "library/win_history.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <utility>

#include "library/calendar_date.h"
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

std::mutex chosenMutex;
std::string chosenFile;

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
    when = std::clamp<std::int64_t>(when, 0, (lastCalendarDay + 1) * 86400 - 1);
    const std::int64_t day = when / 86400;
    const std::int64_t second = when % 86400;
    const CalendarDate date = civilFromDays(day);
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
    // A name in quotes is taken into `unquoted`, which the win's name then views.
    RecordParser(std::string_view text, DateSeen& seen, std::string& unquoted)
        : text_(text), seen_(seen), unquoted_(unquoted)
    {
    }

    Parse parse(WinView& win)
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
        if (seen_.days >= 0 && text_.size() >= 20 && text_.compare(0, 10, seen_.text, 10) == 0) {
            const std::size_t start = at_;
            std::int64_t hour = 0, minute = 0, second = 0;
            at_ += 10;
            if (expect('T') && digits(2, hour) && expect(':') && digits(2, minute) && expect(':') &&
                digits(2, second) && expect('Z') && hour <= 23 && minute <= 59 && second <= 59) {
                when = seen_.days * 86400 + hour * 3600 + minute * 60 + second;
                return true;
            }
            at_ = start;
        }
        std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!digits(4, year) || !expect('-') || !digits(2, month) || !expect('-') || !digits(2, day) || !expect('T') ||
            !digits(2, hour) || !expect(':') || !digits(2, minute) || !expect(':') || !digits(2, second) ||
            !expect('Z'))
            return false;
        if (hour > 23 || minute > 59 || second > 59)
            return false;
        // A day past the month's end (2026-02-30) is no date: no such line.
        const std::optional<std::int64_t> days = dayOfDate(year, month, day);
        if (!days)
            return false;
        when = *days * 86400 + hour * 3600 + minute * 60 + second;
        text_.copy(seen_.text, 10, 0);
        seen_.days = *days;
        return true;
    }

    bool key(std::string_view& key)
    {
        const std::size_t start = at_;
        while (more() && isKeyCharacter(text_[at_]) && at_ - start < maxKeyBytes)
            ++at_;
        if (at_ == start || (at_ < text_.size() && isKeyCharacter(text_[at_])))
            return false;
        key = text_.substr(start, at_ - start);
        return true;
    }

    bool name(std::string_view& name)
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
            name = text_.substr(at_, end - at_);
            at_ = end;
            return !needsQuotes(name);
        }
        ++at_;
        std::string& unquoted = unquoted_;
        unquoted.clear();
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) {
                at_ = text_.size();
                ranOut_ = true;
                return false;
            }
            unquoted.append(text_.substr(at_, quote - at_));
            at_ = quote + 1;
            if (!more())
                return false;
            if (text_[at_] != '"')
                break;
            unquoted += '"';
            ++at_;
        }
        name = unquoted;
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
    DateSeen& seen_;
    std::string& unquoted_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

// How a line reads by the plain reader: a name with a quote doubled in it, or one in quotes that
// runs on past the line's first newline, is the byte-by-byte reader's to tell.
enum class Plain { Win, NoWin, NotPlain };

// The same rules for a line whose first newline is its end and whose name holds no doubled
// quote: the fields are found with memchr, which nearly every line of a long history takes at a
// small part of the cost of the byte-by-byte reader.
class PlainLineParser {
public:
    PlainLineParser(std::string_view line, DateSeen& seen) : at_(line.data()), end_(line.data() + line.size()), seen_(seen) {}

    Plain parse(WinView& win)
    {
        if (end_ - at_ < 22 || end_[-1] != '\n' || !when(win.when))
            return Plain::NoWin;
        const char* keyEnd = field();
        if (!keyEnd || keyEnd == at_ || keyEnd - at_ > static_cast<std::ptrdiff_t>(maxKeyBytes) ||
            !std::all_of(at_, keyEnd, [](char c) { return isKeyCharacter(c); }))
            return Plain::NoWin;
        win.key = std::string_view(at_, static_cast<std::size_t>(keyEnd - at_));
        at_ = keyEnd + 1;
        // The line ends in its newline, so at_ is before it.
        const char* nameEnd = nullptr;
        if (*at_ == '"') {
            const auto* close = static_cast<const char*>(std::memchr(at_ + 1, '"', static_cast<std::size_t>(end_ - at_ - 1)));
            if (!close || close[1] == '"')
                return Plain::NotPlain;
            const std::string_view name(at_ + 1, static_cast<std::size_t>(close - at_ - 1));
            // Quotes the writer would not have put are not its line.
            if (close[1] != ',' || !needsQuotes(name))
                return Plain::NoWin;
            win.name = name;
            nameEnd = close + 1;
        } else {
            nameEnd = field();
            if (!nameEnd)
                return Plain::NoWin;
            const std::string_view name(at_, static_cast<std::size_t>(nameEnd - at_));
            if (needsQuotes(name))
                return Plain::NoWin;
            win.name = name;
        }
        at_ = nameEnd + 1;
        std::int64_t seconds = 0, moves = 0, helped = 0, shortest = 0;
        if (!number(seconds, 0, maxSeconds, ',') || !number(moves, 0, maxMoves, ',') || !number(helped, 0, 1, ',') ||
            !number(shortest, -1, maxMoves, '\n') || at_ != end_)
            return Plain::NoWin;
        win.seconds = static_cast<int>(seconds);
        win.moves = static_cast<int>(moves);
        win.helped = helped == 1;
        win.shortest = static_cast<int>(shortest);
        return Plain::Win;
    }

private:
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
            const std::optional<std::int64_t> dayOfText = dayOfDate(year, month, day);
            if (!dayOfText)
                return false;
            days = *dayOfText;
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

// One record at the start of `text`: by the plain reader when it can tell, else by the
// byte-by-byte one. `used` gets the record's length when it is a win.
Parse parseRecord(std::string_view text, WinView& win, DateSeen& seen, std::string& unquoted, std::size_t& used)
{
    const void* newline = std::memchr(text.data(), '\n', text.size());
    if (newline) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) + 1;
        switch (PlainLineParser(text.substr(0, length), seen).parse(win)) {
        case Plain::Win:
            used = length;
            return Parse::Win;
        case Plain::NoWin:
            return Parse::NoWin;
        case Plain::NotPlain:
            break;
        }
    }
    RecordParser parser(text, seen, unquoted);
    const Parse parse = parser.parse(win);
    used = parser.used();
    return parse;
}

void copyWin(const WinView& from, WinEntry& to)
{
    to.when = from.when;
    to.key.assign(from.key);
    to.name.assign(from.name);
    to.seconds = from.seconds;
    to.moves = from.moves;
    to.helped = from.helped;
    to.shortest = from.shortest;
}

// The wins of a history handed over in pieces, each record whole however the pieces cut it.
class HistoryLines {
public:
    HistoryLines(WinFold& fold, WinHistoryReading& reading) : fold_(fold), reading_(reading) {}

    // The piece is read where it lies; only the record it ends within waits in pending_ for the
    // next piece, so that no byte of a long history is copied on its way to the parser.
    void take(std::string_view piece)
    {
        if (!pending_.empty()) {
            // The cut record most often ends at the piece's first newline.
            const std::size_t newline = piece.find('\n');
            const std::size_t lead = newline == std::string_view::npos ? piece.size() : newline + 1;
            pending_.append(piece.substr(0, lead));
            piece.remove_prefix(lead);
            pending_.erase(0, consume(pending_, false));
            if (!pending_.empty()) {
                // It runs on further: the rest of the piece waits with it.
                pending_.append(piece);
                pending_.erase(0, consume(pending_, false));
                return;
            }
        }
        pending_.assign(piece.substr(consume(piece, false)));
    }

    // The file's end: a record that waits for more bytes is a line cut short.
    void finish()
    {
        consume(pending_, true);
        pending_.clear();
    }

private:
    // Reads the records of `text` that are whole: the bytes read, the rest waiting for more.
    std::size_t consume(std::string_view text, bool atEnd)
    {
        std::size_t at = 0;
        // Lines that could not be read in parts are read one after the other up to here.
        std::size_t oneByOneUntil = 0;
        while (at < text.size()) {
            const std::string_view rest = text.substr(at);
            if (!skipping_ && at >= oneByOneUntil && rest.size() >= parallelBytes) {
                // The whole lines are read in parts side by side, each part's wins then joined in
                // the file's order; when a record turns out to run across two parts, the lines
                // are read one after the other as below.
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
                    at = text.size();
                    break;
                }
                at += newline + 1;
                skipping_ = false;
                continue;
            }
            const std::string_view record = rest.substr(0, maxLineBytes);
            std::size_t used = 0;
            const Parse parse = parseRecord(record, win_, dateSeen_, unquoted_, used);
            if (parse == Parse::Win) {
                ++reading_.lines;
                fold_.take(win_);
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
        return at;
    }

    // One part of a run of whole lines: its fold, the wins it took and the lines it skipped.
    // A cache line of its own each, so that the threads never write into one another's.
    struct alignas(64) Part {
        std::unique_ptr<WinFold> fold;
        std::size_t count = 0;
        std::size_t skipped = 0;
        DateSeen seen;
        WinView win;
        std::string unquoted;
    };

    // Reads the records of `lines` from `from` that begin before `to` into the part's fold:
    // where the last of them ends, or npos when one needs bytes beyond `lines` to be told.
    static std::size_t readPart(std::string_view lines, std::size_t from, std::size_t to, Part& part)
    {
        part.count = 0;
        part.skipped = 0;
        std::size_t at = from;
        while (at < to) {
            const std::string_view rest = lines.substr(at);
            const std::string_view record = rest.substr(0, maxLineBytes);
            std::size_t used = 0;
            const Parse parse = parseRecord(record, part.win, part.seen, part.unquoted, used);
            if (parse == Parse::Win) {
                ++part.count;
                part.fold->take(part.win);
                at += used;
                continue;
            }
            if (parse == Parse::NeedMore && record.size() < maxLineBytes)
                return std::string_view::npos;
            // Every line of `lines` ends in a newline.
            const std::string_view line = rest.substr(0, rest.find('\n') + 1);
            if (line != headerLine)
                ++part.skipped;
            at += line.size();
        }
        return at;
    }

    // Reads whole lines in parts on threads of their own; false, having joined nothing, when a
    // part's last record does not end where the next part begins.
    bool readInParts(std::string_view lines)
    {
        const std::size_t count = parts_.size();
        std::vector<std::size_t> bounds = {0};
        for (std::size_t i = 1; i < count; ++i) {
            const std::size_t newline = lines.find('\n', std::max(bounds.back(), lines.size() * i / count));
            bounds.push_back(newline == std::string_view::npos ? lines.size() : newline + 1);
        }
        bounds.push_back(lines.size());
        for (Part& part : parts_)
            part.fold = fold_.part();
        std::vector<std::size_t> ends(count);
        std::vector<std::thread> helpers;
        for (std::size_t i = 1; i < count; ++i)
            helpers.emplace_back([&, i] { ends[i] = readPart(lines, bounds[i], bounds[i + 1], parts_[i]); });
        ends[0] = readPart(lines, bounds[0], bounds[1], parts_[0]);
        for (std::thread& helper : helpers)
            helper.join();
        bool whole = true;
        for (std::size_t i = 0; i < count; ++i)
            whole = whole && ends[i] == bounds[i + 1];
        for (Part& part : parts_) {
            if (whole) {
                reading_.lines += part.count;
                reading_.skipped += part.skipped;
                fold_.join(*part.fold);
            }
            part.fold.reset();
        }
        return whole;
    }

    static std::size_t partCount()
    {
        return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, maxParts);
    }

    // Below this a run of lines is read on the caller's thread alone.
    static constexpr std::size_t parallelBytes = 1u << 20;
    static constexpr std::size_t maxParts = 8;

    WinFold& fold_;
    WinHistoryReading& reading_;
    std::vector<Part> parts_ = std::vector<Part>(partCount());
    std::string pending_;
    bool skipping_ = false;  // within a line that is no win, up to its newline
    WinView win_;
    DateSeen dateSeen_;
    std::string unquoted_;
};

// The wins handed to a function one by one, in the order of the file: a part keeps its wins
// until it is joined.
class alignas(64) EachWin final : public WinFold {
public:
    explicit EachWin(const std::function<void(const WinEntry&)>& each) : each_(&each) {}

    void take(const WinView& win) override
    {
        if (each_) {
            copyWin(win, entry_);
            (*each_)(entry_);
            return;
        }
        kept_.emplace_back();
        copyWin(win, kept_.back());
    }

    std::unique_ptr<WinFold> part() const override { return std::unique_ptr<WinFold>(new EachWin); }

    void join(WinFold& later) override
    {
        for (const WinEntry& win : static_cast<EachWin&>(later).kept_)
            (*each_)(win);
    }

private:
    EachWin() = default;  // a part's

    const std::function<void(const WinEntry&)>* each_ = nullptr;
    WinEntry entry_;  // reused, so that a win costs no new strings
    std::vector<WinEntry> kept_;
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
    WinView read;
    DateSeen seen;
    std::string unquoted;
    std::size_t used = 0;
    if (parseRecord(line, read, seen, unquoted, used) != Parse::Win || used != line.size())
        return false;
    copyWin(read, win);
    return true;
}

WinHistoryReading readWinHistory(WinFold& fold, std::size_t maxBytes)
{
    WinHistoryReading reading;
    HistoryLines lines(fold, reading);
    const HistoryFileReading file =
        readHistoryFile(winHistoryPath(), maxBytes, [&lines](std::string_view piece) { lines.take(piece); });
    lines.finish();
    reading.read = file.read;
    reading.missing = file.missing;
    reading.cutShort = file.cutShort;
    return reading;
}

WinHistoryReading readWinHistory(const std::function<void(const WinEntry&)>& each, std::size_t maxBytes)
{
    EachWin fold(each);
    return readWinHistory(fold, maxBytes);
}

Outcome exportWinHistory(const std::string& path)
{
    std::string bytes(headerLine);
    const WinHistoryReading reading = readWinHistory([&bytes](const WinEntry& win) { bytes += winHistoryLine(win); });
    if (!reading.read.ok())
        return reading.read;
    return writeHistoryExport(path, bytes);
}
