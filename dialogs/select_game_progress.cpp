#include "dialogs/select_game_progress.h"

#include <QCoreApplication>

QString progressCaption(const QString& title, const GameProgress& progress)
{
    if (progress.games == 0)
        return title;
    // %L: the counts of a long list read with the language's digit grouping.
    //: Select game's caption. %1 is the dialog's title ("Select game"), %2 the games solved,
    //: %3 the games in the list, %4 the games solved in the fewest possible moves.
    return QCoreApplication::translate("CSelectGameDlg", "%1 \u2014 %L2 of %L3 solved, %L4 optimal")
        .arg(title)
        .arg(static_cast<qulonglong>(progress.solved))
        .arg(static_cast<qulonglong>(progress.games))
        .arg(static_cast<qulonglong>(progress.optimal));
}
