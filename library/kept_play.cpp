#include "library/kept_play.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>

#include "core/moves.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "platform/plain_words.h"

namespace {

bool isShippedIdCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// The record's text, line by line (each line ends with a line feed):
//   Tevrin play 1                   what it is and the version of its form
//   layout 5001122041424fff…        the game line as played, no name
//   name Level%201                  the name, percent-encoded; "name" alone for none
//   key 3001122221100fbe5           the best times' key
//   list builtin | list file P      P the game file's path, percent-encoded
//   list shipped I                  I the id of a level set shipped with the game
//   place 3                         -1 for a game not in its list
//   clock 75                        seconds
//   paused 0, helped 0, won 0       one line each, 0 or 1
//   turns 2                         turns of the view
//   positions 3 C C C               a count, then that many decimal state codes
//   redo 2 C restart                a count, then codes or "restart", the last undone last
//   restarted 1                     a count, then that many lines:
//   play 2 C C                      a play Restart ended, as the positions
//   check 0123456789abcdef          FNV-1a 64 of every byte before this line, in hex
// The lines come in this order and no other. Percent-encoding keeps the bytes '!' to '~' but
// '%' as they are and writes every other byte as %XX, upper-case hex, so that a blank, a line
// feed or any byte of a name or a path survives. Every play has exactly one text: the reader
// takes no other spelling (no leading zero, no lower-case %xx, no byte left unencoded).
constexpr std::string_view titleStart = "Tevrin play ";
constexpr std::uint64_t formVersion = 1;
constexpr std::string_view checkTag = "check ";
constexpr std::size_t checkDigits = 16;
constexpr std::string_view restartToken = "restart";

enum class Fault {
    Empty,
    TooLarge,
    CutShort,
    Damaged,
    LaterVersion,
    NotAGame,
    KeyOfAnotherGame,
    AgainstTheRules,
    ClockOutOfRange,
    TurnsOutOfRange,
    PlaceOutOfRange,
    ListPathEmpty,
    ListPathWithNul,
};

std::string reasonOf(Fault fault)
{
    switch (fault) {
    case Fault::Empty: return translate("KeptPlay", "the record is empty");
    case Fault::TooLarge: return translate("KeptPlay", "the record is too large");
    case Fault::CutShort: return translate("KeptPlay", "the record is cut short");
    case Fault::Damaged: return translate("KeptPlay", "the record is damaged");
    case Fault::LaterVersion: return translate("KeptPlay", "the record was written by a later version of Tevrin");
    case Fault::NotAGame: return translate("KeptPlay", "its game is not a game");
    case Fault::KeyOfAnotherGame: return translate("KeptPlay", "the key of its best times does not fit its game");
    case Fault::AgainstTheRules: return translate("KeptPlay", "its moves do not follow the rules");
    case Fault::ClockOutOfRange: return translate("KeptPlay", "its clock is out of range");
    case Fault::TurnsOutOfRange: return translate("KeptPlay", "its turns of the view are out of range");
    case Fault::PlaceOutOfRange: return translate("KeptPlay", "its place in the list is out of range");
    case Fault::ListPathEmpty: return translate("KeptPlay", "the path of its game file is empty");
    case Fault::ListPathWithNul: return translate("KeptPlay", "the path of its game file holds a NUL byte");
    }
    return translate("KeptPlay", "the record is damaged");
}

std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

constexpr char upperHex[] = "0123456789ABCDEF";
constexpr char lowerHex[] = "0123456789abcdef";

bool keptAsItIs(unsigned char c) { return c >= 0x21 && c <= 0x7e && c != '%'; }

// ---- Writing

void appendNumber(std::string& text, std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

void appendEncoded(std::string& text, std::string_view bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsItIs(byte)) {
            text += c;
        } else {
            text += '%';
            text += upperHex[byte >> 4];
            text += upperHex[byte & 15];
        }
    }
}

// "tag" alone for nothing, else "tag " and the encoded bytes; then the line feed.
void appendEncodedLine(std::string& text, std::string_view tag, std::string_view bytes)
{
    text += tag;
    if (!bytes.empty()) {
        text += ' ';
        appendEncoded(text, bytes);
    }
    text += '\n';
}

void appendNumberLine(std::string& text, std::string_view tag, std::int64_t value)
{
    text += tag;
    text += ' ';
    appendNumber(text, value);
    text += '\n';
}

