#include "dialogs/level_set_row.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "library/shipped_level_sets.h"
#include "platform/display_text.h"

namespace {

// Pixels around a row's texts and between its parts.
constexpr int rowPadding = 6;
constexpr int partGap = 12;
constexpr int lineGap = 2;
constexpr int barGap = 4;
constexpr int barHeight = 8;

QString words(const char* english) { return QCoreApplication::translate("CLevelSetsDlg", english); }

QString title(const std::string& bytes) { return displayText(bytes); }

// "by Ann Smith"; nothing without an author.
QString authorText(const std::string& author)
{
    if (author.empty())
        return {};
    //: Under a level set's title: who made it.
    return words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "by %1")).arg(displayText(author));
}

QString sizeText(int size)
{
    if (size == 0)
        //: The board size of a level set whose games are not all of one size.
        return words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "mixed sizes"));
    return QStringLiteral("%1 \u00d7 %1").arg(size);
}

QString progressText(const LevelSetSummary& summary)
{
    // "Optimal" says something only where the fewest moves of wins were kept.
    if (summary.withMoves > 0)
        //: %1 games of the set solved, of %2 games; %3 of them in the fewest possible moves.
        return words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%L1 of %L2 solved, %L3 optimal"))
            .arg(summary.solved)
            .arg(summary.games)
            .arg(summary.optimal);
    //: %1 games of the set solved, of %2 games.
    return words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%L1 of %L2 solved")).arg(summary.solved).arg(summary.games);
}

QString toolTipOf(const LevelSetRowTexts& texts)
{
    QStringList lines{texts.title};
    for (const QString& line : {texts.author, texts.size, texts.progress})
        if (!line.isEmpty())
            lines.push_back(line);
    return lines.join(QLatin1Char('\n'));
}

// The most characters of a text that a row measures: no screen shows more on one line, and a
// title of 64 KB took some 40 ms to measure at every paint of its row.
constexpr qsizetype measuredCharacters = 1024;

// A text elided at the right to `width` pixels; `elided` is set when it was.
QString fitted(const QString& text, const QFontMetrics& metrics, int width, bool& elided)
{
    const QString head = text.size() > measuredCharacters ? text.left(measuredCharacters) + QChar(0x2026) : text;
    if (head.size() == text.size() && metrics.horizontalAdvance(text) <= width)
        return text;
    elided = true;
    return metrics.elidedText(head, Qt::ElideRight, std::max(0, width));
}

}  // namespace

LevelSetRowTexts readingRowTexts(const LevelSetEntry& entry)
{
    LevelSetHeader header;
    if (entry.kind == LevelSetKind::Shipped)
        if (const ShippedLevelSet* set = findShippedLevelSet(entry.id))
            // The shipped set's bytes are in memory: its title costs a look at its first lines.
            header = readLevelSetHeader(set->bytes);
    LevelSetRowTexts texts;
    texts.title = title(levelSetTitleOf(entry, header));
    texts.progress = words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "Reading\u2026"));
    //: A screen reader's words for a level set whose figures are still being read.
    texts.accessibleName = words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%1, reading")).arg(texts.title);
    texts.toolTip = toolTipOf(texts);
    return texts;
}

LevelSetRowTexts summaryRowTexts(const LevelSetSummary& summary)
{
    LevelSetRowTexts texts;
    texts.title = title(summary.title);
    texts.author = authorText(summary.author);
    if (!summary.usable) {
        texts.state = LevelSetRowState::Unusable;
        //: Instead of a level set's progress: why it cannot be chosen ("no game in it").
        texts.progress = words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "Cannot be chosen: %1")).arg(QString::fromStdString(summary.why));
        //: A screen reader's words for a level set that cannot be chosen: %1 its title, %2 why.
        texts.accessibleName = texts.author.isEmpty()
                                   ? words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%1, %2")).arg(texts.title, texts.progress)
                                   //: The same with %2 its author ("by Ann Smith") and %3 why.
                                   : words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%1, %2, %3")).arg(texts.title, texts.author, texts.progress);
        texts.toolTip = toolTipOf(texts);
        return texts;
    }
    texts.state = LevelSetRowState::Usable;
    texts.size = sizeText(summary.size);
    texts.progress = progressText(summary);
    texts.solved = summary.solved;
    texts.games = summary.games;
    // One arg() call with every part: a title holding "%2" stays as it is.
    //: A screen reader's words for a level set: %1 its title, %2 its board size ("5 × 5"),
    //: %3 the player's progress ("12 of 30 solved").
    texts.accessibleName = texts.author.isEmpty()
                               ? words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%1, %2, %3")).arg(texts.title, texts.size, texts.progress)
                               //: The same with %2 its author ("by Ann Smith"), %3 its board size, %4 the progress.
                               : words(QT_TRANSLATE_NOOP("CLevelSetsDlg", "%1, %2, %3, %4"))
                                     .arg(texts.title, texts.author, texts.size, texts.progress);
    texts.toolTip = toolTipOf(texts);
    return texts;
}

int levelSetRowHeight(const QFont& titleFont, const QFont& font)
{
    return rowPadding + QFontMetrics(titleFont).height() + lineGap + QFontMetrics(font).height() + barGap + barHeight +
           rowPadding;
}

LevelSetRowLayout layOutLevelSetRow(const LevelSetRowTexts& texts, const QFont& titleFont, const QFont& font, int width)
{
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics metrics(font);
    const int inner = std::max(0, width - 2 * rowPadding);
    LevelSetRowLayout layout;
    auto line = [&](const QString& left, const QString& right, const QFontMetrics& leftMetrics, int top, int height,
                    QString& leftShown, QString& rightShown, QRect& leftRect, QRect& rightRect) {
        rightShown = fitted(right, metrics, inner, layout.elided);
        const int rightWidth = right.isEmpty() ? 0 : metrics.horizontalAdvance(rightShown);
        const int leftWidth = std::max(0, inner - rightWidth - (right.isEmpty() ? 0 : partGap));
        leftShown = fitted(left, leftMetrics, leftWidth, layout.elided);
        leftRect = QRect(rowPadding, top, leftWidth, height);
        rightRect = QRect(rowPadding + inner - rightWidth, top, rightWidth, height);
    };
    const int firstTop = rowPadding;
    line(texts.title, texts.size, titleMetrics, firstTop, titleMetrics.height(), layout.title, layout.size, layout.titleRect,
         layout.sizeRect);
    const int secondTop = firstTop + titleMetrics.height() + lineGap;
    line(texts.author, texts.progress, metrics, secondTop, metrics.height(), layout.author, layout.progress,
         layout.authorRect, layout.progressRect);
    if (texts.games > 0)
        layout.barRect = QRect(rowPadding, secondTop + metrics.height() + barGap, inner, barHeight);
    return layout;
}

int levelSetRowWidthNeeded(const LevelSetRowTexts& texts, const QFont& titleFont, const QFont& font, int titleLetters)
{
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics metrics(font);
    const int titleRoom = titleMetrics.averageCharWidth() * titleLetters;
    const int authorRoom = metrics.averageCharWidth() * titleLetters;
    const int first = titleRoom + partGap + metrics.horizontalAdvance(texts.size);
    const int second = authorRoom + partGap + metrics.horizontalAdvance(texts.progress);
    return 2 * rowPadding + std::max(first, second);
}
