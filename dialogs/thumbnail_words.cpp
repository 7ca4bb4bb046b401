#include "dialogs/thumbnail_words.h"

#include <QCoreApplication>

#include "library/time_text.h"
#include "platform/display_text.h"

QString thumbnailAccessibleName(const Game& game, bool noSolution)
{
    const QString name = displayText(game.name);
    // One arg() call with every value: a name holding "%2" stays as it is.
    if (noSolution)
        return QCoreApplication::translate("CSelectGameDlg", "%1, no solution").arg(name);
    if (game.bestTime == 0)
        return QCoreApplication::translate("CSelectGameDlg", "%1, no best time").arg(name);
    return QCoreApplication::translate("CSelectGameDlg", "%1, best time %2, %3")
        .arg(name, QString::fromStdString(formatTime(game.bestTime)), displayText(game.bestName));
}
