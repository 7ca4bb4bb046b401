/*
 * Builds the one-line text a screen reader gets for a game by testing the cases from strongest to
 * weakest and returning at the first that holds, so a game without a solution never reports a time
 * it has stored.
 */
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
    const QString time = QString::fromStdString(formatTime(game.bestTime));
    // A time can be stored without a move count; the line then gives time and player but neither
    // "solved" nor any moves.
    if (game.bestMoves <= 0)
        return QCoreApplication::translate("CSelectGameDlg", "%1, best time %2, %3").arg(name, time, displayText(game.bestName));
    const QString moves = QString::number(game.bestMoves);
    if (game.bestOptimal)
        return QCoreApplication::translate("CSelectGameDlg", "%1, solved in the fewest moves, best time %2, %3, fewest moves %4")
            .arg(name, time, displayText(game.bestName), moves);
    return QCoreApplication::translate("CSelectGameDlg", "%1, solved, best time %2, %3, fewest moves %4")
        .arg(name, time, displayText(game.bestName), moves);
}
