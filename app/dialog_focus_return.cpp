#include "app/dialog_focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

DialogFocusReturn::DialogFocusReturn(QWidget& window, QWidget& focusTarget)
    : QObject(&window), window_(&window), focusTarget_(&focusTarget)
{
    qApp->installEventFilter(this);
}

bool DialogFocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Message boxes and the file dialog are dialogs too; a menu or a tooltip is not.
        if (widget->isWindow() && widget->windowType() == Qt::Dialog && widget != window_)
            // Once the dialog's own loop has ended: a dialog that opens the next one at once
            // (Select game after Load) keeps the focus for that one.
            QTimer::singleShot(0, this, &DialogFocusReturn::giveFocusBack);
    }
    return QObject::eventFilter(watched, event);
}

void DialogFocusReturn::giveFocusBack()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog still open (the win's, over a message box it raised) keeps the keyboard.
        if (!modal->isActiveWindow())
            modal->activateWindow();
        return;
    }
    if (!window_ || !window_->isVisible() || window_->isMinimized())
        return;
    if (!window_->isActiveWindow())
        window_->activateWindow();
    if (focusTarget_)
        focusTarget_->setFocus(Qt::ActiveWindowFocusReason);
}
