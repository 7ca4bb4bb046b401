#include "dialogs/thumbnail.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "dialogs/ball_sprites.h"
#include "dialogs/line_cursor.h"
#include "dialogs/select_game_navigation.h"
#include "library/time_text.h"
#include "platform/display_text.h"

ThumbnailScale thumbnailScale(int boardSize)
{
    switch (boardSize) {
    case 3:
        return {35, &ballSpritesLarge, 27, 4};
    case 5:
        return {21, &ballSpritesMedium, 17, 2};
    default:
        return {15, &ballSpritesSmall, 11, 2};
    }
}

ThumbnailColors thumbnailColors(bool blackAndWhite)
{
    if (blackAndWhite)
        return {QColor(230, 230, 230), {QColor(255, 255, 255), QColor(192, 192, 192), QColor(128, 128, 128)}};
    return {QColor(255, 255, 230), {QColor(255, 190, 190), QColor(180, 255, 180), QColor(200, 200, 255)}};
}

namespace {

void drawWalls(const Game& game, LineCursor& line, int bx, int by, int s)
{
    const int n = game.size;
    // Each wall lies on the inner edge of its own cell; the overhangs of one or two pixels
    // close the corners where walls of neighbouring cells meet.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int px = bx + i * s;
            const int py = by + j * s;
            const std::uint8_t b = game.board[static_cast<std::size_t>(i + j * n)];
            if (!(b & PassLeft)) {
                line.moveTo(px, py - 1);
                line.lineTo(px, py + s + 1);
            }
            if (!(b & PassDown)) {
                line.moveTo(px - 1, py + s - 1);
                line.lineTo(px + s + 1, py + s - 1);
            }
            if (!(b & PassRight)) {
                line.moveTo(px + s - 1, py + s);
                line.lineTo(px + s - 1, py - 2);
            }
            if (!(b & PassUp)) {
                line.moveTo(px + s, py);
                line.lineTo(px - 2, py);
            }
        }
}

void drawBalls(const Game& game, QPainter& dc, int bx, int by, const ThumbnailScale& scale,
               bool blackAndWhite)
{
    // The frames at the pixels of the picture drawn into: finer than the loaded ones on a screen
    // of a higher scale.
    const double pictureScale = dc.device() ? dc.device()->devicePixelRatioF() : 1.0;
    const QImage& sheet = ballSheetFor(*scale.sprites, scale.frame, pictureScale);
    const int f = sheet.height();
    const QRect mask(ballMaskFrame * f, 0, f, f);
    for (int c = 0; c < 3; ++c) {
        const QPoint at(bx + game.startX[c] * scale.cell + scale.offset, by + game.startY[c] * scale.cell + scale.offset);
        // The OR whitens the disc; the AND then keeps the ball's own pixels inside it and, the
        // ball frames being white around the disc, leaves the picture alone outside.
        dc.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        dc.drawImage(at, sheet, mask);
        dc.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        dc.drawImage(at, sheet, QRect(ballFrame(c, blackAndWhite) * f, 0, f, f));
    }
    dc.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Text with its top-left corner at (x, y), as a text call that places text by its cell, elided
// with "…" and clipped where it would reach past `right`, the last pixel column it may take.
void drawTextAt(QPainter& dc, int x, int y, const QString& text, int right)
{
    const QFontMetrics metrics(dc.font());
    const int room = right + 1 - x;
    dc.save();
    dc.setClipRect(x, y, room, metrics.height(), Qt::IntersectClip);
    dc.drawText(x, y + metrics.ascent(), metrics.elidedText(text, Qt::ElideRight, room));
    dc.restore();
}

}  // namespace

QChar markLetter(int color) { return QChar::fromLatin1("RGB"[color < 0 || color > 2 ? 0 : color]); }

