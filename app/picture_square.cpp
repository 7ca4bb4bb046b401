/*
 * Maps between view and layout pixels with one scale, the square's width over scenePixels, and the
 * square's corner as offset.
 */
#include "app/picture_square.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_context.h"

QRect pictureSquare(QSize view)
{
    // At least 1, so that layoutPointOfView never divides by zero for an empty view.
    const int side = std::max(1, std::min(view.width(), view.height()));
    return {(view.width() - side) / 2, (view.height() - side) / 2, side, side};
}

QRect viewRectOfLayout(const QRect& layout, const QRect& square)
{
    const double unit = static_cast<double>(square.width()) / scenePixels;
    const int left = square.x() + static_cast<int>(std::floor(layout.x() * unit));
    const int top = square.y() + static_cast<int>(std::floor(layout.y() * unit));
    // At 1.5 view pixels per unit, x 1 and width 1 span 1.5 to 3, giving 1 to 3.
    const int right = square.x() + static_cast<int>(std::ceil((layout.x() + layout.width()) * unit));
    const int bottom = square.y() + static_cast<int>(std::ceil((layout.y() + layout.height()) * unit));
    return {left, top, right - left, bottom - top};
}

QPoint layoutPointOfView(QPoint view, const QRect& square)
{
    const double perPixel = static_cast<double>(scenePixels) / square.width();
    // A bare cast would turn -0.5 into 0, inside the layout; floor gives -1.
    return {static_cast<int>(std::floor((view.x() - square.x()) * perPixel)),
            static_cast<int>(std::floor((view.y() - square.y()) * perPixel))};
}
