#pragma once
// Game > New random game...: the board size (3 x 3, 5 x 5, 7 x 7) and the difficulty (easy,
// medium, hard), each difficulty shown with its range of shortest-solution lengths at the
// chosen size. It gives back the choice; making and playing the game is the play controller's.

#include <QDialog>
#include <array>

#include "core/generator.h"
#include "dialogs/template_widgets.h"

class QButtonGroup;
class QRadioButton;

struct RandomGameChoice {
    int size = 5;  // 3, 5 or 7
    Difficulty difficulty = Difficulty::Medium;
};

class CNewRandomGameDlg : public QDialog {
    Q_OBJECT

public:
    // Opens on `initial` (on 5 x 5 when its size is none of the three). Without a parent the
    // dialog belongs to the main window, over which it is centred.
    explicit CNewRandomGameDlg(RandomGameChoice initial = {}, QWidget* parent = nullptr);

    // The size and difficulty checked now.
    RandomGameChoice choice() const;

    // Runs the dialog modally: QDialog::Accepted for OK or Enter, Rejected for Cancel, Esc or
    // the close box. The main frame's timer keeps ticking meanwhile.
    int DoModal() { return exec(); }

private:
    // The difficulty texts for the size checked now.
    void showRanges();

    std::vector<BuiltControl> m_controls;  // the table's and the ones placed beside it
    QButtonGroup* m_sizes;
    QButtonGroup* m_difficulties;
    std::array<QRadioButton*, 3> difficultyButtons_{};
};
