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

QString movesCount(int moves) { return moves > 0 ? QString::number(moves) : QStringLiteral("-"); }

// A row of the fewest moves as a row of the times reads: the count, four blanks, the name; an
// empty place shows a dash for its count.
QString bestMovesRow(int moves, const QString& name)
{
    return QCoreApplication::translate("CWinDlg", "%1    %2").arg(movesCount(moves), name);
}

QString bestMovesRowAccessibleName(int place, int moves, const std::string& name, bool newRow)
{
    const QString number = QString::number(place);
    if (newRow)
        return QCoreApplication::translate("CWinDlg", "Fewest moves %1: %2, your moves").arg(number, movesCount(moves));
    if (moves == 0)
        return QCoreApplication::translate("CWinDlg", "Fewest moves %1: empty").arg(number);
    return QCoreApplication::translate("CWinDlg", "Fewest moves %1: %2, %3")
        .arg(number, movesCount(moves), QString::fromStdString(name));
}

// What the moves of an unhelped win were worth against the game's shortest solution; nothing
// when none is known.
QString shortestText(int moves, int shortest)
{
    if (shortest <= 0)
        return {};
    if (moves == shortest)
        return QCoreApplication::translate("CWinDlg", "Optimal: no solution is shorter.");
    // The English text is the source, which has no plural forms: one move is its own sentence.
    if (shortest == 1)
        return QCoreApplication::translate("CWinDlg", "A shortest solution takes one move.");
    return QCoreApplication::translate("CWinDlg", "A shortest solution takes %n moves.", nullptr, shortest);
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
        // While the box stands on the time's row, the new moves' row shows what it holds.
        connect(m_editNames[place], &QLineEdit::textChanged, this, &CWinDlg::showTypedNameOnMovesRow);
    }
    const int movesNameIds[3] = {IDC_MOVES_NAME1, IDC_MOVES_NAME2, IDC_MOVES_NAME3};
    for (std::size_t place = 0; place < m_editMovesNames.size(); ++place) {
        m_editMovesNames[place] = static_cast<QLineEdit*>(controlById(m_controls, movesNameIds[place]));
        m_editMovesNames[place]->setMaxLength(INT_MAX);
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
    m_newMovesRow = report.helped ? 0 : report.movesPlace + 1;
    m_yourMoves = report.moves;
    m_shortest = report.shortest;
    m_moves = report.movesTable.moves;
    m_movesNames = report.movesTable.names;
}

QLineEdit* CWinDlg::nameEdit(int row) const
{
    return row >= 1 && row <= 3 ? m_editNames[static_cast<std::size_t>(row - 1)] : nullptr;
}

QLineEdit* CWinDlg::movesNameEdit(int row) const
{
    return row >= 1 && row <= 3 ? m_editMovesNames[static_cast<std::size_t>(row - 1)] : nullptr;
}

QLineEdit* CWinDlg::shownNameEdit() const
{
    if (QLineEdit* edit = nameEdit(m_newRow))
        return edit;
    return movesNameEdit(m_newMovesRow);
}

void CWinDlg::showTypedNameOnMovesRow(const QString& name)
{
    if (nameEdit(m_newRow) == nullptr || m_newMovesRow == 0)
        return;
    const auto place = static_cast<std::size_t>(m_newMovesRow - 1);
    m_strBestMoves[place] = bestMovesRow(m_moves[place], name);
    const int movesIds[3] = {IDC_MOVES1, IDC_MOVES2, IDC_MOVES3};
    static_cast<QLabel*>(controlById(m_controls, movesIds[place]))->setText(m_strBestMoves[place]);
    fitToTexts(*this, winTemplate(), m_controls);
}

