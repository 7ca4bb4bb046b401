/*
 * Makes outside text printable by walking it one UTF-8 sequence at a time. At each position
 * utf8SequenceLength measures the sequence; a valid one that is no control character is copied
 * whole, and anything else is written as hex escapes.
 */
#include "app/terminal_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// The lowest code point of each length; a smaller one is an overlong form.
constexpr std::uint32_t lowestOfLength[5] = {0, 0, 0x80, 0x800, 0x10000};

// Whether the valid sequence of `length` bytes at text[at] is a control character: C0 and DEL
// are single bytes, C1 the pairs c2 80 to c2 9f.
bool isControl(std::string_view text, std::size_t at, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1)
        return lead < 0x20 || lead == 0x7f;
    // No lower bound is needed: the sequence is already valid, so its second byte is at least
    // 0x80.
    return length == 2 && lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
}

void appendEscaped(std::string& text, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    text += "\\x";
    text += digits[byte >> 4];
    text += digits[byte & 0xf];
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc0 && lead < 0xe0) {
        length = 2;
        codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        length = 3;
        codePoint = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead < 0xf8) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead.
    if (text.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3fu);
    }
    // The bytes c0 af decode to 0x2f, below the 0x80 that two bytes require, so they are refused.
    if (codePoint < lowestOfLength[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint < 0xe000))
        return 0;
    return length;
}

std::string terminalText(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, at);
        if (length == 0 || isControl(bytes, at, length)) {
            // An invalid byte is escaped alone, so the next byte is tried as a new start; a
            // control pair is escaped whole, c2 9b giving \xc2\x9b. The loop itself moves `at` on.
            for (const std::size_t end = at + std::max<std::size_t>(length, 1); at < end; ++at)
                appendEscaped(text, static_cast<unsigned char>(bytes[at]));
            continue;
        }
        text.append(bytes.substr(at, length));
        at += length;
    }
    return text;
}
