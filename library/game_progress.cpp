/*
 * Tallies a list in one pass, adding each test as 0 or 1; one game can raise several counts.
 */
#include "library/game_progress.h"

GameProgress countProgress(GameSpan games)
{
    GameProgress progress;
    progress.games = games.size();
    for (const auto& game : games) {
        progress.solved += game->bestTime != 0;
        progress.optimal += game->bestOptimal;
        progress.withMoves += game->bestMoves != 0;
    }
    return progress;
}
