#pragma once
// The "Congratulations!" dialog of a win: the game's name, the new time and the three best
// times, the moves and the three fewest beside them, and below both whether the moves were the
// fewest any solution takes. One edit box takes the winner's name: on the row of the new time
// when it is among the best, else on the row of the new moves when they are among the fewest;
// the name goes to both rows. It shows a win's report and gives back the name typed; storing
// it is the play controller's.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/template_widgets.h"
#include "library/win_record.h"

class QLabel;
class QLineEdit;

class CWinDlg : public QDialog {
    Q_OBJECT

public:
    // Without a parent the dialog belongs to the main window, over which it is centred.
    explicit CWinDlg(QWidget* parent = nullptr);

    // Fills the members from a win's report.
    void showReport(const WinReport& report);

    int m_newRow = 0;    // 1, 2 or 3: the row of the new time; 0 when it is not among the best
    bool m_helped = false;  // Hint or Solve was used: the time line says it is not recorded
    int m_yourTime = 0;  // seconds
    std::array<int, 3> m_times{};  // seconds after the new time was placed, best first; 0 = empty
    std::array<std::string, 3> m_names;  // UTF-8, as the profile keeps them
    std::string m_lastName = "...";      // what the box of the new row holds at first
    int m_newMovesRow = 0;  // 1, 2 or 3: the row of the new moves; 0 when they are not among the fewest
    int m_yourMoves = 0;
    int m_shortest = -1;    // the game's shortest solution; -1 (or 0): none known, no line said
    std::array<int, 3> m_moves{};  // after the new moves were placed, fewest first; 0 = empty
    std::array<std::string, 3> m_movesNames;
    // By place, fewest first: the texts of IDC_MOVES1 to IDC_MOVES3.
    std::array<QString, 3> m_strBestMoves;
    QString m_strYourMoves;
    QString m_strShortest;
    // By place, best first: the texts of IDC_BEST1 to IDC_BEST3.
    std::array<QString, 3> m_strBest;
    QString m_strYourTime;
    QString m_strGame;

    // Texts to the statics (false) or from them (true).
    void DoDataExchange(bool saveAndValidate);
    // Fills the texts from the members and leaves only the edit box of the new row visible,
    // holding the last winner's name ("..." when none was given) selected and focused. Returns false: the dialog set the focus itself.
    bool OnInitDialog();
    // Takes the name typed into the box for every new row, then closes the dialog as accepted.
    void OnOK();
    // OnInitDialog, then the modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal();

    void accept() override;

protected:
    // Enter acts as OK: the dialog has no button for it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests read the controls (tests/dialogs/dialog_test_access.h).
    friend struct WinDlgTestAccess;

    QLineEdit* nameEdit(int row) const;
    QLineEdit* movesNameEdit(int row) const;
    // The one box shown, on the row of the new time or else of the new moves; null: none.
    QLineEdit* shownNameEdit() const;
    // The row of the new moves while the box stands on the time's row: the name as typed.
    void showTypedNameOnMovesRow(const QString& name);

    std::vector<BuiltControl> m_controls;
    // By place, best first: the edit boxes IDC_NAME1 to IDC_NAME3.
    std::array<QLineEdit*, 3> m_editNames{};
    // By place, fewest first: the edit boxes IDC_MOVES_NAME1 to IDC_MOVES_NAME3.
    std::array<QLineEdit*, 3> m_editMovesNames{};
};

// Runs the dialog on a win's report, modally, and returns the name for the rows of the new time
// and the new moves: what the winner typed and confirmed with Enter, or the report's "..." when
// the dialog was cancelled. When neither is among the best, the dialog only shows and "..."
// comes back.
std::string runWinDialog(const WinReport& report);