void appendCodesLine(std::string& text, std::string_view tag, const std::vector<StateCode>& codes)
{
    text += tag;
    text += ' ';
    appendNumber(text, static_cast<std::int64_t>(codes.size()));
    for (const StateCode code : codes) {
        text += ' ';
        appendNumber(text, code);
    }
    text += '\n';
}

// ---- Reading

// The number a canonical decimal spells: "0", or digits without a leading zero, with a '-'
// before when `negativeToo`; none for any other text. Beyond 18 digits the value is held at
// ±10^18, far outside every range a record's number has, so that a huge number reads as out of
// range, not as damage.
std::optional<std::int64_t> decimalOf(std::string_view text, bool negativeToo)
{
    const bool negative = negativeToo && !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative)))
        return std::nullopt;
    constexpr std::int64_t held = 1'000'000'000'000'000'000;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value < held / 10 ? value * 10 + (c - '0') : held;
    }
    return negative ? -value : value;
}

std::optional<std::string> decodedOf(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (keptAsItIs(c)) {
            bytes += text[at];
            continue;
        }
        if (c != '%' || at + 2 >= text.size())
            return std::nullopt;
        const char* high = std::find(upperHex, upperHex + 16, text[at + 1]);
        const char* low = std::find(upperHex, upperHex + 16, text[at + 2]);
        if (high == upperHex + 16 || low == upperHex + 16)
            return std::nullopt;
        const auto byte = static_cast<unsigned char>((high - upperHex) * 16 + (low - upperHex));
        // A byte kept as it is is never encoded: one spelling per name.
        if (keptAsItIs(byte))
            return std::nullopt;
        bytes += static_cast<char>(byte);
        at += 2;
    }
    return bytes;
}

// The value of a check line's 16 lower-case hex digits.
std::optional<std::uint64_t> checkValueOf(std::string_view digits)
{
    if (digits.size() != checkDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const char* digit = std::find(lowerHex, lowerHex + 16, c);
        if (digit == lowerHex + 16)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit - lowerHex);
    }
    return value;
}

// Where a walk through positions stands: the code and its balls, decoded once, so that a long
// record decodes each of its positions only once.
struct WalkPoint {
    StateCode code = 0;
    BallSet balls;  // as decodeStateOf leaves them: record c is the ball of colour c
};

WalkPoint pointOf(int n, StateCode code)
{
    WalkPoint point;
    point.code = code;
    decodeStateOf(n, code, point.balls);
    return point;
}

// Whether one move on the board leads from `from` to `to`, a position other than `from`.
bool isOneMove(const Board& board, int n, const WalkPoint& from, const WalkPoint& to)
{
    if (from.code == to.code)
        return false;
    for (MoveDirection direction = MoveUp; direction <= MoveRight; ++direction) {
        BallSet balls = from.balls;
        applyMoveOn(board, n, balls, direction);
        const bool reached = std::all_of(balls.begin(), balls.end(), [&to](const Ball& ball) {
            const Ball& wanted = to.balls[ball.color];
            return ball.x == wanted.x && ball.y == wanted.y;
        });
        if (reached)
            return true;
    }
    return false;
}

// The record's lines from the one after the title up to the check, read in order. Every read
// fails with a Fault and goes no further once one did.
class RecordReader {
public:
    explicit RecordReader(std::string_view lines)
        : rest_(lines)
    {
    }

    std::optional<Fault> fault() const { return fault_; }
    bool failed(Fault fault)
    {
        if (!fault_)
            fault_ = fault;
        return false;
    }

