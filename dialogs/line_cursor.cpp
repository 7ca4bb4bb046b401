/*
 * Finds a stroke's last pixel by stepping back once from its end toward its start.
 */
#include "dialogs/line_cursor.h"

#include <QPainter>

namespace {
int stepToward(int from, int to) { return to > from ? 1 : -1; }
}  // namespace

void LineCursor::lineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != at_ && (to.x() == at_.x() || to.y() == at_.y())) {
        // From (0, 0) to (5, 0) this is (4, 0); on the way back, (1, 0).
        const QPoint last = to.x() == at_.x() ? QPoint(x, y - stepToward(at_.y(), y))
                                              : QPoint(x - stepToward(at_.x(), x), y);
        painter_.drawLine(at_, last);
    }
    at_ = to;
}
