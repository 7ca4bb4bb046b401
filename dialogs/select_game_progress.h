#pragma once
// How far the player has come through a list of games, as Select game's caption tells it:
// "Select game — 12 of 20 solved, 5 optimal". The counts are library/game_progress.h's.

#include <QString>

#include "library/game_progress.h"

// The dialog's title with the counts after it; the title alone for an empty list, where there
// is nothing to count.
QString progressCaption(const QString& title, const GameProgress& progress);