void CWinDlg::DoDataExchange(bool saveAndValidate)
{
    const std::pair<int, QString*> texts[] = {
        {IDC_WIN_GAME, &m_strGame}, {IDC_WIN_TIME, &m_strYourTime}, {IDC_BEST1, &m_strBest[0]},
        {IDC_BEST2, &m_strBest[1]}, {IDC_BEST3, &m_strBest[2]}, {IDC_WIN_MOVES, &m_strYourMoves},
        {IDC_MOVES1, &m_strBestMoves[0]}, {IDC_MOVES2, &m_strBestMoves[1]}, {IDC_MOVES3, &m_strBestMoves[2]},
        {IDC_WIN_SHORTEST, &m_strShortest},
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
    m_strYourMoves = tr("Your moves: %1").arg(m_yourMoves);
    m_strShortest = m_helped ? QString() : shortestText(m_yourMoves, m_shortest);
    for (std::size_t place = 0; place < m_strBest.size(); ++place) {
        m_strBest[place] = bestRow(m_times[place], m_names[place]);
        m_strBestMoves[place] = bestMovesRow(m_moves[place], QString::fromStdString(m_movesNames[place]));
    }
    // A count is narrower than a time: the box on a moves' row would leave the dots of its name
    // showing between the count and the box, so that row shows its count alone.
    if (nameEdit(m_newRow) == nullptr && m_newMovesRow != 0) {
        const auto place = static_cast<std::size_t>(m_newMovesRow - 1);
        m_strBestMoves[place] = bestMovesRow(m_moves[place], QString());
    }
    DoDataExchange(false);
    controlById(m_controls, IDC_WIN_SHORTEST)->setVisible(!m_strShortest.isEmpty());
    const int bestIds[3] = {IDC_BEST1, IDC_BEST2, IDC_BEST3};
    for (int row = 1; row <= 3; ++row) {
        const auto place = static_cast<std::size_t>(row - 1);
        controlById(m_controls, bestIds[place])
            ->setAccessibleName(bestRowAccessibleName(row, m_times[place], m_names[place], m_newRow == row));
        nameEdit(row)->setAccessibleName(QCoreApplication::translate("CWinDlg", "Your name"));
    }
    const int movesIds[3] = {IDC_MOVES1, IDC_MOVES2, IDC_MOVES3};
    for (int row = 1; row <= 3; ++row) {
        const auto place = static_cast<std::size_t>(row - 1);
        controlById(m_controls, movesIds[place])
            ->setAccessibleName(bestMovesRowAccessibleName(row, m_moves[place], m_movesNames[place], m_newMovesRow == row));
        movesNameEdit(row)->setAccessibleName(QCoreApplication::translate("CWinDlg", "Your name"));
    }
    // One box for the one name: every box but the shown one is hidden.
    QLineEdit* shown = shownNameEdit();
    for (int row = 1; row <= 3; ++row)
        for (QLineEdit* edit : {nameEdit(row), movesNameEdit(row)})
            if (edit != shown)
                edit->hide();
    if (shown) {
        shown->setText(QString::fromStdString(m_lastName));
        shown->show();
        shown->setFocus();
        // Selected, so that typing replaces the dots; the caret ends up in view.
        shown->selectAll();
    }
    // The game's name, the helped line and a long player's name widen their labels and the
    // dialog, whose caption must fit its title bar too; the fewest moves stand right of them.
    fitToTexts(*this, winTemplate(), m_controls);
    return false;
}

void CWinDlg::OnOK()
{
    if (const QLineEdit* edit = shownNameEdit()) {
        const std::string name = edit->text().toStdString();
        if (m_newRow != 0)
            m_names[static_cast<std::size_t>(m_newRow - 1)] = name;
        if (m_newMovesRow != 0)
            m_movesNames[static_cast<std::size_t>(m_newMovesRow - 1)] = name;
    }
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
    if (report.helped)
        return "...";
    if (report.place >= 0)
        return dialog.m_names[static_cast<std::size_t>(report.place)];
    return report.movesPlace >= 0 ? dialog.m_movesNames[static_cast<std::size_t>(report.movesPlace)] : "...";
}
