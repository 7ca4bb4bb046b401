#include "platform/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace {

// du * base / divisor, rounded half away from zero, as a multiply-then-divide of integers.
int scaleRounded(int du, int base, int divisor)
{
    const long long product = static_cast<long long>(du) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

}  // namespace

DialogBaseUnits dialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The width of the 52 letters over 26, halved with rounding: the average letter width.
    const int width = metrics.horizontalAdvance(letters);
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

int dialogUnitsToPixelsX(const DialogBaseUnits& units, int du) { return scaleRounded(du, units.charWidth, 4); }

int dialogUnitsToPixelsY(const DialogBaseUnits& units, int du) { return scaleRounded(du, units.charHeight, 8); }

QRect dialogRectToPixels(const DialogBaseUnits& units, int x, int y, int width, int height)
{
    return QRect(dialogUnitsToPixelsX(units, x), dialogUnitsToPixelsY(units, y),
                 dialogUnitsToPixelsX(units, width), dialogUnitsToPixelsY(units, height));
}
