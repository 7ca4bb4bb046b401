#include "app/background_work.h"

#include <QCoreApplication>
#include <QString>

#include "res/menus.h"

std::string workStatusText(WorkKind kind, int percent)
{
    switch (kind) {
    case WorkKind::ReadingGames:
    case WorkKind::RestoringList: return QCoreApplication::translate("StatusBar", "Reading games\u2026 %1 %").arg(percent).toStdString();
    // The generator's tries have no share of a whole to show.
    case WorkKind::MakingGame: return QCoreApplication::translate("StatusBar", "Making a random game\u2026").toStdString();
    case WorkKind::SearchingHint: return QCoreApplication::translate("StatusBar", "Searching for a hint\u2026").toStdString();
    case WorkKind::ReadingStatistics: return QCoreApplication::translate("StatusBar", "Reading the statistics\u2026").toStdString();
    case WorkKind::ListingLevelSets: return QCoreApplication::translate("StatusBar", "Looking for level sets\u2026").toStdString();
    }
    return {};
}

WorkAnswer workAnswer(int command, bool working)
{
    if (!working)
        return WorkAnswer::Run;
    // Undo is what Esc sends: while a file is read or a game made, the player who presses it
    // wants that stopped, not the last move taken back as well.
    return command == ID_GAME_UNDO ? WorkAnswer::CancelOnly : WorkAnswer::CancelThenRun;
}
