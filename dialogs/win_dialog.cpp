#include "dialogs/win_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <climits>

#include "library/time_text.h"
#include "platform/display_text.h"

namespace {

QString timeText(int seconds) { return QString::fromStdString(formatTime(seconds)); }

QString bestRow(int seconds, const std::string& name)
{
    // Four blanks between the time and the name; an empty place reads "00:00:00    ...", its
    // "..." being the stored name of an empty place, the same in every language.
    //: A row of the best times: the time, then the player's name.
    return QCoreApplication::translate("CWinDlg", "%1    %2").arg(timeText(seconds), QString::fromStdString(name));
}

// What a screen reader reads for a row of the best times: its place, then its time and name as
// the row shows them; the row of the new time has the name box instead of a name.
QString bestRowAccessibleName(int place, int seconds, const std::string& name, bool newRow)
{
    const QString number = QString::number(place);
    if (newRow)
        return QCoreApplication::translate("CWinDlg", "Best time %1: %2, your time").arg(number, timeText(seconds));
    if (seconds == 0)
        return QCoreApplication::translate("CWinDlg", "Best time %1: empty").arg(number);
    return QCoreApplication::translate("CWinDlg", "Best time %1: %2, %3")
        .arg(number, timeText(seconds), QString::fromStdString(name));
}

}  // namespace

CWinDlg::CWinDlg(QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()), m_controls(buildDialog(*this, winTemplate()))
{
    const int nameIds[3] = {IDC_NAME1, IDC_NAME2, IDC_NAME3};
    for (std::size_t place = 0; place < m_editNames.size(); ++place) {
        m_editNames[place] = static_cast<QLineEdit*>(controlById(m_controls, nameIds[place]));
        // No limit of the game's own on the length of a name.
        m_editNames[place]->setMaxLength(INT_MAX);
    }
}

void CWinDlg::showReport(const WinReport& report)
{
    m_yourTime = report.seconds;
    //: The name of the game won.
    m_strGame = tr("Game: %1").arg(displayText(report.gameName));
    m_newRow = report.helped ? 0 : report.place + 1;
    m_helped = report.helped;
    m_times = report.table.times;
    m_names = report.table.names;
    m_lastName = report.lastName;
}

QLineEdit* CWinDlg::nameEdit(int row) const
{
    return row >= 1 && row <= 3 ? m_editNames[static_cast<std::size_t>(row - 1)] : nullptr;
}

void CWinDlg::DoDataExchange(bool saveAndValidate)
{
    const std::pair<int, QString*> texts[] = {
        {IDC_WIN_GAME, &m_strGame}, {IDC_WIN_TIME, &m_strYourTime}, {IDC_BEST1, &m_strBest[0]},
        {IDC_BEST2, &m_strBest[1]}, {IDC_BEST3, &m_strBest[2]},
    };
    for (const auto& [id, text] : texts) {
        auto* label = static_cast<QLabel*>(controlById(m_controls, id));
        if (saveAndValidate)
            *text = label->text();
        else
            label->setText(*text);
    }
}

bool CWinDlg::OnInitDialog()
{
    m_strYourTime = m_helped ? tr("Solved with help: the time is not recorded.")
                             : tr("Your time: %1").arg(timeText(m_yourTime));
    for (std::size_t place = 0; place < m_strBest.size(); ++place)
        m_strBest[place] = bestRow(m_times[place], m_names[place]);
    DoDataExchange(false);
    const int bestIds[3] = {IDC_BEST1, IDC_BEST2, IDC_BEST3};
    for (int row = 1; row <= 3; ++row) {
        const auto place = static_cast<std::size_t>(row - 1);
        controlById(m_controls, bestIds[place])
            ->setAccessibleName(bestRowAccessibleName(row, m_times[place], m_names[place], m_newRow == row));
        nameEdit(row)->setAccessibleName(QCoreApplication::translate("CWinDlg", "Your name"));
    }
    for (int row = 1; row <= 3; ++row) {
        QLineEdit* edit = nameEdit(row);
        if (m_newRow == row) {
            edit->setText(QString::fromStdString(m_lastName));
            edit->show();
            edit->setFocus();
            // Selected, so that typing replaces the dots; the caret ends up in view.
            edit->selectAll();
        } else {
            edit->hide();
        }
    }
    // The game's name, the helped line and a long player's name widen their labels and the
    // dialog, whose caption must fit its title bar too.
    fitToTexts(*this, winTemplate(), m_controls);
    return false;
}

void CWinDlg::OnOK()
{
    if (QLineEdit* edit = nameEdit(m_newRow))
        m_names[static_cast<std::size_t>(m_newRow - 1)] = edit->text().toStdString();
    QDialog::accept();
}

void CWinDlg::accept() { OnOK(); }

int CWinDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CWinDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string runWinDialog(const WinReport& report)
{
    CWinDlg dialog;
    dialog.showReport(report);
    // Its result is not used: Esc keeps "..." on the new row, and that is the name then.
    dialog.DoModal();
    return report.place >= 0 ? dialog.m_names[static_cast<std::size_t>(report.place)] : "...";
}
