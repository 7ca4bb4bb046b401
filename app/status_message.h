#pragma once
// The commands' messages in the main frame's status bar, elided with "…" where they would run
// into the permanent progress label: the bar shows as much of a message as the room left of the
// label allows, its tooltip the whole message, and it elides again whenever the bar or the
// label changes size, for the time the message has left.

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QStatusBar;
class QWidget;

class StatusMessage : public QObject {
    Q_OBJECT

public:
    // Pixels from the bar's left edge to a message's first letter, as the bar draws it.
    static constexpr int messageLeft = 6;
    // Pixels kept clear between a message's last letter and the permanent label.
    static constexpr int labelGap = 8;

    // The bar and its permanent label, which outlive this object.
    StatusMessage(QStatusBar& bar, QWidget& permanentLabel);

    // Shows the message for `milliseconds`, elided to the room left of the label.
    void show(const QString& message, int milliseconds);

    // Pixels a message may take while the bar is laid out as it is now.
    int room() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFitted();

    QStatusBar& bar_;
    QWidget& label_;
    QString whole_;
    QDeadlineTimer until_;
};
