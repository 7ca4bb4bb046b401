#include "tests/support/pseudo_translator.h"

#include <QStringList>
#include <cmath>

namespace {

constexpr double paddedGrowth = 1.6;

QChar accented(QChar letter)
{
    static const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    static const QString marked = QStringLiteral("áëïöüýçñšžÅÉÎÖÜÝÇÑŠŽ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked[at];
}

// The length of what Qt or the code reads at `at`, copied as it is; 0 where plain text stands.
qsizetype protectedLength(const QString& text, qsizetype at)
{
    const QChar c = text[at];
    const qsizetype rest = text.size() - at;
    if (c == u'%' && rest >= 2) {
        const QChar next = text[at + 1];
        if ((next >= u'1' && next <= u'9') || next == u'n' || next == u'%')
            return 2;
        if (next == u'L' && rest >= 3 && text[at + 2] >= u'1' && text[at + 2] <= u'9')
            return 3;
    }
    if (c == u'&' && rest >= 2) {
        if (text[at + 1] == u'&')
            return 2;
        // An entity: "&amp;", "&#215;".
        qsizetype end = at + 1;
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'#'))
            ++end;
        if (end < text.size() && text[end] == u';' && end > at + 1)
            return end + 1 - at;
    }
    if (c == u'<') {
        const qsizetype close = text.indexOf(u'>', at);
        // A tag starts with a letter, "/" or "!"; "a < b" is text.
        if (close > at && rest >= 2 && (text[at + 1].isLetter() || text[at + 1] == u'/' || text[at + 1] == u'!'))
            return close + 1 - at;
    }
    return 0;
}

QString pseudoLine(const QString& line)
{
    QString out;
    qsizetype plainLetters = 0;   // text letters of the source line
    qsizetype grownLetters = 0;   // what they became
    qsizetype inWord = 0;         // letters so far of the word being read
    for (qsizetype at = 0; at < line.size();) {
        if (const qsizetype length = protectedLength(line, at)) {
            out += line.mid(at, length);
            at += length;
            inWord = 0;
            continue;
        }
        const QChar c = line[at];
        if (c == u'&' && at + 1 < line.size()) {
            // The accelerator: its letter stays as it is, to be typed.
            out += c;
            out += line[at + 1];
            at += 2;
            ++plainLetters;
            ++grownLetters;
            ++inWord;
            continue;
        }
        ++plainLetters;
        if (c.isLetter()) {
            const QChar marked = accented(c);
            out += marked;
            ++grownLetters;
            if (inWord % 2 == 1) {
                out += marked;
                ++grownLetters;
            }
            ++inWord;
        } else {
            out += c;
            ++grownLetters;
            inWord = 0;
        }
        ++at;
    }
    // Narrow letters doubled add less than wide ones: the count aims past the width wanted.
    const auto wanted = static_cast<qsizetype>(std::ceil(static_cast<double>(plainLetters) * paddedGrowth));
    if (plainLetters > 0 && grownLetters < wanted)
        out += QString(wanted - grownLetters, u'~');
    return out;
}

}  // namespace

QString pseudoTranslation(const QString& source)
{
    // A menu item's key after its tab is a column of its own.
    QStringList lines = source.split(u'\n');
    for (QString& line : lines) {
        QStringList columns = line.split(u'\t');
        for (QString& column : columns)
            column = pseudoLine(column);
        line = columns.join(u'\t');
    }
    return lines.join(u'\n');
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    if (!sourceText || !*sourceText)
        return QString();
    return pseudoTranslation(QString::fromUtf8(sourceText));
}
