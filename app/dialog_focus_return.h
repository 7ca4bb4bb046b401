#pragma once
// The keyboard goes back to the game's window when a dialog closes. A window manager does this
// itself; without one (a bare X server, a kiosk) the X server hands the focus to the root
// window, and every key is lost until the player clicks the board.

#include <QObject>
#include <QPointer>
#include <QWidget>

class DialogFocusReturn : public QObject {
public:
    // Watches every dialog of the application for as long as `window` lives; `window` takes the
    // focus back, on `focusTarget`, when the last modal dialog above it has closed.
    DialogFocusReturn(QWidget& window, QWidget& focusTarget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveFocusBack();

    QPointer<QWidget> window_;
    QPointer<QWidget> focusTarget_;
};
