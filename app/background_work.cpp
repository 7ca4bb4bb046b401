#include "app/background_work.h"

#include "res/menus.h"

std::string workStatusText(WorkKind kind, int percent)
{
    switch (kind) {
    case WorkKind::ReadingGames: return "Reading games\u2026 " + std::to_string(percent) + " %";
    // The generator's tries have no share of a whole to show.
    case WorkKind::MakingGame: return "Making a random game\u2026";
    case WorkKind::SearchingHint: return "Searching for a hint\u2026";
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
