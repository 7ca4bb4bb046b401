/*
 * Both directions work by one scan that copies ordinary text in whole runs and converts the bytes
 * that fit no UTF-8 sequence singly between them.
 */
#include "app/argument_bytes.h"

#include "app/terminal_text.h"

namespace {

constexpr char16_t firstByteMark = 0xdc80;  // stands for byte 0x80
constexpr char16_t lastByteMark = 0xdcff;   // byte 0xff

}  // namespace

QString argumentText(std::string_view bytes)
{
    QString text;
    std::size_t runStart = 0;  // of the valid UTF-8 not yet added
    auto addRun = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        addRun(at);
        // Only a byte of 0x80 or more can be outside a valid sequence.
        text += QChar(static_cast<char16_t>(0xdc00 + static_cast<unsigned char>(bytes[at])));
        // Steps over one byte only, so a valid sequence right after it is still found: "\xe9a"
        // gives U+DCE9, then "a".
        runStart = ++at;
    }
    addRun(bytes.size());
    return text;
}

std::string argumentBytes(const QString& text)
{
    std::string bytes;
    qsizetype runStart = 0;
    auto addRun = [&](qsizetype end) { bytes += text.mid(runStart, end - runStart).toStdString(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // The low half of a real pair can fall in the marked range: U+1F480 is D83D DC80, and must
        // stay in the run to become its four UTF-8 bytes.
        const bool paired = i > 0 && text[i - 1].isHighSurrogate();
        if (unit < firstByteMark || unit > lastByteMark || paired)
            continue;
        addRun(i);
        bytes += static_cast<char>(unit - 0xdc00);
        runStart = i + 1;
    }
    // Adds what follows the last marked unit, or the whole text when there was none.
    addRun(text.size());
    return bytes;
}
