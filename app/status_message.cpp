#include "app/status_message.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStatusBar>
#include <algorithm>

StatusMessage::StatusMessage(QStatusBar& bar, QWidget& permanentLabel)
    : QObject(&bar), bar_(bar), label_(permanentLabel)
{
    bar_.installEventFilter(this);
    label_.installEventFilter(this);
    // The bar's own timeout ends the message; nothing is left to elide again then.
    connect(&bar_, &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty()) {
            whole_.clear();
            bar_.setToolTip(QString());
        }
    });
}

int StatusMessage::room() const
{
    const int right = label_.isVisible() ? label_.geometry().left() - labelGap : bar_.width() - labelGap;
    return std::max(0, right - messageLeft);
}

void StatusMessage::show(const QString& message, int milliseconds)
{
    whole_ = message;
    if (whole_.isEmpty()) {
        bar_.clearMessage();
        return;
    }
    // 0, as for the bar itself, shows the message until the next one.
    until_ = milliseconds > 0 ? QDeadlineTimer(milliseconds) : QDeadlineTimer(QDeadlineTimer::Forever);
    showFitted();
}

void StatusMessage::showFitted()
{
    if (whole_.isEmpty())
        return;
    const int left = static_cast<int>(until_.remainingTime());
    if (left == 0) {
        bar_.clearMessage();
        return;
    }
    // Until the bar is shown its width is not yet the frame's: the whole message stands, and
    // the first showing elides it.
    QString shown = whole_;
    if (bar_.isVisible())
        shown = bar_.fontMetrics().elidedText(whole_, Qt::ElideRight, room());
    bar_.setToolTip(shown == whole_ ? QString() : whole_);
    const QString saved = whole_;
    bar_.showMessage(shown, left < 0 ? 0 : left);
    whole_ = saved;
}

bool StatusMessage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == &bar_ || watched == &label_) && (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show))
        showFitted();
    return QObject::eventFilter(watched, event);
}
