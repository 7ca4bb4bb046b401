#pragma once
// Lines drawn the way the dialogs' pictures are laid out: from the current point up to the end
// point, the end point itself left out, so that a closed figure drawn corner to corner sets
// each corner once and two lines that meet end to start do not overlap. QPainter's own
// drawLine sets the end point too; this draws one pixel short of it.
// Only horizontal and vertical lines occur in the dialogs, and only those are drawn.

#include <QPoint>

class QPainter;

class LineCursor {
public:
    explicit LineCursor(QPainter& painter) : painter_(painter) {}

    void moveTo(int x, int y) { at_ = QPoint(x, y); }
    // Draws with the painter's pen and moves the current point to (x, y). A slanted line is
    // not drawn; the point still moves.
    void lineTo(int x, int y);

private:
    QPainter& painter_;
    QPoint at_;
};
