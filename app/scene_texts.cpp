/*
 * Lays out and paints the game's name and the clock along the bottom of the scene. Each text is
 * measured with the painter's own font metrics, its extent gives its top-left corner, and it is
 * drawn in a rectangle of exactly that size.
 */
#include "app/scene_texts.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/display_text.h"
#include "platform/scene_context.h"

namespace {

constexpr int bottomLine = scenePixels - 2;  // both texts end here
constexpr int sideMargin = 5;

// The height is the font's line height, not that of the letters present, so both texts get the
// same top.
QSize extentOf(const QFontMetrics& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawAt(QPainter& painter, QPoint origin, QSize extent, const QString& text)
{
    painter.drawText(QRect(origin, extent), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

QPoint nameTextOrigin(QSize extent) { return {sideMargin, bottomLine - extent.height()}; }

QPoint clockTextOrigin(QSize extent)
{
    // A clock 40 wide and 15 high on the 400 pixel picture starts at (355, 383).
    return {scenePixels - sideMargin - extent.width(), bottomLine - extent.height()};
}

QRect clockStrip()
{
    // Twice the line: a paint may use a font of another size than the application's default.
    const int top = bottomLine - 2 * QFontMetrics(QFont()).height();
    // Reaches the picture's bottom edge, below the texts' end: a 15 pixel line gives top 368 and
    // height 32.
    return {0, top, scenePixels, scenePixels - top};
}

unsigned textColor(bool blackAndWhite) { return blackAndWhite ? 0xFFFFFFu : 0xFFFF80u; }

void drawSceneTexts(QImage& picture, const std::string& gameName, const std::string& clock,
                    bool blackAndWhite)
{
    QPainter painter(&picture);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QColor(QRgb(textColor(blackAndWhite))));
    const QFontMetrics metrics = painter.fontMetrics();

    const QString name = displayText(gameName);
    if (!name.isEmpty()) {
        const QSize extent = extentOf(metrics, name);
        drawAt(painter, nameTextOrigin(extent), extent, name);
    }
    const QString time = QString::fromStdString(clock);
    const QSize extent = extentOf(metrics, time);
    drawAt(painter, clockTextOrigin(extent), extent, time);
}