    // The value of the next line when it is `tag` ("" for `tag` alone); damage otherwise.
    std::optional<std::string_view> line(std::string_view tag, bool valueNeeded = true)
    {
        if (fault_)
            return std::nullopt;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            failed(Fault::Damaged);
            return std::nullopt;
        }
        std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (!text.starts_with(tag)) {
            failed(Fault::Damaged);
            return std::nullopt;
        }
        text.remove_prefix(tag.size());
        if (text.empty() && !valueNeeded)
            return text;
        // A blank, then a value of at least one byte.
        if (text.size() < 2 || text.front() != ' ') {
            failed(Fault::Damaged);
            return std::nullopt;
        }
        return text.substr(1);
    }

    std::optional<std::int64_t> number(std::string_view tag, bool negativeToo)
    {
        const auto value = line(tag);
        if (!value)
            return std::nullopt;
        const auto number = decimalOf(*value, negativeToo);
        if (!number)
            failed(Fault::Damaged);
        return number;
    }

    std::optional<bool> flag(std::string_view tag)
    {
        const auto value = line(tag);
        if (!value)
            return std::nullopt;
        if (*value != "0" && *value != "1") {
            failed(Fault::Damaged);
            return std::nullopt;
        }
        return *value == "1";
    }

    // A count and that many items, each read by `take` (which returns false on a fault it
    // reported). Nothing is allocated on the count's word: `reserve` gets it only once the
    // line is known to hold that many items of at least one digit and a blank.
    template <typename Reserve, typename Take>
    bool items(std::string_view tag, Reserve reserve, Take take)
    {
        auto value = line(tag);
        if (!value)
            return false;
        std::size_t blank = value->find(' ');
        const auto count = decimalOf(value->substr(0, blank), false);
        if (!count)
            return failed(Fault::Damaged);
        const std::string_view codes = blank == std::string_view::npos ? std::string_view() : value->substr(blank + 1);
        if (blank == std::string_view::npos ? *count != 0 : *count == 0 || static_cast<std::uint64_t>(*count) > (codes.size() + 1) / 2)
            return failed(Fault::Damaged);
        reserve(static_cast<std::size_t>(*count));
        std::size_t at = 0;
        for (std::int64_t i = 0; i < *count; ++i) {
            const std::size_t end = std::min(codes.find(' ', at), codes.size());
            if (at >= codes.size() || (i + 1 < *count) != (end < codes.size()))
                return failed(Fault::Damaged);
            if (!take(codes.substr(at, end - at)))
                return false;
            at = end + 1;
        }
        return true;
    }

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    std::optional<Fault> fault_;
};

// What the record's game is: the board and the start it is played from.
struct PlayedGame {
    std::unique_ptr<Game> game;
    int n = 0;
    StateCode start = 0;
};

std::optional<StateCode> codeOf(std::string_view token, int n, RecordReader& reader)
{
    const auto value = decimalOf(token, false);
    if (!value) {
        reader.failed(Fault::Damaged);
        return std::nullopt;
    }
    if (*value >= stateCountOf(n)) {
        reader.failed(Fault::AgainstTheRules);
        return std::nullopt;
    }
    return static_cast<StateCode>(*value);
}

bool readCodes(RecordReader& reader, std::string_view tag, int n, std::vector<StateCode>& codes)
{
    return reader.items(
        tag, [&codes](std::size_t count) { codes.reserve(count); },
        [&](std::string_view token) {
            const auto code = codeOf(token, n, reader);
            if (code)
                codes.push_back(*code);
            return code.has_value();
        });
}

// A play from the start, every position one move from the one before.
bool followsTheRules(const PlayedGame& played, const std::vector<StateCode>& positions)
{
    if (positions.empty() || positions.front() != played.start)
        return false;
    WalkPoint last = pointOf(played.n, positions.front());
    for (std::size_t i = 1; i < positions.size(); ++i) {
        WalkPoint next = pointOf(played.n, positions[i]);
        if (!isOneMove(played.game->board, played.n, last, next))
            return false;
        last = next;
    }
    return true;
}

// What Redo brings back, taken the way PlayHistory::redo takes it, the last step first: a
// position one move on from the last, or a Restart of a play that had moved (only such a play
// is kept by a Restart, so only such a Restart can have been undone).
bool redoFollowsTheRules(const PlayedGame& played, const KeptHistory& history)
{
    WalkPoint last = pointOf(played.n, history.positions.back());
    std::size_t length = history.positions.size();
    for (auto step = history.redo.rbegin(); step != history.redo.rend(); ++step) {
        if (step->restart) {
            if (length < 2)
                return false;
            last = pointOf(played.n, played.start);
            length = 1;
        } else {
            WalkPoint next = pointOf(played.n, step->position);
            if (!isOneMove(played.game->board, played.n, last, next))
                return false;
            last = next;
            ++length;
        }
    }
    return true;
}

