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

// As wide as the whole text when there is room for it; the layout may give it less.
QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(whole_) + 2 * margin() + 2, QLabel::sizeHint().height()};
}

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
