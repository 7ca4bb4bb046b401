#include "app/play_overlays.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include "app/scene_texts.h"
#include "platform/scene_context.h"
#include "render/palette.h"

namespace {

// Pixels of the arrow: from its tip to the end of its shaft, and across its head and shaft.
constexpr int arrowLength = 44;
constexpr int headLength = 20;
constexpr int headWidth = 36;
constexpr int shaftWidth = 14;

}  // namespace

QPolygon hintArrow(MoveDirection direction)
{
    if (direction < MoveUp || direction > MoveRight)
        return {};
    // Drawn pointing up with its tip at the top edge's middle, then turned to its edge.
    const int c = scenePixels / 2;
    const int tip = hintArrowMargin;
    const QPolygon up({QPoint(c, tip), QPoint(c + headWidth / 2, tip + headLength),
                       QPoint(c + shaftWidth / 2, tip + headLength), QPoint(c + shaftWidth / 2, tip + arrowLength),
                       QPoint(c - shaftWidth / 2, tip + arrowLength), QPoint(c - shaftWidth / 2, tip + headLength),
                       QPoint(c - headWidth / 2, tip + headLength)});
    const int degrees = direction == MoveUp ? 0 : direction == MoveRight ? 90 : direction == MoveDown ? 180 : 270;
    QTransform turn;
    turn.translate(c, c);
    turn.rotate(degrees);
    turn.translate(-c, -c);
    return turn.map(up);
}

void drawHintArrow(QImage& picture, MoveDirection direction, bool blackAndWhite)
{
    const QPolygon arrow = hintArrow(direction);
    if (arrow.isEmpty())
        return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(QRgb(textColor(blackAndWhite))));
    painter.drawPolygon(arrow);
}

void drawPausedPicture(QImage& picture, bool blackAndWhite)
{
    // The scene's own background: dark blue in colour, black in greys.
    const Rgb background = backgroundColor(blackAndWhite);
    picture.fill(QColor::fromRgbF(background.r, background.g, background.b));
    QPainter painter(&picture);
    painter.setPen(QColor(QRgb(textColor(blackAndWhite))));
    QFont font = painter.font();
    font.setPixelSize(32);
    painter.setFont(font);
    // In logical pixels, as the painter takes them on a picture of any scale.
    painter.drawText(QRect(0, 0, scenePixels, scenePixels), Qt::AlignCenter, QCoreApplication::translate("SceneTexts", "Paused"));
}

namespace {

// Small, so that the band stays above the board in English; a longer language takes a line
// more of the board's top, which shows through.
constexpr int noteMargin = 6;    // from the picture's edges to the band
constexpr int notePadding = 4;   // from the band's edges to its text
constexpr int noteFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

QString resumeNoteText()
{
    return QCoreApplication::translate("SceneTexts", "Paused where you left off: P or a move key plays on.");
}

QFont noteFont(QFont font)
{
    font.setPixelSize(14);
    return font;
}

}  // namespace

QRect resumeNoteBand()
{
    const QFontMetrics metrics(noteFont(QFont()));
    const int textWidth = scenePixels - 2 * (noteMargin + notePadding);
    const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, scenePixels), noteFlags, resumeNoteText());
    return {noteMargin, noteMargin, scenePixels - 2 * noteMargin, text.height() + 2 * notePadding};
}

void drawResumeNote(QImage& picture, bool blackAndWhite)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(noteFont(painter.font()));
    const QRect band = resumeNoteBand();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(band, 6, 6);
    painter.setPen(QColor(QRgb(textColor(blackAndWhite))));
    painter.drawText(band.adjusted(notePadding, notePadding, -notePadding, -notePadding), noteFlags, resumeNoteText());
}
