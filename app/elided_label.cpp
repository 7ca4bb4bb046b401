/*
 * Keeps the whole text apart from the one QLabel shows, and cuts the shown one afresh from it at
 * each new text and each resize.
 */
#include "app/elided_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ElidedLabel::setWholeText(const QString& text)
{
    if (text == whole_)
        return;
    whole_ = text;
    setToolTip(text);
    setAccessibleName(text);
    updateGeometry();
    showFitted();
}

// It asks for no width: a stretch gives it the room the other widgets leave.
QSize ElidedLabel::sizeHint() const { return minimumSizeHint(); }

// Width 0, since QLabel's own minimum follows the shown text and would keep the label from
// shrinking below it.
QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::showFitted()
{
    const QString shown = QFontMetrics(font()).elidedText(whole_, Qt::ElideRight, contentsRect().width());
    if (shown != text())
        setText(shown);
}
