#pragma once
// The Select game dialog: the offered games as thumbnails, four to a row and three rows at a
// time in a client area of 542 x 407 pixels beside a vertical scroll bar, and in its caption how
// many of the games are solved and how many in the fewest moves. The player may make it
// larger (never smaller): it then shows as many whole columns and rows as its client area holds,
// and comes back at that size when it opens again, also at the next start (the profile keeps it
// as [game] sgw and sgh). It ends accepted with
// Enter or a double click on a game, rejected with Esc or the close box; selected() is then the
// chosen index into the list it was given.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "dialogs/select_game_navigation.h"
#include "library/solvability.h"

class QScrollBar;
class QTimer;

class CSelectGameDlg : public QDialog {
    Q_OBJECT

public:
    // 542 x 407, the designed client area and the least: the designed grid and its corner's
    // distance on every side.
    static constexpr int clientWidth = designedGridShape.columns * selectGameCellPixels + 2 * selectGameGridOrigin;
    static constexpr int clientHeight = designedGridShape.rows * selectGameCellPixels + 2 * selectGameGridOrigin;

    // Offers the games of `games`, whose best times must have been read; the list must stay as
    // it is while the dialog lives. The thumbnails are drawn in colour or, with blackAndWhite,
    // in greys; with marks they carry the letters of the balls and slots. Without a parent the
    // dialog belongs to the main window, over which it is centred.
    CSelectGameDlg(GameSpan games, GameVerdicts verdicts, bool blackAndWhite, bool marks = false,
                   QWidget* parent = nullptr);

    // Offers the games up to the first unsolved one that is not known to have no solution,
    // selects that one, sizes the window around the client area and the bar (at the size the
    // player last gave it, kept in the profile, within the designed size and the screen),
    // centres it on its owner and sets the bar. While new verdicts come, they reach the open dialog: the offered
    // games and the "No solution" lines follow them, and the verdicts of the games shown and a
    // page more are asked for, as the grid moves too. Returns true.
    bool OnInitDialog();
    // OnInitDialog, then the modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal();

    int selected() const { return m_navigation.selected(); }
    // The client area left of the bar, logical pixels.
    QSize clientSize() const;

    // Draws the whole client area into m_memDC: the background, the selected tile sunk in, and
    // the thumbnails of the games shown, no other. Painting copies it to the window in one block.
    // The picture has the device pixels of the dialog's screen (or of `scale`): the client area,
    // 542 x 407 at the designed size and a scale of 1, twice that at 2, laid out the same in
    // logical pixels.
    const QImage& paintPicture();
    const QImage& paintPicture(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // However the dialog ends, a size the player gave it is kept for its next opening.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tests read where the grid stands (tests/dialogs/dialog_test_access.h); the program needs
    // only selected().
    friend struct SelectGameDlgTestAccess;
    // A screen reader reads the grid (dialogs/select_game_accessible.h).
    friend struct SelectGameAccessibility;

    void OnVScroll(int action);
    // Takes the verdicts that came since the last look, if any; stops looking once they are
    // complete and nothing new came.
    void OnSolvabilityTimer();
    void apply(const NavigationChange& change);
    // Asks for the verdicts of the games shown and a page more, when that reaches further than
    // asked before, and looks for them again.
    void wantVerdictsOfShownGames();
    void updateScrollBar();
    // Puts the bar at the right edge and gives the navigation the grid the client area holds.
    NavigationChange layOutGrid();
    int barWidth() const;
    int gameCount() const { return static_cast<int>(m_games.size()); }

    GameSpan m_games;
    GameVerdicts m_verdicts;
    SelectGameNavigation m_navigation;  // the offered games, the selection and the top row
    QImage m_memDC;                     // the client area, off-screen
    QFont m_listFont;
    QScrollBar* m_scrollBar = nullptr;
    QTimer* m_solvabilityTimer = nullptr;
    std::uint64_t m_solvabilityGeneration = 0;  // the verdicts' generation the picture shows
    std::size_t m_verdictsWanted = 0;           // the end last asked of m_verdicts.want
    bool m_blackAndWhite;
    bool m_marks;
    int m_selectionAnnouncements = 0;  // moves of the selection told to a screen reader
    bool m_resizedByPlayer = false;    // since it opened
};

// Game > New's dialog over a game list whose best times must have been read: the modal run,
// thumbnails in the given mode. Returns the index of the chosen game in `games`, or -1 when the
// dialog was cancelled (or the list was empty); the caller then starts that game.
int chooseNewGame(GameSpan games, GameVerdicts verdicts, bool blackAndWhite, bool marks = false);
