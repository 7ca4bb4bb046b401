#pragma once
// Help > About: the icon, "Tevrin v.1.1" and two lines on the game and its home page, with an
// OK button. OK, Enter, Esc and the close box all end it.

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    // The icon is the application's window icon. Without a parent the box belongs to the main
    // window, over which it is centred.
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Runs the box modally; the main frame's timer keeps ticking meanwhile.
    int DoModal() { return exec(); }
};