QColor markInk(QColor surface)
{
    // Black on anything light, white on the dark grey ball: the stronger contrast of the two.
    return surface.lightnessF() >= 0.4 ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// A mark's letter centred in the square at (x, y) of `side` pixels, about half its height.
void drawMark(QPainter& dc, int x, int y, int side, int color, QColor surface)
{
    QFont font = dc.font();
    font.setPixelSize(std::max(6, side * 11 / 20));
    font.setBold(true);
    dc.save();
    dc.setFont(font);
    dc.setPen(markInk(surface));
    dc.drawText(QRect(x, y, side, side), Qt::AlignCenter, QString(markLetter(color)));
    dc.restore();
}

// The centre colour of the sprite of a ball, which its letter must stand out from.
QColor spriteCentre(const ThumbnailScale& scale, int frame)
{
    const int f = scale.frame;
    return QColor(scale.sprites->pixel(frame * f + f / 2, f / 2));
}

// "1 move", "14 moves": the English text of one and of many, each with the count as %n, so that
// a language with more forms than two finds its own form from the count.
QString movesText(int moves)
{
    const char* const one = QT_TRANSLATE_N_NOOP("Thumbnail", "%n move");
    const char* const many = QT_TRANSLATE_N_NOOP("Thumbnail", "%n moves");
    return QCoreApplication::translate("Thumbnail", moves == 1 ? one : many, nullptr, moves);
}

// The badge's inks: a dark disc under a white check, a light star in a dark outline. In greys
// the one stays dark and the other light, and their shapes differ in either mode.
struct BadgeInks {
    QColor fill;
    QColor line;
};
BadgeInks badgeInks(ThumbnailBadge badge, bool blackAndWhite)
{
    if (badge == ThumbnailBadge::Optimal)
        return blackAndWhite ? BadgeInks{QColor(255, 255, 255), QColor(0, 0, 0)}
                             : BadgeInks{QColor(255, 200, 40), QColor(150, 90, 0)};
    return blackAndWhite ? BadgeInks{QColor(64, 64, 64), QColor(255, 255, 255)}
                         : BadgeInks{QColor(30, 140, 50), QColor(255, 255, 255)};
}

// A five-pointed star filling the square, one point straight up.
QPolygonF starIn(const QRectF& square)
{
    const QPointF centre = square.center() + QPointF(0, square.height() * 0.04);
    const double outer = square.width() / 2;
    const double inner = outer * 0.45;
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double radius = k % 2 == 0 ? outer : inner;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

void drawBadge(QPainter& dc, ThumbnailBadge badge, const QRect& square, bool blackAndWhite)
{
    if (badge == ThumbnailBadge::None)
        return;
    const BadgeInks inks = badgeInks(badge, blackAndWhite);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, true);
    // The shapes stay half a pixel inside the square, so their edge does not spill past it.
    const QRectF inside = QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5);
    if (badge == ThumbnailBadge::Optimal) {
        dc.setPen(QPen(inks.line, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        dc.setBrush(inks.fill);
        dc.drawPolygon(starIn(inside));
    } else {
        dc.setPen(Qt::NoPen);
        dc.setBrush(inks.fill);
        dc.drawEllipse(inside);
        const double w = inside.width();
        QPainterPath check;
        check.moveTo(inside.topLeft() + QPointF(w * 0.24, w * 0.52));
        check.lineTo(inside.topLeft() + QPointF(w * 0.43, w * 0.72));
        check.lineTo(inside.topLeft() + QPointF(w * 0.77, w * 0.30));
        dc.setPen(QPen(inks.line, w * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        dc.setBrush(Qt::NoBrush);
        dc.drawPath(check);
    }
    dc.restore();
}

}  // namespace

ThumbnailBadge thumbnailBadge(const Game& game, bool noSolution)
{
    if (noSolution)
        return ThumbnailBadge::None;
    if (game.bestOptimal)
        return ThumbnailBadge::Optimal;
    return game.bestTime != 0 ? ThumbnailBadge::Solved : ThumbnailBadge::None;
}

QRect thumbnailBadgeRect(int x, int y)
{
    // One pixel clear of the frame, which runs one pixel outside the board.
    return QRect(x + thumbnailMargin + thumbnailBoard + 2, y + thumbnailMargin, thumbnailBadgeSide, thumbnailBadgeSide);
}

QString thumbnailLabel(const Game& game, bool noSolution)
{
    if (noSolution)
        return QCoreApplication::translate("Thumbnail", "No solution");
    if (game.bestTime == 0)
        return QString();
    const QString time = QString::fromStdString(formatTime(game.bestTime));
    if (game.bestMoves <= 0) {
        //: Below a game's picture: its best time, then the player who holds it.
        return QCoreApplication::translate("Thumbnail", "%1 - %2").arg(time, displayText(game.bestName));
    }
    // The cell holds about 24 characters: the time and the moves go first, and the player's
    // name, the longest and least needed part, last where the elision takes it. One arg() call
    // with every value: a name holding "%3" stays as it is.
    //: Below a game's picture, in a cell about 24 characters wide: its best time, the fewest
    //: moves any win of it took ("14 moves"), then the player who holds the time, which is cut
    //: with "…" where the line is too long.
    return QCoreApplication::translate("Thumbnail", "%1 \u00b7 %3 - %2")
        .arg(time, displayText(game.bestName), movesText(game.bestMoves));
}

void drawThumbnail(const Game& game, QPainter& dc, int x, int y, bool blackAndWhite, bool noSolution, bool marks)
{
    // A record whose board does not hold size * size cells is not drawn at all rather than read
    // out of bounds; every maker of Games fills it, so this guards only against misuse.
    if (game.size <= 0 || game.board.size() != static_cast<std::size_t>(game.size) * game.size)
        return;
    dc.save();
    const ThumbnailScale scale = thumbnailScale(game.size);
    const ThumbnailColors colors = thumbnailColors(blackAndWhite);
    const int s = scale.cell;
    const int bx = x + thumbnailMargin;
    const int by = y + thumbnailMargin;
    const int w = game.size * s;

    dc.fillRect(bx, by, w, w, colors.background);
    for (int c = 0; c < 3; ++c)
        dc.fillRect(bx + game.goalX[c] * s, by + game.goalY[c] * s, s, s, colors.goalSlots[c]);

    dc.setPen(QPen(Qt::black, 1));
    LineCursor line(dc);
    line.moveTo(bx - 1, by - 1);
    line.lineTo(bx - 1, by + w);
    line.lineTo(bx + w, by + w);
    line.lineTo(bx + w, by - 1);
    line.lineTo(bx - 1, by - 1);
    drawWalls(game, line, bx, by, s);

    if (marks)
        for (int c = 0; c < 3; ++c)
            drawMark(dc, bx + game.goalX[c] * s, by + game.goalY[c] * s, s, c, colors.goalSlots[c]);
    drawBalls(game, dc, bx, by, scale, blackAndWhite);
    if (marks)
        for (int c = 0; c < 3; ++c)
            drawMark(dc, bx + game.startX[c] * s + scale.offset, by + game.startY[c] * s + scale.offset, scale.frame,
                     c, spriteCentre(scale, ballFrame(c, blackAndWhite)));

    const QFontMetrics metrics(dc.font());
    // The texts stay inside the tile, short of its last column, where the selected tile's light
    // edge runs.
    const int right = x + selectGameCellPixels - 2;
    if (!game.name.empty())
        drawTextAt(dc, bx - 2, by - metrics.height(), displayText(game.name), right);
    const QString label = thumbnailLabel(game, noSolution);
    if (!label.isEmpty())
        drawTextAt(dc, bx - 2, by + w, label, right);
    drawBadge(dc, thumbnailBadge(game, noSolution), thumbnailBadgeRect(x, y), blackAndWhite);
    dc.restore();
}