std::optional<Fault> readParts(std::string_view lines, KeptPlay& play)
{
    RecordReader reader(lines);

    const auto layout = reader.line("layout");
    if (!layout)
        return reader.fault();
    PlayedGame played;
    played.game = parseGameLine(*layout);
    if (!played.game || layout->size() != 13 + played.game->board.size() / 2)
        return Fault::NotAGame;
    played.n = played.game->size;
    BallSet startBalls;
    for (int c = 0; c < 3; ++c) {
        startBalls[c].x = played.game->startX[c];
        startBalls[c].y = played.game->startY[c];
        startBalls[c].color = static_cast<std::uint8_t>(c);
    }
    played.start = encodeStateOf(played.n, startBalls);
    play.layout = *layout;

    const auto name = reader.line("name", false);
    if (!name)
        return reader.fault();
    auto nameBytes = decodedOf(*name);
    if (!nameBytes)
        return Fault::Damaged;
    play.name = std::move(*nameBytes);

    const auto key = reader.line("key");
    if (!key)
        return reader.fault();
    const auto keyGame = parseGameLine(*key);
    if (!keyGame || keyGame->size != played.n || !hasGameKey(*keyGame, *key))
        return Fault::KeyOfAnotherGame;
    play.key = *key;

    const auto list = reader.line("list");
    if (!list)
        return reader.fault();
    if (*list == "builtin") {
        play.list = KeptList::BuiltIn;
    } else if (*list == "file" || list->starts_with("file ")) {
        play.list = KeptList::File;
        auto path = decodedOf(list->substr(std::min<std::size_t>(list->size(), 5)));
        if (!path || (list->size() == 5))
            return Fault::Damaged;
        if (path->empty())
            return Fault::ListPathEmpty;
        if (path->find('\0') != std::string::npos)
            return Fault::ListPathWithNul;
        play.listFile = std::move(*path);
    } else if (list->starts_with("shipped ")) {
        // An id this copy of the game does not ship (a later one's) is still a record: its
        // list is the built-in levels then, as for a file that is gone.
        const std::string_view id = std::string_view(*list).substr(8);
        if (id.empty() || !std::all_of(id.begin(), id.end(), isShippedIdCharacter))
            return Fault::Damaged;
        play.list = KeptList::Shipped;
        play.listFile = std::string(id);
    } else {
        return Fault::Damaged;
    }

    const auto place = reader.number("place", true);
    if (!place)
        return reader.fault();
    if (*place < -1 || *place > std::numeric_limits<int>::max())
        return Fault::PlaceOutOfRange;
    play.place = static_cast<int>(*place);

    const auto clock = reader.number("clock", true);
    if (!clock)
        return reader.fault();
    if (*clock < 0 || *clock > maxKeptClockSeconds)
        return Fault::ClockOutOfRange;
    play.seconds = *clock;

    const auto paused = reader.flag("paused");
    const auto helped = reader.flag("helped");
    const auto won = reader.flag("won");
    if (!won)
        return reader.fault();
    play.paused = *paused;
    play.helped = *helped;
    play.won = *won;

    const auto turns = reader.number("turns", true);
    if (!turns)
        return reader.fault();
    if (*turns < 0 || *turns > maxKeptViewTurns)
        return Fault::TurnsOutOfRange;
    play.viewTurns = static_cast<int>(*turns);

    KeptHistory& history = play.history;
    if (!readCodes(reader, "positions", played.n, history.positions))
        return reader.fault();
    if (!followsTheRules(played, history.positions))
        return Fault::AgainstTheRules;

    const bool redoRead = reader.items(
        "redo", [&history](std::size_t count) { history.redo.reserve(count); },
        [&](std::string_view token) {
            if (token == restartToken) {
                history.redo.push_back({0, true});
                return true;
            }
            const auto code = codeOf(token, played.n, reader);
            if (code)
                history.redo.push_back({*code, false});
            return code.has_value();
        });
    if (!redoRead)
        return reader.fault();
    if (!redoFollowsTheRules(played, history))
        return Fault::AgainstTheRules;

    const auto restarted = reader.number("restarted", false);
    if (!restarted)
        return reader.fault();
    // Each play is a line of its own, read before it is kept: the count alone allocates nothing.
    for (std::int64_t i = 0; i < *restarted; ++i) {
        std::vector<StateCode> earlier;
        if (!readCodes(reader, "play", played.n, earlier))
            return reader.fault();
        if (earlier.size() < 2 || !followsTheRules(played, earlier))
            return Fault::AgainstTheRules;
        history.restartedFrom.push_back(std::move(earlier));
    }

    if (!reader.atEnd())
        return Fault::Damaged;
    return std::nullopt;
}

}  // namespace

