#pragma once
// Help > How to play: one page on the game for a player who has never seen it — the goal, how
// the balls roll and stop, the keys and the mouse, the clock and the best times, the options and
// where the records are kept. It opens only when asked for: on its own it would stand in front
// of the game. The player may resize it: the page wraps its text to its width, and the dialog is
// never larger than the screen.

#include <QDialog>
#include <QSize>

// The page's designed size, the least it opens at on a screen large enough.
inline constexpr QSize howToPlayDesignedSize(520, 560);

class CHowToPlayDlg : public QDialog {
    Q_OBJECT

public:
    // Without a parent the page belongs to the main window, over which it is centred.
    explicit CHowToPlayDlg(QWidget* parent = nullptr);

    int DoModal() { return exec(); }
};
