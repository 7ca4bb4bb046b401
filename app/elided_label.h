#pragma once
// A label of one line that gives way: it asks for no width of its own, shows as much of its
// text as the width it is given holds, ending in "…", and the whole text in its tooltip and
// accessible name. The status bar's place in the list is one: a long set title never widens
// the window.

#include <QLabel>
#include <QString>

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setWholeText(const QString& text);
    const QString& wholeText() const { return whole_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitted();

    QString whole_;
};