std::string writeKeptPlay(const KeptPlay& play)
{
    const KeptHistory& history = play.history;
    std::size_t codes = history.positions.size() + history.redo.size();
    for (const auto& earlier : history.restartedFrom)
        codes += earlier.size();
    std::string text;
    // Six decimal digits and a blank for most codes of a 7 x 7 board.
    text.reserve(256 + 3 * (play.name.size() + play.listFile.size()) + 8 * codes);

    text += titleStart;
    appendNumber(text, formVersion);
    text += '\n';
    text += "layout ";
    text += play.layout;
    text += '\n';
    appendEncodedLine(text, "name", play.name);
    text += "key ";
    text += play.key;
    text += '\n';
    if (play.list == KeptList::BuiltIn) {
        text += "list builtin\n";
    } else if (play.list == KeptList::Shipped) {
        text += "list shipped ";
        text += play.listFile;
        text += '\n';
    } else {
        text += "list file";
        if (!play.listFile.empty()) {
            text += ' ';
            appendEncoded(text, play.listFile);
        }
        text += '\n';
    }
    appendNumberLine(text, "place", play.place);
    appendNumberLine(text, "clock", play.seconds);
    appendNumberLine(text, "paused", play.paused);
    appendNumberLine(text, "helped", play.helped);
    appendNumberLine(text, "won", play.won);
    appendNumberLine(text, "turns", play.viewTurns);
    appendCodesLine(text, "positions", history.positions);
    text += "redo ";
    appendNumber(text, static_cast<std::int64_t>(history.redo.size()));
    for (const KeptHistory::RedoStep& step : history.redo) {
        text += ' ';
        if (step.restart)
            text += restartToken;
        else
            appendNumber(text, step.position);
    }
    text += '\n';
    appendNumberLine(text, "restarted", static_cast<std::int64_t>(history.restartedFrom.size()));
    for (const auto& earlier : history.restartedFrom)
        appendCodesLine(text, "play", earlier);

    std::uint64_t check = fnv1a64(text);
    text += checkTag;
    char digits[checkDigits];
    for (std::size_t i = checkDigits; i-- > 0; check >>= 4)
        digits[i] = lowerHex[check & 15];
    text.append(digits, checkDigits);
    text += '\n';
    return text;
}

Outcome readKeptPlay(std::string_view bytes, KeptPlay& play)
{
    if (bytes.empty())
        return Outcome::failure(reasonOf(Fault::Empty));
    if (bytes.size() > maxKeptPlayBytes)
        return Outcome::failure(reasonOf(Fault::TooLarge));

    // The title first: a later version may have changed everything after it, its check too.
    const std::size_t titleEnd = bytes.find('\n');
    const std::string_view title = bytes.substr(0, titleEnd);
    const auto version = title.starts_with(titleStart) ? decimalOf(title.substr(titleStart.size()), false) : std::nullopt;
    if (version && *version > static_cast<std::int64_t>(formVersion))
        return Outcome::failure(reasonOf(Fault::LaterVersion));
    if (!version || *version != static_cast<std::int64_t>(formVersion)) {
        const std::string ownTitle = std::string(titleStart) + std::to_string(formVersion);
        const bool titleCut = titleEnd == std::string_view::npos && std::string_view(ownTitle).starts_with(bytes);
        return Outcome::failure(reasonOf(titleCut ? Fault::CutShort : Fault::Damaged));
    }

    // The check closes every record the game wrote: a record without it was cut short.
    if (bytes.back() != '\n' || titleEnd + 1 == bytes.size())
        return Outcome::failure(reasonOf(Fault::CutShort));
    const std::size_t lastStart = bytes.rfind('\n', bytes.size() - 2) + 1;
    const std::string_view lastLine = bytes.substr(lastStart, bytes.size() - 1 - lastStart);
    const auto check = lastLine.starts_with(checkTag) ? checkValueOf(lastLine.substr(checkTag.size())) : std::nullopt;
    if (!check)
        return Outcome::failure(reasonOf(Fault::CutShort));
    const std::string_view body = bytes.substr(0, lastStart);
    if (fnv1a64(body) != *check)
        return Outcome::failure(reasonOf(Fault::Damaged));

    KeptPlay read;
    if (const auto fault = readParts(body.substr(titleEnd + 1), read))
        return Outcome::failure(reasonOf(*fault));
    play = std::move(read);
    return {};
}
