/*
 * Polls the event loop for an active modal widget, runs the test's action on it, then checks that
 * it closes. whenModal() returns at once, so it must be called before the blocking modal run,
 * whose nested loop fires the timers.
 */
#include "tests/dialogs/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int pollMilliseconds = 10;
// 500 retries 10 ms apart: about five seconds before the failure is recorded.
constexpr int attempts = 500;

void poll(std::function<void(QWidget*)> action, int left)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (left > 0)
            QTimer::singleShot(pollMilliseconds, [action, left] { poll(action, left - 1); });
        else
            ADD_FAILURE() << "no modal dialog appeared";
        return;
    }
    // Taken before the action, which may end in the widget's destruction; the pointer then reads
    // as null.
    QPointer<QWidget> watched(modal);
    action(modal);
    QTimer::singleShot(2000, [watched] {
        if (watched && watched->isVisible()) {
            ADD_FAILURE() << "the modal dialog was left open";
            if (auto* dialog = qobject_cast<QDialog*>(watched.data()))
                dialog->reject();
        }
    });
}

}  // namespace

void whenModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] { poll(action, attempts); });
}
