#pragma once
// The Select game dialog: the offered games as thumbnails, four to a row and three rows at a
// time in a client area of 542 x 407 pixels beside a vertical scroll bar. It ends accepted with
// Enter or a double click on a game, rejected with Esc or the close box; selected() is then the
// chosen index into the game list.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <cstdint>

#include "dialogs/select_game_navigation.h"

class QScrollBar;
class QTimer;

class CSelectGameDlg : public QDialog {
    Q_OBJECT

public:
    // 542 x 407: the grid shown and its corner's distance on every side.
    static constexpr int clientWidth = selectGameColumns * selectGameCellPixels + 2 * selectGameGridOrigin;
    static constexpr int clientHeight = selectGameRowsShown * selectGameCellPixels + 2 * selectGameGridOrigin;

    // The thumbnails are drawn in colour or, with blackAndWhite, in greys. Without a parent the
    // dialog belongs to the main window, over which it is centred.
    // With marks the thumbnails carry the letters of the balls and slots.
    explicit CSelectGameDlg(bool blackAndWhite, QWidget* parent = nullptr, bool marks = false);

    // Offers the games up to the first unsolved one of the game list that is not known to have
    // no solution (its best times must have been read), selects that one, sizes the window
    // around the client area and the bar, centres it on its owner and sets the bar. While the
    // solvability scan runs, its new verdicts reach the open dialog: the offered games and the
    // "No solution" lines follow them. Returns true.
    bool OnInitDialog();
    // OnInitDialog, then the modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal();

    int selected() const { return m_navigation.selected(); }
    const SelectGameNavigation& navigation() const { return m_navigation; }
    QScrollBar* scrollBar() const { return m_scrollBar; }

    // Draws the whole client area into m_memDC: the background, the selected tile sunk in, and
    // the thumbnails of the games shown, no other. Painting copies it to the window in one block.
    // The picture has the device pixels of the dialog's screen (or of `scale`): 542 x 407 at a
    // scale of 1, twice that at 2, laid out the same in logical pixels.
    const QImage& paintPicture();
    const QImage& paintPicture(double scale);

    void updateScrollBar();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnVScroll(int action);
    // Takes the verdicts the scan found since the last look, if any; stops looking once the scan
    // is done and nothing new came.
    void OnSolvabilityTimer();
    void apply(const NavigationChange& change);

    SelectGameNavigation m_navigation;  // m_itemCount, m_selected, m_topRow
    QImage m_memDC;                     // the client area, off-screen
    QFont m_listFont;
    QScrollBar* m_scrollBar = nullptr;
    QTimer* m_solvabilityTimer = nullptr;
    std::uint64_t m_solvabilityGeneration = 0;  // the scan's generation the picture shows
    bool m_blackAndWhite;
    bool m_marks;
};

// Game > New's dialog over the game list, whose best times must have been read: the modal run,
// thumbnails in the given mode. Returns the index of the chosen game in the game list, or -1
// when the dialog was cancelled (or the list was empty); the caller then starts that game.
int chooseNewGame(bool blackAndWhite, bool marks = false);
