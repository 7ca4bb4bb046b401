#pragma once
// The "Congratulations!" dialog of a win: the game's name, the new time and the three best
// times, with one edit box on the row of the new time when it is among them. The win handler
// fills its members, runs it and writes the best times back.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/template_widgets.h"

class QLabel;
class QLineEdit;

class CWinDlg : public QDialog {
    Q_OBJECT

public:
    // Without a parent the dialog belongs to the main window, over which it is centred.
    explicit CWinDlg(QWidget* parent = nullptr);

    int m_newRow = 0;    // 1, 2 or 3: the row of the new time; 0 when it is not among the best
    int m_yourTime = 0;  // seconds
    std::array<int, 3> m_times{};  // seconds after the new time was placed, best first; 0 = empty
    std::array<std::string, 3> m_names;  // UTF-8, as the profile keeps them
    QLineEdit* m_editName3 = nullptr;
    QLineEdit* m_editName2 = nullptr;
    QLineEdit* m_editName1 = nullptr;
    QString m_strYourTime;
    QString m_strGame;
    QString m_strBest1;
    QString m_strBest2;
    QString m_strBest3;

    // Texts to the statics (false) or from them (true).
    void DoDataExchange(bool saveAndValidate);
    // Fills the texts from the members and leaves only the edit box of the new row visible,
    // holding "..." selected and focused. Returns false: the dialog set the focus itself.
    bool OnInitDialog();
    // Takes the name typed on the new row, then closes the dialog as accepted.
    void OnOK();
    // OnInitDialog, then the modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal();

    void accept() override;

    // The text that the control with this id shows; empty for an unknown id.
    QString controlText(int id) const;

protected:
    // Enter acts as OK: the dialog has no button for it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* nameEdit(int row) const;
    std::vector<BuiltControl> controls_;
};

// The new time of a win in whole seconds, from the two clock readings of the play. A clock set
// back before the start gives 0, which is shown but never stored.
int winSeconds(std::int64_t startTime, std::int64_t clockTime);

// The win of the game being played, after playing became false: the time from the last clock
// reading, the dialog with the best times of gameKey, and the write-back of the new time with
// the typed name ("..." when the dialog was cancelled). The Game records are not touched.
void handleWin();
