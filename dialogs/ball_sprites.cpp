#include "dialogs/ball_sprites.h"

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <map>
#include <utility>

#include "dialogs/ball_drawing.h"

QImage ballSpritesLarge;
QImage ballSpritesMedium;
QImage ballSpritesSmall;

namespace {

QImage loadSheet(const char* resource, int frame)
{
    QImage sheet(QString::fromLatin1(resource));
    if (sheet.width() != frame * ballSpriteFrames || sheet.height() != frame) {
        // The thumbnails read the frames at fixed offsets, so a sheet of another size would mix
        // them. A black mask and white balls leave the picture as it is under OR and AND.
        QImage blank(frame * ballSpriteFrames, frame, QImage::Format_RGB32);
        blank.fill(Qt::white);
        for (int y = 0; y < frame; ++y)
            for (int x = ballMaskFrame * frame; x < ballSpriteFrames * frame; ++x)
                blank.setPixel(x, y, qRgb(0, 0, 0));
        return blank;
    }
    return sheet.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void loadBallSprites()
{
    // The resources live in a static library; the program links it without a reference to
    // them, so they are registered here by hand.
    Q_INIT_RESOURCE(dialogs);
    ballSpritesLarge = loadSheet(":/sprites/balls_large.png", 27);
    ballSpritesMedium = loadSheet(":/sprites/balls_medium.png", 17);
    ballSpritesSmall = loadSheet(":/sprites/balls_small.png", 11);
}

const QImage& ballSheetFor(const QImage& loaded, int frame, double scale)
{
    const int pixels = static_cast<int>(std::lround(frame * scale));
    if (pixels == frame || pixels <= 0)
        return loaded;
    static std::map<std::pair<int, int>, QImage> drawn;
    QImage& sheet = drawn[{frame, pixels}];
    if (sheet.isNull()) {
        sheet = drawBallSheet(pixels);
        sheet.setDevicePixelRatio(static_cast<double>(pixels) / frame);
    }
    return sheet;
}
