#include "platform/typed_values.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view typedStart = "@Variant(";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One line as QSettings' INI reader takes it: it ends at a line end outside quotes, or at a
// ";" outside quotes (the rest is a comment); a backslash takes the next character with it, so
// a backslash at the end of a line goes on on the next; a line that begins with ";" is a
// comment. `equals` is the first "=" of the line outside quotes, -1 when there is none.
struct IniLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

IniLine nextLine(const QByteArray& bytes, qsizetype& at)
{
    const qsizetype size = bytes.size();
    IniLine line;
    line.start = at;
    bool quoted = false;
    qsizetype i = at;
    while (i < size) {
        const char c = bytes[i++];
        if (c == '=') {
            // Inside quotes an "=" belongs to the key.
            if (line.equals < 0 && !quoted)
                line.equals = i - 1;
        } else if (isLineEnd(c)) {
            if (i == line.start + 1)
                ++line.start;  // an empty line, or the end of the one before
            else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char taken = bytes[i++];
                if (i < size && isLineEnd(taken) && isLineEnd(bytes[i]) && bytes[i] != taken)
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < size && !isLineEnd(bytes[i]))
                    ++i;
                line.start = i;
                line.equals = -1;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    line.end = i;
    // The next line begins here: its first line end or ";" is taken as the end of this one.
    at = i;
    return line;
}

// The value of a line element by element, as QSettings unescapes it: blanks before an element
// and after a closing quote are skipped; quotes give no character; a comma outside quotes ends
// an element; an escape gives its character (\a \b \f \n \r \t \v \" \' \? \\, \x and hex
// digits, an octal number), a line end after a backslash gives nothing, and so does an escape
// QSettings does not know. Records where each element whose text begins with "@Variant(" starts.
void findTypedElements(const QByteArray& bytes, qsizetype from, qsizetype to, std::vector<qsizetype>& starts)
{
    qsizetype i = from;
    bool quoted = false;
    qsizetype elementStart = 0;
    std::size_t matched = 0;  // characters of "@Variant(" the element's text began with
    bool mismatched = false;
    const auto skipBlanks = [&] {
        while (i < to && isBlank(bytes[i]))
            ++i;
    };
    const auto give = [&](int character) {
        if (mismatched || matched == typedStart.size())
            return;
        if (character == static_cast<unsigned char>(typedStart[matched]))
            ++matched;
        else
            mismatched = true;
    };
    const auto beginElement = [&] {
        skipBlanks();
        elementStart = i;
        matched = 0;
        mismatched = false;
    };
    const auto endElement = [&] {
        if (matched == typedStart.size())
            starts.push_back(elementStart);
    };
    beginElement();
    while (i < to) {
        const char c = bytes[i];
        if (c == '\\') {
            ++i;
            if (i >= to)
                break;
            const char e = bytes[i++];
            switch (e) {
            case 'a': give('\a'); continue;
            case 'b': give('\b'); continue;
            case 'f': give('\f'); continue;
            case 'n': give('\n'); continue;
            case 'r': give('\r'); continue;
            case 't': give('\t'); continue;
            case 'v': give('\v'); continue;
            case '"': give('"'); continue;
            case '\'': give('\''); continue;
            case '?': give('?'); continue;
            case '\\': give('\\'); continue;
            default: break;
            }
            if (e == 'x') {
                if (i < to && hexDigit(bytes[i]) >= 0) {
                    int value = 0;
                    while (i < to && hexDigit(bytes[i]) >= 0)
                        value = ((value << 4) + hexDigit(bytes[i++])) & 0xFFFF;
                    give(value);
                }
            } else if (e >= '0' && e <= '7') {
                int value = e - '0';
                while (i < to && bytes[i] >= '0' && bytes[i] <= '7')
                    value = ((value << 3) + (bytes[i++] - '0')) & 0xFFFF;
                give(value);
            } else if (isLineEnd(e)) {
                if (i < to && isLineEnd(bytes[i]) && bytes[i] != e)
                    ++i;
            }
            // Any other escape gives nothing at all.
        } else if (c == '"') {
            ++i;
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        } else if (c == ',' && !quoted) {
            endElement();
            ++i;
            beginElement();
        } else {
            give(static_cast<unsigned char>(c));
            ++i;
        }
    }
    endElement();
}

// A typed value can only begin with "@": written as itself, or as an escape (\x40, \100).
bool mayHoldTypedValues(const QByteArray& bytes) { return bytes.contains('@') || bytes.contains('\\'); }

}  // namespace

bool neutralizeTypedValues(QByteArray& bytes)
{
    if (!mayHoldTypedValues(bytes))
        return false;
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype before = at;
        const IniLine line = nextLine(bytes, at);
        if (line.equals >= 0 && line.start < line.end && bytes[line.start] != '[')
            findTypedElements(bytes, line.equals + 1, line.end, starts);
        if (at == before)
            ++at;  // never stand still on a byte that starts no line
    }
    for (auto start = starts.rbegin(); start != starts.rend(); ++start)
        bytes.insert(*start, '@');
    return !starts.empty();
}
