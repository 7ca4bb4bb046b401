#include "dialogs/win_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <climits>

#include "core/play_state.h"
#include "dialogs/display_text.h"
#include "library/best_times.h"
#include "library/time_text.h"

namespace {

QString timeText(int seconds) { return QString::fromStdString(formatTime(seconds)); }

QString bestRow(int seconds, const std::string& name)
{
    // Four blanks between the time and the name; an empty place reads "00:00:00    ...".
    return timeText(seconds) + QStringLiteral("    ") + QString::fromStdString(name);
}

}  // namespace

CWinDlg::CWinDlg(QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()), controls_(buildDialog(*this, winTemplate()))
{
    m_editName1 = static_cast<QLineEdit*>(controlById(controls_, IDC_NAME1));
    m_editName2 = static_cast<QLineEdit*>(controlById(controls_, IDC_NAME2));
    m_editName3 = static_cast<QLineEdit*>(controlById(controls_, IDC_NAME3));
    // No limit of the game's own on the length of a name.
    for (QLineEdit* edit : {m_editName1, m_editName2, m_editName3})
        edit->setMaxLength(INT_MAX);
}

QLineEdit* CWinDlg::nameEdit(int row) const
{
    switch (row) {
    case 1: return m_editName1;
    case 2: return m_editName2;
    case 3: return m_editName3;
    default: return nullptr;
    }
}

void CWinDlg::DoDataExchange(bool saveAndValidate)
{
    const std::pair<int, QString*> texts[] = {
        {IDC_WIN_GAME, &m_strGame}, {IDC_WIN_TIME, &m_strYourTime}, {IDC_BEST1, &m_strBest1},
        {IDC_BEST2, &m_strBest2},   {IDC_BEST3, &m_strBest3},
    };
    for (const auto& [id, text] : texts) {
        auto* label = static_cast<QLabel*>(controlById(controls_, id));
        if (saveAndValidate)
            *text = label->text();
        else
            label->setText(*text);
    }
}

bool CWinDlg::OnInitDialog()
{
    m_strYourTime = QStringLiteral("Your time: ") + timeText(m_yourTime);
    m_strBest1 = bestRow(m_times[0], m_names[0]);
    m_strBest2 = bestRow(m_times[1], m_names[1]);
    m_strBest3 = bestRow(m_times[2], m_names[2]);
    DoDataExchange(false);
    for (int row = 1; row <= 3; ++row) {
        QLineEdit* edit = nameEdit(row);
        if (m_newRow == row) {
            edit->setText(QStringLiteral("..."));
            edit->show();
            edit->setFocus();
            // Selected, so that typing replaces the dots; the caret ends up in view.
            edit->selectAll();
        } else {
            edit->hide();
        }
    }
    return false;
}

void CWinDlg::OnOK()
{
    if (QLineEdit* edit = nameEdit(m_newRow))
        m_names[static_cast<std::size_t>(m_newRow - 1)] = edit->text().toStdString();
    QDialog::accept();
}

void CWinDlg::accept() { OnOK(); }

QString CWinDlg::controlText(int id) const
{
    if (auto* label = qobject_cast<QLabel*>(controlById(controls_, id)))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(controlById(controls_, id)))
        return edit->text();
    return QString();
}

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

int winSeconds(std::int64_t startTime, std::int64_t clockTime)
{
    // Never negative: such a time would be stored ahead of every real one and never leave the
    // first place.
    return static_cast<int>(std::min<std::int64_t>(elapsedSeconds(startTime, clockTime), INT_MAX));
}

void handleWin()
{
    CWinDlg dialog;
    const int t = winSeconds(playState.startTime, playState.clockTime);
    dialog.m_yourTime = t;
    dialog.m_strGame = QStringLiteral("Game: ") + displayText(playState.gameName);

    BestTable table = readBestTable(playState.gameKey);
    const int place = placeNewTime(table, t);
    dialog.m_newRow = place + 1;
    dialog.m_times = table.times;
    dialog.m_names = table.names;

    // However the dialog ends, a placed time is stored: with the name OK took, else "...".
    dialog.DoModal();
    if (place >= 0) {
        table.names = dialog.m_names;
        writeBestTable(playState.gameKey, table, place);
    }
}
